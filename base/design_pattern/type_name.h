#pragma once
// The simple name of a class ("Ball" for Game_1::Ball), as the kit's log lines and the
// pool's keys use it.
#include <string>
#include <typeinfo>

namespace VelkKit::Base::DesignPattern {

std::string simpleClassName(const std::type_info& type);

}  // namespace VelkKit::Base::DesignPattern

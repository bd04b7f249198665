/*
 * Demangles a type's runtime name and strips its leading namespaces, falling back to the raw name
 * if demangling fails.
 */
#include "base/design_pattern/type_name.h"

#include <cxxabi.h>

#include <cstdlib>

namespace VelkKit::Base::DesignPattern {

std::string simpleClassName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string full = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // Drop the namespaces, but not those inside template arguments.
    size_t end = full.find('<');
    // Searching back from the first angle bracket turns a::Box<b::Ball> into Box<b::Ball>.
    size_t cut = full.rfind("::", end == std::string::npos ? std::string::npos : end);
    return cut == std::string::npos ? full : full.substr(cut + 2);
}

}  // namespace VelkKit::Base::DesignPattern

#pragma once
// The bar: its rows from the end the knife starts at.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Game_44 {

class SoapRow;

class Soap : public engine::Component {
public:
    std::vector<engine::Ref<SoapRow>> soapRows;
    int number = 0;  // rows cut off this bar

    void Attack() {}
    void dumpFields(nlohmann::json& fields) const override;
};

}  // namespace Game_44

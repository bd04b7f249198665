#pragma once
// One row of bubbles.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "toys/bubble-wrap/Butter.h"

namespace Game_11 {

class ButterLine : public engine::Component {
public:
    std::vector<engine::Ref<Butter>> butters;

    int Number_Butters() const { return static_cast<int>(butters.size()); }
    // Refills every bubble of the row, in order.
    void OnReset();
    void dumpFields(nlohmann::json& fields) const override;
};

}  // namespace Game_11

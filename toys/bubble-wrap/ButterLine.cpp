/*
 * Hands a refill to each bubble of the row, skipping null references, which the reported count
 * still includes.
 */
#include "toys/bubble-wrap/ButterLine.h"

#include <nlohmann/json.hpp>

namespace Game_11 {

void ButterLine::OnReset() {
    for (auto& butter : butters)
        if (Butter* b = butter.get()) b->OnReset();
}

void ButterLine::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["Number_Butters"] = Number_Butters();
}

}  // namespace Game_11

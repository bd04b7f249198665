#include "toys/glass-wiping/CleanScript.h"

#include <nlohmann/json.hpp>

namespace Game_29 {

void CleanScript::update() {
    // A pane that starts clean has nothing to wipe (its ratio reads 0 for ever).
    if (!pane || pane->startingDifferingPixels() <= 0 || pane->remainingRatio() >= kCleanRatio) return;
    pane->reset();
    ++resets;
}

void CleanScript::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["ratio"] = pane ? pane->remainingRatio() : 0.0f;
    fields["resets"] = resets;
}

}  // namespace Game_29

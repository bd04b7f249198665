#pragma once
// One bubble of the sheet. It pops on the "OnHit" message: once per refill it counts, sounds,
// vibrates and shows a popped look; a popped bubble ignores further hits.
#include "engine/core/component.h"
#include "toys/bubble-wrap/ButterData.h"

namespace Game_11 {

class Butter : public engine::Component {
public:
    ButterData _butterData;

    void awake() override;
    void OnHit();
    // Back to intact with a fresh look.
    void OnReset();
    // Whether the player has the toy's sound on.
    static bool soundOn();
    void dumpFields(nlohmann::json& fields) const override;

private:
    void show(const std::vector<engine::SpritePtr>& looks);
};

}  // namespace Game_11

#pragma once
// One tooth of the crocodile: a press sinks it into the gum, one unit back along its own
// forward axis; the trap tooth then makes the crocodile bite. A sunk tooth stays down
// until the next game.
#include "engine/core/component.h"
#include "engine/math/vec.h"

namespace Game_50 {

class Tooth : public engine::Component {
public:
    static constexpr float kSinkSeconds = 0.25f;

    bool isfalse = false;  // the trap in this game
    engine::Vec3 defaultState;
    engine::Vec3 activeState;
    bool isSunk = false;  // pressed in this game

    void awake() override;
    void OnReset(bool isFalse);
    void OnClick();
    void dumpFields(nlohmann::json& fields) const override;
};

}  // namespace Game_50

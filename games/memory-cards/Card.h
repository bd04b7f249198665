#pragma once
// One card of the deck. It lies face down at local rotation (0, 0, 0) and face up at
// (0, 180, 0); the controller turns it. While it turns, its look rises toward the player
// and its shadow on the table narrows and drifts, so the flip reads in depth.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"

namespace engine {
class GameObject;
}

namespace Game_38 {

class Card : public engine::Component {
public:
    bool isOpen = false;
    int id = 1;  // the picture: two cards with equal ids are a pair

    // What rises during a turn (the card's look, a child) and its shadow on the table.
    engine::Ref<engine::GameObject> body;
    engine::Ref<engine::GameObject> shadow;
    float liftHeight = 1.0f;         // world units toward the camera at mid-turn
    engine::Vec3 shadowOffset{0.12f, -0.16f, 0};

    // Face down at once.
    void OnReset();
    // 0 face down, 1 face up, from the card's present rotation.
    float openness() const;

    void lateUpdate() override;
    void dumpFields(nlohmann::json& fields) const override;
};

}  // namespace Game_38

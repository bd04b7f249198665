#pragma once
// A flipper on its hinge: pushed up while its half of the screen is held, down otherwise.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Rigidbody2D;
}

namespace Game_49 {

class Flipper2d : public engine::Component {
public:
    bool canPlaySound = false;
    float flipForce = 500;
    engine::Ref<engine::Rigidbody2D> rb;
    int flips = 0;  // presses that raised it (each plays the flip sound once)

    void awake() override;
    void FlipUp();
    void FlipDown();
    void dumpFields(nlohmann::json& fields) const override;
};

}  // namespace Game_49

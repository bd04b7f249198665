#pragma once
// Steers the character toward the point the thumb pad's knob points at (the knob's push
// scaled to the arena, so the same thumb moves it the same at any window size) and keeps
// the camera following.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"

namespace engine {
class Camera;
class GameObject;
class ThumbPad;
}  // namespace engine

namespace Game_5 {

class Main;

class Joystick : public engine::Component {
public:
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::ThumbPad> joystick;
    float speed = 2;
    float cameraSmoothSpeed = 1;
    engine::Ref<engine::GameObject> character;
    engine::Ref<Main> scriptmanager;
    engine::Vec3 targetPos{};
    engine::Vec3 camdistance{0, 13, -14};
    bool joystickPressed = false;
    // World units the knob's full push reaches from the arena's middle.
    float reach = 6.5f;

    void start() override;
    void update() override;
    void dumpFields(nlohmann::json& fields) const override;

    void Pressed();
    void Released() { joystickPressed = false; }
};

}  // namespace Game_5

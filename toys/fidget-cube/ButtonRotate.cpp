/*
 * Turns a dial by the finger circling its centre on screen. Action takes hold, update follows the
 * finger while isCheck is set, and DeAction applies the last position before letting go. The crank
 * tracker turns finger positions into an angle, and OnDrag copies that angle to wheelAngle and the
 * transform.
 */
#include "toys/fidget-cube/ButtonRotate.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "kit/kit.h"
#include "toys/fidget-cube/FixgetCubeController.h"

namespace Game_46 {

void ButtonRotate::awake() {
    onMessage("Action", [this] { Action(); });
    onMessage("DeAction", [this] { DeAction(); });
    baseX_ = transform().localEulerAngles().x;
}

void ButtonRotate::update() {
    const std::vector<engine::Touch> touches = kit::sceneTouches(world());
    if (const engine::Touch* t = FixgetCubeController::pointer(touches)) finger_ = t->position;
    if (isCheck) OnDrag();
}

void ButtonRotate::Action() {
    wheelBeingHeld = true;
    isCheck = true;
    const std::vector<engine::Touch> touches = kit::sceneTouches(world());
    if (const engine::Touch* t = FixgetCubeController::pointer(touches)) finger_ = t->position;
    FixgetCubeController* c = FixgetCubeController::Instance();
    engine::Camera* camera = c ? c->mainCamera.get() : nullptr;
    engine::GameObject* marker = pencilTr.get();
    if (camera && marker) centerPoint = camera->worldToScreenPoint(marker->transform().position()).xy();
    crank_.grab(centerPoint, finger_);
    // Starts the tracker from the angle the dial was left at, so a new grab carries on from there.
    crank_.setAngle(wheelAngle);
    wheelPrevAngle = crank_.fingerAngle();
}

void ButtonRotate::DeAction() {
    wheelBeingHeld = false;
    isCheck = false;
    OnDrag();
    crank_.release();
}

void ButtonRotate::OnDrag() {
    crank_.follow(finger_);
    wheelPrevAngle = crank_.fingerAngle();
    const float before = wheelAngle;
    wheelAngle = crank_.angle();
    // A soft detent at every notch passed.
    if (std::floor(before / kTickDegrees) != std::floor(wheelAngle / kTickDegrees))
        if (FixgetCubeController* c = FixgetCubeController::Instance()) c->Click(audioClip);
    // Yaw is written as zero, so a dial has to be mounted without any; baseX_ keeps the tilt it
    // was built with.
    transform().setLocalEulerAngles({baseX_, 0, -wheelAngle});
}

void ButtonRotate::dumpFields(nlohmann::json& fields) const {
    fields["wheelAngle"] = wheelAngle;
    fields["isCheck"] = isCheck;
}

}  // namespace Game_46

/*
 * Works a switch or a knob from the "Action" message that the cube's controller sends on a press;
 * the release does nothing. A switch ignores presses until its slide ends, whereas a knob accepts
 * them in mid-turn and retargets. Tween callbacks hold a reference and check it, since the
 * component may be gone by the time they run.
 */
#include "toys/fidget-cube/ButtonClick.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "toys/fidget-cube/FixgetCubeController.h"

namespace Game_46 {

void ButtonClick::awake() {
    onMessage("Action", [this] { Action(); });
    onMessage("DeAction", [this] { DeAction(); });
    baseAngle_ = angle_ = transform().localEulerAngles().z;
}

void ButtonClick::Action() {
    if (isChange) return;
    engine::Ref<ButtonClick> self = ref<ButtonClick>();
    if (buttonType == ButtonType::Change) {
        isChange = true;
        const bool wasOpen = isOpen;
        isOpen = !isOpen;
        engine::Vec3 to = transform().localPosition();
        // The scene places the switch at kClosedX with isOpen true, so the first press has to head
        // for kOpenX; swapping the two would make it slide nowhere.
        to.x = wasOpen ? kOpenX : kClosedX;
        engine::tween::moveLocalTo(gameObject(), to, kSlideSeconds).onComplete([self] {
            ButtonClick* b = self.get();
            if (!b) return;
            b->isChange = false;
            if (FixgetCubeController* c = FixgetCubeController::Instance()) c->Click(b->audioClip);
        });
        return;
    }
    // A knob turns to its next notch; a press during a turn adds a notch to where it is
    // going, so it always comes to rest on one.
    ++notches;
    // Counted from the built angle, not the current one: from 0, a second press at 12 degrees aims
    // for 60, not 42.
    const float target = baseAngle_ + kNotchDegrees * static_cast<float>(notches);
    const engine::Vec3 pose = transform().localEulerAngles();
    // Without this the earlier turn would go on writing the angle against the new one.
    engine::tween::cancel(gameObject());
    engine::tween::value(gameObject(), angle_, target, kTurnSeconds, [self, pose](float z) {
        if (ButtonClick* b = self.get()) {
            b->angle_ = z;
            b->transform().setLocalEulerAngles({pose.x, pose.y, z});
        }
    });
    if (FixgetCubeController* c = FixgetCubeController::Instance()) c->Click(audioClip);
}

void ButtonClick::dumpFields(nlohmann::json& fields) const {
    fields["isOpen"] = isOpen;
    fields["isChange"] = isChange;
    fields["buttonType"] = static_cast<int>(buttonType);
    if (buttonType == ButtonType::Rotate) fields["notches"] = notches;
}

}  // namespace Game_46

/*
 * Swings a switch part between two poses when "Do_Action" arrives. isOn changes at once, while the
 * lamp and the ring follow when the motion ends. nowIe is nonzero during a flip and makes further
 * presses do nothing; nowState holds the last pose reached, where the next flip starts.
 */
#include "toys/switch-board/SwitchButton3D.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "kit/kit.h"

namespace Game_10 {

SwitchButton3D::SwitchButton3D() { onMessage("Do_Action", [this] { Do_Action(); }); }

void SwitchButton3D::start() {
    nowState = isOn ? stateOn : stateOff;
    if (engine::GameObject* ring = indicator.get()) ring->setActive(isOn);
}

void SwitchButton3D::Do_Action() {
    if (nowIe != 0) return;
    isOn = !isOn;
    ButtonState target = isOn ? stateOn : stateOff;
    nowIe = startRoutine(flip(target, kFlipSeconds));
}

void SwitchButton3D::pose(const ButtonState& from, const ButtonState& to, float t) {
    engine::GameObject* part = trans.get();
    if (!part) return;
    part->transform().setLocalPosition(engine::Vec3::lerp(from.pos, to.pos, t));
    // Component-wise, so a pose of 35 degrees and one of -35 pass through 0.
    part->transform().setLocalEulerAngles(engine::Vec3::lerp(from.rot, to.rot, t));
}

// The target is taken by value because the caller's local is gone before the routine ends.
engine::Routine SwitchButton3D::flip(ButtonState target, float duration) {
    if (audioChangeClip)
        kit::playEffect(audioChangeClip);
    float t = 0;
    // The body runs at least once, so the routine waits a frame before it clears nowIe, after
    // Do_Action() has stored it.
    do {
        pose(nowState, target, t);
        co_await engine::NextFrame{};
        t += time().deltaTime / duration;
    } while (t < 1);
    nowState = target;
    // The loop ends without posing at t = 1, so the exact end pose is set here.
    if (engine::GameObject* part = trans.get()) {
        part->transform().setLocalPosition(target.pos);
        part->transform().setLocalEulerAngles(target.rot);
    }
    if (engine::GameObject* lamp = pointLight.get()) lamp->setActive(!lamp->activeInHierarchy());
    if (engine::GameObject* ring = indicator.get()) ring->setActive(isOn);
    nowIe = 0;
}

void SwitchButton3D::dumpFields(nlohmann::json& fields) const {
    fields["isOn"] = isOn;
    fields["flipping"] = nowIe != 0;
    engine::GameObject* lamp = pointLight.get();
    fields["lampOn"] = lamp && lamp->activeInHierarchy();
}

}  // namespace Game_10

/*
 * Each frame casts a ray for every new or moving touch and sends "OnHit" to the object it strikes;
 * a bubble answers by calling back into the two count setters here. When the remaining count
 * reaches zero, a delayed "OnReset" message returns to this component, which resets and recounts
 * the rows and then inflates them. The name given to invoke() must match the one registered in
 * awake(). While the sheet inflates no rays are cast, so no bubble can be popped by touch before
 * it has grown.
 */
#include "toys/bubble-wrap/ButterController.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "kit/kit.h"

namespace Game_11 {

void ButterController::setNumberAll(int value) {
    numberAll = value;
    if (auto* text = _txtShow.get()) text->text = std::to_string(value);
}

// Any call that lands at or below zero schedules a refill, so this relies on each bubble reporting
// one pop per sheet: 2, 1, 0 schedules a single refill.
void ButterController::setNumber_Total(int value) {
    number_Total = value;
    if (number_Total <= 0) invoke("OnReset", 1.0f);
}

void ButterController::awake() {
    s_Instance = ref<ButterController>();
    onMessage("OnReset", [this] { OnReset(); });
}

// Skipping inflate() leaves refilledAt_ at -1, so touches count from the first frame.
void ButterController::start() { resetSheet(); }  // the first sheet is simply there

void ButterController::update() { Raycast_Mobile(); }

void ButterController::OnReset() {
    resetSheet();
    inflate();
}

// Counts afresh from the rows instead of restoring a stored total, so rows that are gone are left
// out and the count matches what can be popped.
void ButterController::resetSheet() {
    engine::logDebug("Reset!");
    // The field, not the property: an empty sheet must not schedule another refill.
    number_Total = 0;
    for (auto& line : butterLines) {
        ButterLine* row = line.get();
        if (!row) continue;
        row->OnReset();
        number_Total += row->Number_Butters();
    }
}

// The fresh sheet puffs up from flat, row after row, with a soft breath of air.
void ButterController::inflate() {
    refilledAt_ = world().time.time;
    int row = 0;
    for (auto& line : butterLines) {
        ButterLine* r = line.get();
        if (!r) continue;
        // Later rows wait longer but grow faster. With 10 rows the last one starts at 0.09 s and
        // takes 0.21 s, so every row finishes at 0.3 s, just when refilling() turns false.
        float delay = 0.1f * static_cast<float>(row++) / static_cast<float>(std::max<size_t>(butterLines.size(), 1));
        for (auto& butter : r->butters) {
            Butter* b = butter.get();
            if (!b) continue;
            engine::GameObject* o = b->gameObject();
            // Clears a tween left from an earlier refill, which would otherwise fight the new one
            // over the scale.
            engine::tween::cancel(o);
            o->transform().setLocalScale({0.35f, 0.35f, 1});
            engine::tween::scaleTo(o, {1, 1, 1}, kRefillSeconds - delay).setDelay(delay).setEase(engine::Ease::OutBack);
        }
    }
    if (refillClip && kit::soundOn())
        if (auto* source = _audioSource.get()) source->playOneShot(refillClip, 0.35f);
}

bool ButterController::refilling() const {
    return refilledAt_ >= 0 && world().time.time < refilledAt_ + kRefillSeconds;
}

// The sound setting is not checked here; Butter::OnHit() does that before calling, and another
// caller would need to do the same.
void ButterController::Sound_Butter() {
    if (audioClips.empty()) return;
    const int pick = random().intExclusive(0, static_cast<int>(audioClips.size()));
    if (auto* source = _audioSource.get()) source->playOneShot(audioClips[static_cast<size_t>(pick)]);
}

// Presses on the UI (the overlay, the home button) never pop what lies under them.
void ButterController::Raycast_Mobile() {
    // A sheet still inflating is not there to pop yet.
    if (refilling()) return;
    // Taking Moved as well as Began lets one finger sweep across many bubbles. A finger that came
    // down during the inflation pops nothing until it moves.
    for (const engine::Touch& touch : kit::sceneTouches(world()))
        if (touch.phase == engine::TouchPhase::Began || touch.phase == engine::TouchPhase::Moved)
            Raycast_WithPos(touch.position);
}

void ButterController::Raycast_WithPos(engine::Vec2 screenPosition) {
    engine::Camera* camera = _mainCamera.get();
    if (!camera) return;
    _ray = camera->screenPointToRay(engine::Vec3(screenPosition, 0));
    // The range and the layer mask both start at 0, so they have to be set before a ray can find a
    // bubble.
    _raycasthit = world().system<engine::Physics3D>().raycast(_ray, _rangeCheck, _layerCheck);
    // Sent by name, so whatever lies on the checked layers may be hit and only objects that
    // registered "OnHit" react.
    if (engine::GameObject* hit = _raycasthit.gameObject()) hit->sendMessage("OnHit");
}

void ButterController::Raycast_PC() {
    const engine::Input& input = world().system<engine::Input>();
    if (input.pointerHeld()) Raycast_WithPos(input.pointerPosition());
}

void ButterController::BtnHome() { world().loadScene(0); }

void ButterController::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["numberAll"] = numberAll;
    fields["number_Total"] = number_Total;
    fields["_rangeCheck"] = _rangeCheck;
    fields["_layerCheck"] = _layerCheck;
    fields["refilling"] = refilling();
}

}  // namespace Game_11

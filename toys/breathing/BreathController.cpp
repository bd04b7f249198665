/*
 * A single coroutine paces the whole cycle: each phase changes the caption, starts a scale tween
 * exactly as long as the wait that follows, plays two clips and vibrates. The picture, caption and
 * audio source are looked up through Refs at the moment of use, so when one is gone only its own
 * part is skipped and the rhythm runs on.
 */
#include "toys/breathing/BreathController.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "kit/kit.h"

namespace Game_37 {

void BreathController::start() { startRoutine(Breathe()); }

// The loop in Breathe() has no exit of its own, so stopping the routine is what ends it.
void BreathController::onDestroy() { stopAllRoutines(); }

engine::Routine BreathController::Breathe() {
    // The overlay reads its switches on its own first frame; the first breath waits for it.
    co_await engine::NextFrame{};
    for (;;) {
        if (auto* text = textBreath.get()) text->text = "Breath In";
        scalePicture(kFullScale, kInSeconds);
        play(audio_breathIn, audio_swellIn);
        kit::vibrate(world());
        co_await engine::Wait{kInSeconds};

        if (auto* text = textBreath.get()) text->text = "Breath Out";
        play(audio_breathOut, audio_swellOut);
        scalePicture(1.0f, kOutSeconds);
        kit::vibrate(world());
        co_await engine::Wait{kOutSeconds};
    }
}

void BreathController::scalePicture(float to, float seconds) {
    engine::GameObject* picture = rectImage.get();
    if (!picture) return;
    engine::tween::cancel(picture);
    engine::tween::scaleTo(picture, {to, to, to}, seconds).setEase(engine::Ease::InOutSine);
}

// Both clips go to one source as one-shots, so the breath and its swell sound together instead of
// the second replacing the first.
void BreathController::play(const engine::ClipPtr& breath, const engine::ClipPtr& swell) {
    engine::AudioSource* source = audioSource.get();
    if (!source) return;
    kit::playOneShot(*source, breath);
    kit::playOneShot(*source, swell);
}

void BreathController::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    const engine::GameObject* picture = rectImage.get();
    fields["scale"] = picture ? picture->transform().localScale().x : 0.0f;
    const engine::TextView* text = textBreath.get();
    fields["caption"] = text ? text->text : "";
}

}  // namespace Game_37

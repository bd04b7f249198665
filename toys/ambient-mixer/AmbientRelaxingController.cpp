/*
 * Copies a slider's value unscaled into the volume of the sound paired with it, and reports the
 * volumes of the sounds for the dump.
 */
#include "toys/ambient-mixer/AmbientRelaxingController.h"

#include <nlohmann/json.hpp>

namespace Game_16 {

// If either the slider or the source is gone, the volume stays as it was.
void AmbientRelaxingController::follow(const engine::Ref<engine::Slider>& slider,
                                       const engine::Ref<engine::AudioSource>& audio) {
    engine::Slider* s = slider.get();
    engine::AudioSource* a = audio.get();
    if (s && a) a->volume = s->value();
}

void AmbientRelaxingController::dumpFields(nlohmann::json& fields) const {
    // A missing source reads -1, which keeps it distinct from one turned down to 0.
    auto volume = [](const engine::Ref<engine::AudioSource>& a) { return a ? a->volume : -1.0f; };
    fields["Sea"] = volume(audio_Sea);
    fields["Rain"] = volume(audio_Rain);
    fields["Fire"] = volume(audio_Fire);
    fields["River"] = volume(audio_River);
    fields["Bird"] = volume(audio_Bird);
    fields["Star"] = volume(audio_Star);
    fields["Keyboard"] = volume(audio_Keyboard);
}

}  // namespace Game_16

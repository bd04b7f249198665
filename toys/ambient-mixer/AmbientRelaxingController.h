#pragma once
// The mixer: one slider and one looping source per channel; each slider's handler sets
// its own channel's volume to the slider's value, nothing else. The scene starts the
// sources; the controller never starts or stops one.
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/slider.h"

namespace Game_16 {

class AmbientRelaxingController : public engine::Component {
public:
    engine::Ref<engine::Slider> slider_Sea, slider_Rain, slider_Fire, slider_River, slider_Bird, slider_Star,
        slider_Keyboard;
    engine::Ref<engine::AudioSource> audio_Sea, audio_Rain, audio_Fire, audio_River, audio_Bird, audio_Star,
        audio_Keyboard;

    void OnValueChange_Sea() { follow(slider_Sea, audio_Sea); }
    void OnValueChange_Rain() { follow(slider_Rain, audio_Rain); }
    void OnValueChange_Fire() { follow(slider_Fire, audio_Fire); }
    void OnValueChange_River() { follow(slider_River, audio_River); }
    void OnValueChange_Bird() { follow(slider_Bird, audio_Bird); }
    void OnValueChange_Star() { follow(slider_Star, audio_Star); }
    void OnValueChange_Keyboard() { follow(slider_Keyboard, audio_Keyboard); }

    void dumpFields(nlohmann::json& fields) const override;

private:
    static void follow(const engine::Ref<engine::Slider>& slider, const engine::Ref<engine::AudioSource>& audio);
};

}  // namespace Game_16

#pragma once
// Leads an endless breathing cycle: "Breath In" while the picture grows to 1.3 over 3.5 s,
// "Breath Out" while it shrinks back to 1 over 6.5 s, with a breath, a soft swell and a
// vibration at the start of each phase.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text_view.h"

namespace Game_37 {

class BreathController : public engine::Component {
public:
    static constexpr float kInSeconds = 3.5f;
    static constexpr float kOutSeconds = 6.5f;
    static constexpr float kFullScale = 1.3f;

    engine::Ref<engine::GameObject> rectImage;
    engine::Ref<engine::TextView> textBreath;
    engine::Ref<engine::AudioSource> audioSource;
    engine::ClipPtr audio_breathIn, audio_breathOut;
    // A soft chord under each breath.
    engine::ClipPtr audio_swellIn, audio_swellOut;

    void start() override;
    void onDestroy() override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    engine::Routine Breathe();
    // Cancels whatever still moves the picture first: a tween left a frame short of its end
    // would otherwise fight the new one.
    void scalePicture(float to, float seconds);
    void play(const engine::ClipPtr& breath, const engine::ClipPtr& swell);
};

}  // namespace Game_37

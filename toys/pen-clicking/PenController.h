#pragma once
// Clicks the pen at every tap that reaches the scene: its moving part snaps between the
// closed and the open position in 0.1 s, and every click that opens it is counted. Taps
// during the snap are ignored.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"
#include "engine/ui/text_view.h"

namespace Game_36 {

class PenController : public engine::Component {
public:
    static constexpr engine::Vec3 kClosed{-0.1158023f, 6.75f, 12.5f};
    static constexpr engine::Vec3 kOpen{-0.1158023f, 6.05f, 12.5f};
    static constexpr float kSnapSeconds = 0.1f;

    engine::Ref<engine::GameObject> tran;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::ClipPtr audioClip;    // the tip clicking out
    engine::ClipPtr audioClipIn;  // the tip clicking back in
    engine::Ref<engine::TextView> _txtNumber;
    int number = 0;
    bool isOpen = false;
    bool isChange = false;

    void update() override;
    void Click();
    void dumpFields(nlohmann::json& fields) const override;
};

}  // namespace Game_36

#pragma once
// A sound on the same object's AudioSource that plays at once (playOnAwake) or once
// `waitTime` seconds have passed, then again every `loopWaitTime` seconds while
// `loopCheck` is on; without loopCheck the component removes itself after one play.
// It does not consult the overlay's sound switch.
#include <nlohmann/json_fwd.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

class SoundPlayTime : public engine::Component {
public:
    bool playOnAwake = false;
    bool loopCheck = false;
    float timer = 0;       // seconds since start
    float waitTime = 1.0f;  // before the first timed play
    float loopTime = 0;    // countdown to the next play
    float loopWaitTime = 0;
    bool flag = false;
    engine::ClipPtr sound01;
    engine::Ref<engine::AudioSource> audioSource;

    void start() override;
    void update() override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    void playOnce();
};

#pragma once
// Plays the knife game's effects (when the game's own sound switch is on) and its
// vibration (when its vibration switch is on).
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

namespace Knife {

class SoundManager : public engine::Component {
public:
    static engine::Ref<SoundManager> instance;

    engine::Ref<engine::AudioSource> efxSource;
    engine::ClipPtr btnSfx;
    engine::ClipPtr timeSfx;

    void PlaySingle(const engine::ClipPtr& clip, float volume);
    void PlaybtnSfx() { PlaySingle(btnSfx, 1); }
    void playVibrate();

    // What was played, for tests and the dump.
    int playedCount = 0;
    std::string lastPlayed;

    void awake() override;
    void dumpFields(nlohmann::json& fields) const override;
};

// The scene's effect player, when there is one: callers play through these so that a
// scene without it stays silent instead of failing.
void playSingle(const engine::ClipPtr& clip, float volume = 1);
void playButtonClick();
void playVibrate();

}  // namespace Knife

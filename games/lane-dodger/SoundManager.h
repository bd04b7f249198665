#pragma once
// The game's sounds on one source, with its own mute stored under "MutePreference"; a
// sound already playing `maxSimultaneousSounds` times is skipped, and overlapping copies
// share the volume.
#include <functional>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class AudioSource;
}

namespace Game_6 {

struct Sound {
    engine::ClipPtr clip;
    int simultaneousPlayCount = 0;
};

class SoundManager : public engine::Component {
public:
    static constexpr const char* MUTE_PREF_KEY = "MutePreference";
    static constexpr int MUTED = 1;
    static constexpr int UN_MUTED = -1;
    static SoundManager* Instance;
    static std::function<void(bool)> MuteStatusChanged;

    int maxSimultaneousSounds = 2;
    Sound hitButton, hitItem, cameraRotate, createGround, scaleGround, playerHitObstacle, click, gameOver;
    engine::Ref<engine::AudioSource> audioSource;
    // The volume of the last copy started (for the dump and tests).
    float lastVolume = 0;
    int played = 0;

    void awake() override;
    void start() override;
    void onDestroy() override;
    void dumpFields(nlohmann::json& fields) const override;

    void CRPlaySound(Sound& sound, bool autoScaleVolume, float maxVolumeScale);
    void PlaySound(Sound& sound) { CRPlaySound(sound, true, 1); }
    bool IsMuted() const;
    void ToggleMute();
    void SetMute(bool muted);
};

}  // namespace Game_6

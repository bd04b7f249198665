#pragma once
// A component that plays clips into the world's mixer. Its fields may be changed at any
// time; the change is heard from the end of that frame. One clip of its own (play, with
// isPlaying and time about it) and any number of one-shots on top, which follow the
// source's volume, pitch, pan and mute, and stop, pause and resume with it.
// The source falls silent when it is disabled, deactivated or destroyed; if playOnAwake is
// set it starts its clip each time it is enabled.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/core/component.h"

namespace engine {


class AudioSource : public Component {
public:
    ClipPtr clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;      // plays on silently: time still moves
    float panStereo = 0.0f;  // -1 left to 1 right
    // Seconds a volume change takes to be heard in full; 0 for the mixer's few milliseconds.
    float volumeGlide = 0.0f;

    // Starts the clip from the beginning (or from the time set while stopped); a paused
    // source goes on from where it was. A disabled source does not play.
    void play();
    // A release longer than the mixer's few milliseconds lets the sound die away.
    void stop(float releaseSeconds = 0.0f);
    void pause();
    void unPause();
    // Plays a clip once over whatever is playing, at volume x volumeScale.
    void playOneShot(ClipPtr oneShot, float volumeScale = 1.0f);

    // About the source's own clip only, not one-shots; false while paused.
    bool isPlaying() const;
    // Seconds into the source's own clip.
    float time() const;
    void setTime(float seconds);

    void onEnable() override;
    void onDisable() override;
    void dumpFields(nlohmann::json& fields) const override;

    // Passes changed fields on to the mixer; the audio system calls it every frame.
    void sync(Mixer& mixer);

private:
    struct Pushed {
        float volume = -1, pitch = -1, pan = -2;
        bool loop = false;
    };
    struct OneShot {
        VoiceId voice;
        float scale;
    };
    Mixer& mixer() const;
    void forgetEndedOneShots(Mixer& m);
    float heardVolume() const { return mute ? 0.0f : volume; }

    VoiceId voice_ = kNoVoice;
    bool paused_ = false;
    float startTime_ = 0.0f;
    Pushed pushed_;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine

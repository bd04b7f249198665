#pragma once
// The software mixer: 48 kHz stereo float. Control calls come from the main thread and
// render() from the audio device's thread; one mutex, held for at most one short block of
// frames at a time, keeps the two apart. render() never allocates or frees memory.
#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

// Names one playing clip. Ids are never reused, so a stale id is simply ignored.
using VoiceId = std::uint64_t;
inline constexpr VoiceId kNoVoice = 0;

class Mixer {
public:
    static constexpr int kSampleRate = kAudioSampleRate;
    static constexpr int kChannels = 2;
    static constexpr int kDefaultVoices = 128;
    // Highest pitch a voice takes (a note sampled at A3 played at C8 needs 19); the clips'
    // octave copies cover it.
    static constexpr float kMaxPitch = 32.0f;
    // The master bus limiter looks this far ahead, so everything is heard this much later
    // (one millisecond).
    static constexpr int kLookAheadFrames = 48;

    explicit Mixer(int maxVoices = kDefaultVoices);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Starts a clip from its beginning. Volume is a linear gain, pan runs from -1 (left) to
    // 1 (right), pitch 2 plays an octave up and twice as fast. When every voice is busy the
    // oldest non-looping voice is cut to make room; kNoVoice if there is no clip or no room.
    VoiceId play(ClipPtr clip, float volume = 1.0f, float pitch = 1.0f, bool loop = false, float pan = 0.0f);
    // Stopping, pausing and seeking fade the old sound out over a few milliseconds so that
    // nothing clicks; the voice itself changes state at once. A stop may ask for a longer
    // release (a felt damper on a string takes some tens of milliseconds).
    void stop(VoiceId id, float releaseSeconds = 0.0f);
    void pause(VoiceId id);
    void resume(VoiceId id);
    void stopAll();

    // A volume change glides over a few milliseconds, or over glideSeconds when that is
    // longer (a key let go under a felt damper).
    void setVolume(VoiceId id, float volume, float glideSeconds = 0.0f);
    void setPitch(VoiceId id, float pitch);
    void setLoop(VoiceId id, bool loop);
    void setPan(VoiceId id, float pan);
    // Seconds into the clip, clamped to the clip.
    void seek(VoiceId id, double seconds);

    // Playing means started, not paused, not stopped and not run off the end.
    bool isPlaying(VoiceId id) const;
    bool isPaused(VoiceId id) const;
    // Seconds into the clip (wrapping when looping); 0 for a voice that has ended.
    double time(VoiceId id) const;

    // Scales the whole mix; 0 gives exact silence.
    void setMasterVolume(float volume);
    float masterVolume() const;

    // Voices playing, paused or fading out.
    int voicesInUse() const;
    // Voices that will end by themselves: playing or fading out, not looping.
    int endingVoices() const;

    // Fills frames of interleaved stereo, overwriting the buffer. Safe to call from the
    // device callback while the main thread controls voices.
    void render(float* interleavedStereo, int frames);
    // Moves every voice on by `frames` as render() would, without making the sound
    // (headless runs that nobody hears).
    void advance(int frames);

    // Drops the mixer's references to clips of ended voices. Call it from the control thread,
    // so that a clip's memory is never freed on the audio thread.
    void releaseFinished();

private:
    enum class State : std::uint8_t { Free, Playing, Paused, FadingOut };
    struct Voice {
        ClipPtr clip;  // kept after the voice ends until releaseFinished() or reuse
        VoiceId id = kNoVoice;
        State state = State::Free;
        bool loop = false;
        double position = 0;  // in clip frames
        float volume = 1, pitch = 1, pan = 0;
        float gainLeft = 0, gainRight = 0;  // moving towards volume x pan, to avoid zipper noise
        float ramp = 0;                     // largest gain step a frame
        bool fadeIn = false, fadeOut = false;  // the clip starts or ends away from zero
        std::uint64_t order = 0;            // start order, for choosing a voice to cut
    };
    static constexpr int kBlockFrames = 256;

    Voice* find(VoiceId id);
    const Voice* find(VoiceId id) const;
    int freeSlot() const;
    void fadeOutCopy(const Voice& voice);
    void mixVoice(Voice& voice, float* block, int frames);
    void finishBlock(const float* block, float* out, int frames);

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    // Clips let go by releaseFinished(), freed after the lock; kept to reuse its storage.
    std::vector<ClipPtr> released_;
    std::uint64_t serial_ = 0;
    float master_ = 1.0f;
    // The limiter: the mix waits in a short delay line while the gain it needs is found.
    float limiterGain_ = 1.0f;
    std::array<float, kLookAheadFrames * kChannels> delay_{};
    std::array<float, kLookAheadFrames + 1> needed_{};  // gain each frame in the window needs
    int delayPos_ = 0, neededPos_ = 0;
    int limitedFrames_ = 0;  // frames in the window that need less than unity
    std::array<float, kBlockFrames * kChannels> block_{};
};

}  // namespace engine

#pragma once
// The world's sound: one mixer, the sources playing into it, the master (listener) volume
// and an optional WAV capture of the mix. Made on first use by world.system<AudioSystem>().
//
// Headless (the default) a null device advances playback by the frame time: every frame
// renders unscaled dt x 48000 frames (the fraction carried to the next frame), so a
// source's isPlaying() and time() move exactly as they would with sound.
// With a device: the platform calls attachDevice() once its device is open and
// renderDevice() from the device callback; it calls detachDevice() before closing it.
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/audio/wav.h"
#include "engine/core/system.h"

namespace engine {

class AudioSource;

class AudioSystem : public System {
public:
    AudioSystem() = default;
    ~AudioSystem() override;

    Mixer& mixer() { return mixer_; }

    // The listener's volume: scales everything; 0 is silence.
    void setMasterVolume(float volume) { mixer_.setMasterVolume(volume); }
    float masterVolume() const { return mixer_.masterVolume(); }

    void attachDevice();
    void detachDevice();
    bool hasDevice() const { return device_; }
    // The device callback: fills frames of 48 kHz interleaved stereo float. Any thread.
    void renderDevice(float* interleavedStereo, int frames);
    // Sees every block handed to the device, on the device's thread, right after it is
    // mixed (latency rigs). Set it before the device opens.
    using DeviceListener = std::function<void(const float* interleavedStereo, int frames)>;
    void setDeviceListener(DeviceListener listener) { deviceListener_ = std::move(listener); }

    // Writes everything rendered from now on to a WAV file (48 kHz stereo) until
    // stopCapture(); false if the file cannot be created.
    bool startCapture(const std::string& path, WavFormat format = WavFormat::Float32);
    // Finishes the file; false if any write failed.
    bool stopCapture();
    bool capturing() const { return capture_.isOpen(); }

    // Frame hook: sources pass on their fields, the null device plays the frame's time,
    // captured sound goes to the file and ended voices let go of their clips.
    void endFrame() override;
    // A sound that ends by itself is playing (a game may wait for its end); loops are not motion.
    bool inMotion() const override { return mixer_.endingVoices() > 0; }
    // The same with an explicit frame time (for worlds driven by hand).
    void advance(double seconds);

    // Enabled sources register themselves.
    void add(AudioSource* source);
    void remove(AudioSource* source);

private:
    void writeCapture(const float* samples, size_t count);

    Mixer mixer_;
    std::vector<AudioSource*> sources_;
    std::atomic<bool> device_{false};
    DeviceListener deviceListener_;
    double carry_ = 0;  // frames owed to the null device
    std::vector<float> scratch_;
    WavWriter capture_;
    bool captureFailed_ = false;
    // Sound rendered on the device thread waits here until the main thread writes it.
    std::atomic<bool> deviceCapture_{false};
    std::mutex captureMutex_;
    std::vector<float> captured_;
    std::vector<float> draining_;
};

}  // namespace engine

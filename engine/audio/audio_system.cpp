/*
 * Drives the mixer in one of two ways: from the main loop by frame time when no device is
 * attached, or from the device's callback when one is. A capture takes the mix from whichever is
 * rendering. Device sound crosses threads through two swapped buffers, so the file is written
 * outside the lock and away from the callback.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

namespace {
// Two seconds of device sound may wait for the main thread; more than that is dropped
// (a frame that long is already a stall).
constexpr size_t kCaptureBacklog = 2 * Mixer::kSampleRate * Mixer::kChannels;
}  // namespace

AudioSystem::~AudioSystem() { stopCapture(); }

void AudioSystem::attachDevice() {
    device_ = true;
    carry_ = 0;
}

void AudioSystem::detachDevice() { device_ = false; }

void AudioSystem::renderDevice(float* out, int frames) {
    mixer_.render(out, frames);
    if (deviceListener_) deviceListener_(out, frames);
    if (!deviceCapture_.load(std::memory_order_acquire) || frames <= 0) return;
    std::lock_guard<std::mutex> lock(captureMutex_);
    const size_t count = static_cast<size_t>(frames) * Mixer::kChannels;
    // A block that does not fit is dropped whole; growing the vector would allocate on the device
    // thread.
    if (captured_.size() + count <= captured_.capacity()) captured_.insert(captured_.end(), out, out + count);
}

bool AudioSystem::startCapture(const std::string& path, WavFormat format) {
    stopCapture();
    if (!capture_.open(path, format, Mixer::kChannels, Mixer::kSampleRate)) return false;
    captureFailed_ = false;
    {
        std::lock_guard<std::mutex> lock(captureMutex_);
        captured_.clear();
        captured_.reserve(kCaptureBacklog);
        draining_.clear();
        // Both buffers need the full capacity, because each swap hands the other one to the device
        // thread.
        draining_.reserve(kCaptureBacklog);
    }
    deviceCapture_ = true;
    return true;
}

bool AudioSystem::stopCapture() {
    if (!capture_.isOpen()) return false;
    deviceCapture_ = false;
    {
        std::lock_guard<std::mutex> lock(captureMutex_);
        draining_.swap(captured_);
    }
    writeCapture(draining_.data(), draining_.size());
    draining_.clear();
    // close() stands first in the test so that the file is closed even after a failed write.
    return capture_.close() && !captureFailed_;
}

void AudioSystem::writeCapture(const float* samples, size_t count) {
    // After one failed write later samples are dropped, so the error is logged once per capture.
    if (count == 0 || !capture_.isOpen() || captureFailed_) return;
    if (!capture_.write(samples, static_cast<int>(count / Mixer::kChannels))) {
        captureFailed_ = true;
        logError("audio: capture stopped, the WAV file cannot be written");
    }
}

void AudioSystem::endFrame() {
    World* world = World::current();
    advance(world ? world->time.unscaledDeltaTime : 0.0);
}

void AudioSystem::advance(double seconds) {
    for (AudioSource* s : sources_) s->sync(mixer_);
    if (!device_) {
        // Whole frames are played and the rest stays owed: 0.0101 s is 484.8 frames, so 484 play
        // and 0.8 carries over; the same time again makes 485.6, so 485 play.
        const double owed = std::max(0.0, seconds) * Mixer::kSampleRate + carry_;
        const int frames = static_cast<int>(std::floor(owed));
        carry_ = owed - frames;
        if (capture_.isOpen()) {
            scratch_.resize(static_cast<size_t>(frames) * Mixer::kChannels);
            mixer_.render(scratch_.data(), frames);
            writeCapture(scratch_.data(), scratch_.size());
        } else {
            mixer_.advance(frames);  // nobody listens: only the playback state moves
        }
    } else if (capture_.isOpen()) {
        {
            std::lock_guard<std::mutex> lock(captureMutex_);
            draining_.swap(captured_);
        }
        writeCapture(draining_.data(), draining_.size());
        draining_.clear();
    }
    mixer_.releaseFinished();
}

void AudioSystem::add(AudioSource* source) {
    // A source may register more than once, from play() and from onEnable(); a second entry would
    // sync it twice a frame.
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void AudioSystem::remove(AudioSource* source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

}  // namespace engine

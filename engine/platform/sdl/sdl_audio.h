#pragma once
// The SDL sound device: 48 kHz float stereo with a 256-frame buffer, its callback
// pulling the mix from the world's AudioSystem. When the device goes away or a new one
// appears (headphones in or out), it reopens the default device.
#include <SDL.h>

namespace engine {

class AudioSystem;

class SdlAudioDevice {
public:
    explicit SdlAudioDevice(AudioSystem& audio) : audio_(audio) {}
    ~SdlAudioDevice() { close(); }
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // False when there is no usable device (logged once); sound then plays silently.
    bool open();
    void close();
    bool isOpen() const { return id_ != 0; }
    void handle(const SDL_Event& event);

    static constexpr int kSampleRate = 48000;
    static constexpr int kBufferFrames = 256;

private:
    static void SDLCALL callback(void* self, Uint8* stream, int bytes);

    AudioSystem& audio_;
    SDL_AudioDeviceID id_ = 0;
    Uint32 openedAt_ = 0;
    bool warned_ = false;
};

}  // namespace engine

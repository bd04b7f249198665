#include "engine/platform/sdl/sdl_audio.h"

#include <string>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"

namespace engine {
namespace {
// Devices listed while SDL starts up arrive as "added" too; those are not news.
constexpr Uint32 kSettleMs = 1500;
}  // namespace

void SDLCALL SdlAudioDevice::callback(void* self, Uint8* stream, int bytes) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    int frames = bytes / static_cast<int>(2 * sizeof(float));
    device->audio_.renderDevice(reinterpret_cast<float*>(stream), frames);
}

bool SdlAudioDevice::open() {
    close();
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (!warned_) logWarning(std::string("calmbox: no sound device (") + SDL_GetError() + "); playing silently");
        warned_ = true;
        return false;
    }
    SDL_AudioSpec want{}, got{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kBufferFrames;
    want.callback = &SdlAudioDevice::callback;
    want.userdata = this;
    // No changes allowed: SDL converts to whatever the hardware wants.
    id_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    if (id_ == 0) {
        if (!warned_) logWarning(std::string("calmbox: no sound device (") + SDL_GetError() + "); playing silently");
        warned_ = true;
        return false;
    }
    openedAt_ = SDL_GetTicks();
    audio_.attachDevice();
    SDL_PauseAudioDevice(id_, 0);
    return true;
}

void SdlAudioDevice::close() {
    if (!id_) return;
    // Closing waits for a running callback, so nothing renders after detaching.
    SDL_CloseAudioDevice(id_);
    id_ = 0;
    audio_.detachDevice();
}

void SdlAudioDevice::handle(const SDL_Event& e) {
    if (e.type == SDL_AUDIODEVICEREMOVED && !e.adevice.iscapture && id_ != 0 && e.adevice.which == id_) {
        open();
    } else if (e.type == SDL_AUDIODEVICEADDED && !e.adevice.iscapture && SDL_GetTicks() - openedAt_ > kSettleMs) {
        // Follow the new default (headphones plugged in).
        open();
    }
}

}  // namespace engine

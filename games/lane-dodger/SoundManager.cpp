/*
 * Plays the game's sound effects through a single audio source, limiting and quietening
 * overlapping copies by a counter kept in each Sound. The mute lives in the preferences, not in a
 * field: start copies it to the source, and SetMute updates the store, the listener and the source
 * together.
 */
#include "games/lane-dodger/SoundManager.h"

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/services/preferences.h"
#include "kit/kit.h"

namespace Game_6 {

SoundManager* SoundManager::Instance = nullptr;
std::function<void(bool)> SoundManager::MuteStatusChanged = [](bool) {};

void SoundManager::awake() {
    if (Instance && Instance != this) {
        world().destroy(gameObject());
        return;
    }
    Instance = this;
}

void SoundManager::start() {
    if (!audioSource.get())
        if (auto* s = gameObject()->getComponent<engine::AudioSource>()) audioSource = s->ref<engine::AudioSource>();
    if (engine::AudioSource* s = audioSource.get()) s->mute = IsMuted();
}

void SoundManager::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void SoundManager::CRPlaySound(Sound& sound, bool autoScaleVolume, float maxVolumeScale) {
    if (!sound.clip || sound.simultaneousPlayCount >= maxSimultaneousSounds) return;
    sound.simultaneousPlayCount += 1;
    // The count already includes this copy, so it is at least 1: with a scale of 1 the first copy
    // plays at 1 and a second at 0.5. Copies already playing keep their volume.
    const float volume = autoScaleVolume ? maxVolumeScale / static_cast<float>(sound.simultaneousPlayCount) : maxVolumeScale;
    lastVolume = volume;
    ++played;
    // The overlay's sound switch silences it as well as the game's own mute.
    if (engine::AudioSource* s = audioSource.get())
        if (kit::soundOn()) s->playOneShot(sound.clip, volume);
    Sound* playing = &sound;
    // The slot is freed at 70% of the clip's length, so a clip of length 2 counts for 1.4. The
    // callback keeps a plain pointer, so the Sound must outlive the delay.
    after(0.7f * static_cast<float>(sound.clip->length()), [playing] { playing->simultaneousPlayCount -= 1; });
}

// With nothing stored the default is UN_MUTED, so a first launch has sound.
bool SoundManager::IsMuted() const { return engine::preferences().getInt(MUTE_PREF_KEY, UN_MUTED) == MUTED; }

void SoundManager::ToggleMute() { SetMute(!IsMuted()); }

void SoundManager::SetMute(bool muted) {
    engine::preferences().setInt(MUTE_PREF_KEY, muted ? MUTED : UN_MUTED);
    MuteStatusChanged(muted);
    if (engine::AudioSource* s = audioSource.get()) s->mute = muted;
}

void SoundManager::dumpFields(nlohmann::json& fields) const {
    fields["maxSimultaneousSounds"] = maxSimultaneousSounds;
    fields["muted"] = IsMuted();
    fields["played"] = played;
}

}  // namespace Game_6

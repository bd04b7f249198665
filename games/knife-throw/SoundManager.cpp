/*
 * Plays effects and vibration for the scene through one shared instance. The free functions at the
 * end forward to it and do nothing if there is none, while the methods check the player's settings
 * before acting.
 */
#include "games/knife-throw/SoundManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "games/knife-throw/GameManager.h"
#include "kit/kit.h"

namespace Knife {

engine::Ref<SoundManager> SoundManager::instance;

void SoundManager::awake() {
    // The first live instance keeps the role; a later one does not replace it.
    if (!instance) instance = ref<SoundManager>();
}

void SoundManager::PlaySingle(const engine::ClipPtr& clip, float volume) {
    // The game's own sound setting and the overlay's switch: both must be on.
    if (!GameManager::Sound() || !kit::soundOn() || !clip) return;
    // Counted before the source is looked up, so a clip that passed the checks is recorded even
    // with no audio source.
    ++playedCount;
    lastPlayed = clip->name;
    if (engine::AudioSource* source = efxSource.get()) source->playOneShot(clip, volume);
}

void SoundManager::playVibrate() {
    if (GameManager::Vibration()) kit::vibrate(world());
}

void SoundManager::dumpFields(nlohmann::json& fields) const {
    fields["playedCount"] = playedCount;
    fields["lastPlayed"] = lastPlayed;
}

void playSingle(const engine::ClipPtr& clip, float volume) {
    if (SoundManager* s = SoundManager::instance.get()) s->PlaySingle(clip, volume);
}

void playButtonClick() {
    if (SoundManager* s = SoundManager::instance.get()) s->PlaybtnSfx();
}

void playVibrate() {
    if (SoundManager* s = SoundManager::instance.get()) s->playVibrate();
}

}  // namespace Knife

/*
 * Plays each game event's clip on one of three shared sources, all through playOn.
 */
#include "games/pinball/MusicManager.h"

#include "engine/audio/audio_source.h"
#include "kit/kit.h"

namespace Game_49 {

MusicManager* MusicManager::Instance = nullptr;

void MusicManager::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MusicManager::playOn(engine::Ref<engine::AudioSource>& source, const engine::ClipPtr& clip) {
    engine::AudioSource* s = source.get();
    // With no source, no clip or sound switched off, this returns before stop, leaving whatever
    // the source is playing alone.
    if (!s || !clip || !kit::soundOn()) return;
    s->stop();
    s->clip = clip;
    s->loop = false;
    s->play();
}

void MusicManager::PlayFlipperUp() { playOn(audioSourceFlipper, audioClipGameFlipper); }
void MusicManager::PlayBumper() { playOn(audioSourceBall, audioClipGameBumper); }
void MusicManager::PlayStarCollect() { playOn(audioSourceBall, audioClipGameStarCollect); }
void MusicManager::PlayMenuButtonPressed() { playOn(audioSourceMenu, audioClipMenuButton); }
// The drain shares the menu's source, so pressing restart while it still sounds cuts it short.
void MusicManager::PlayDrain() { playOn(audioSourceMenu, audioClipGameDrain); }

}  // namespace Game_49

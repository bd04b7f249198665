/*
 * Keeps the music and its two buttons in step with the stored switch. MusicSwitch flips the stored
 * value and applies it at once, while update applies it again every frame.
 */
#include "games/arena-dodger/Settings.h"

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/services/preferences.h"
#include "games/arena-dodger/Main.h"
#include "kit/arcade.h"

namespace Game_5 {

namespace {
// A key not yet stored reads as 0, so music is on by default.
bool musicOn() { return engine::preferences().getInt(Key_Music, 0) == 0; }
}  // namespace

// One music source follows the switch; a second copy would play on regardless of it.
void Settings::start() { show(musicOn()); }

// Shows one object and hides the other, so the two can share one place on the screen.
void Settings::show(bool on_) {
    if (engine::GameObject* o = on.get()) o->setActive(on_);
    if (engine::GameObject* o = off.get()) o->setActive(!on_);
}

void Settings::update() {
    if (engine::AudioSource* s = music.get()) kit::arcade::keepMusic(*s, musicOn());
}

void Settings::MusicSwitch() {
    const bool nowOn = !musicOn();
    engine::preferences().setInt(Key_Music, nowOn ? 0 : 1);
    show(nowOn);
    if (engine::AudioSource* s = music.get()) kit::arcade::keepMusic(*s, nowOn);
}

void Settings::Close() {
    if (engine::GameObject* o = settings.get()) o->setActive(false);
}

void Settings::dumpFields(nlohmann::json& fields) const {
    fields["music"] = engine::preferences().getInt(Key_Music, 0);
    const engine::AudioSource* s = music.get();
    fields["playing"] = s && s->isPlaying();
}

}  // namespace Game_5

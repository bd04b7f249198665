/*
 * Flips a flat switch on the "Do_Action" message, with the shown sprite as the only record of its
 * state. Do_Action() swaps the picture, and showsOn() reads it back to drive the target and fill
 * the dump.
 */
#include "toys/switch-board/SwitchButton.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "kit/kit.h"

namespace Velk::GameAdd::Game_10 {

SwitchButton::SwitchButton() { onMessage("Do_Action", [this] { Do_Action(); }); }

void SwitchButton::Do_Action() {
    kit::playEffect(audioClip);
    engine::SpriteRenderer* r = _sprite.get();
    if (!r) return;
    // A picture that is neither of the two becomes _Sprite_Off.
    r->sprite = r->sprite == _Sprite_Off ? _Sprite_On : _Sprite_Off;
    if (engine::GameObject* driven = target.get()) driven->setActive(showsOn());
}

bool SwitchButton::showsOn() const {
    engine::SpriteRenderer* r = _sprite.get();
    return r && r->sprite == _Sprite_On;
}

void SwitchButton::dumpFields(nlohmann::json& fields) const {
    fields["isOn"] = showsOn();
    engine::GameObject* driven = target.get();
    fields["targetOn"] = driven && driven->activeSelf();
}

}  // namespace Velk::GameAdd::Game_10

/*
 * Moves a flipper by force alone, up or down. GameLogic2d calls FlipUp or FlipDown on every
 * physics step, so both are written to be repeated.
 */
#include "games/pinball/Flipper2d.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/physics2d/rigidbody2d.h"
#include "games/pinball/MusicManager.h"

namespace Game_49 {

void Flipper2d::awake() {
    if (auto* body = gameObject()->getComponent<engine::Rigidbody2D>()) rb = body->ref<engine::Rigidbody2D>();
}

void Flipper2d::FlipUp() {
    if (engine::Rigidbody2D* body = rb.get()) body->addForce({0, flipForce});
    // While the side is held FlipUp keeps coming, so only the first call counts and sounds.
    // FlipDown must run before the next press can do so.
    if (canPlaySound) {
        ++flips;
        if (MusicManager::Instance) MusicManager::Instance->PlayFlipperUp();
        canPlaySound = false;
    }
}

void Flipper2d::FlipDown() {
    if (engine::Rigidbody2D* body = rb.get()) body->addForce({0, -flipForce});
    canPlaySound = true;
}

void Flipper2d::dumpFields(nlohmann::json& fields) const {
    fields["canPlaySound"] = canPlaySound;
    fields["flipForce"] = flipForce;
    fields["flips"] = flips;
    if (const engine::Rigidbody2D* body = rb.get()) fields["angle"] = body->rotation();
}

}  // namespace Game_49

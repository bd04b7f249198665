/*
 * Turns the first touch by an object tagged "Knife" into one more saved apple, then keeps the
 * hidden object alive while its splash plays.
 */
#include "games/knife-throw/Apple.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/physics2d/collider2d.h"
#include "games/knife-throw/GameManager.h"
#include "games/knife-throw/SoundManager.h"

namespace Knife {

void Apple::awake() {
    if (auto* body = gameObject()->getComponentInChildren<engine::Rigidbody2D>(true)) {
        rb = body->ref<engine::Rigidbody2D>();
        // Kinematic, so the apple rides the circle until the burst releases it.
        body->setKinematic(true);
    }
}

void Apple::onTriggerEnter2D(engine::Collider2D& other) {
    if (collected_ || other.gameObject()->tag != "Knife") return;
    collected_ = true;
    playSingle(appleHitSfx);
    GameManager::setApple(engine::mathf::addSaturated(GameManager::Apple(), 1));
    // Detached in place, so the splash stops spinning and the circle's burst no longer handles
    // this apple.
    gameObject()->setParent(nullptr, true);
    if (auto* collider = getComponent<engine::CircleCollider2D>()) collider->setEnabled(false);
    if (auto* s = Sprite.get()) s->setEnabled(false);
    if (auto* splat = splatApple.get()) splat->play();
    world().destroy(gameObject(), 3);
}

void Apple::dumpFields(nlohmann::json& fields) const { fields["collected"] = collected_; }

}  // namespace Knife

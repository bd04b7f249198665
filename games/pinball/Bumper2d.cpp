#include "games/pinball/Bumper2d.h"

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/physics2d/rigidbody2d.h"
#include "games/pinball/MusicManager.h"

namespace Game_49 {

void Bumper2d::onCollisionEnter2D(const engine::Collision2D& collision) {
    ++hits;
    if (engine::Animator* a = bumperSprite.get()) a->play("BumperHit");
    if (MusicManager::Instance) MusicManager::Instance->PlayBumper();
    engine::Rigidbody2D* other = collision.rigidbody.get();
    if (!other) return;
    // The contact normal points from the ball toward the bumper: push the other way.
    for (const engine::ContactPoint2D& c : collision.contacts) other->addForce(c.normal * -bumperForce);
}

void Bumper2d::dumpFields(nlohmann::json& fields) const {
    fields["bumperForce"] = bumperForce;
    fields["hits"] = hits;
}

}  // namespace Game_49

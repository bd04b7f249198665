#include "toys/steel-balls/Ball.h"

#include "engine/core/game_object.h"
#include "kit/kit.h"
#include "toys/steel-balls/BallController.h"

namespace Game_15 {

void Ball::awake() {
    if (!_rigid) _rigid = kit::refTo(gameObject()->getComponent<engine::Rigidbody2D>());
    gameobj = gameObject()->ref();
}

void Ball::AddFore(engine::Vec2 force) {
    // A level tray pushes nothing, and nothing should wake a ball that came to rest.
    if (force.x == 0 && force.y == 0) return;
    if (engine::Rigidbody2D* body = _rigid.get()) body->addForce(force);
}

void Ball::OnReset() { gameObject()->setActive(true); }

void Ball::OnHit() { gameObject()->setActive(false); }

void Ball::onCollisionEnter2D(const engine::Collision2D& collision) {
    if (BallController* c = ballController.get()) c->OnCollisionEffect(collision.relativeVelocity.length());
}

}  // namespace Game_15

#include "toys/billiards/Ball.h"

#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "kit/kit.h"
#include "toys/billiards/SnookerController.h"

namespace Game_23 {

void Ball::awake() {
    if (!_rigid) _rigid = kit::refTo(gameObject()->getComponent<engine::Rigidbody>());
    _defaultPos = transform().position();
}

void Ball::OnReset() {
    gameObject()->setActive(true);
    if (engine::Rigidbody* body = _rigid.get()) {
        body->setPosition(_defaultPos);
        body->setVelocity({});
        body->setAngularVelocity({});
    }
}

void Ball::PlaySound(float speed) {
    if (SnookerController* c = controller.get()) c->BallClick(speed);
}

void Ball::onCollisionEnter(const engine::Collision& collision) {
    const engine::GameObject* other = collision.gameObject();
    if (!other || (other->tag != "RedBall" && other->tag != "WhiteBall")) return;
    // The speed the two met at: after the step a ball that hit head on has already stopped.
    const float speed = collision.relativeVelocity.length();
    if (speed > 1.0f) PlaySound(speed);
}

void Ball::onTriggerEnter(engine::Collider& other) {
    // Once out of play a ball is inactive, so a second pocket's trigger cannot count it again.
    if (other.gameObject()->tag != "Hole" || !gameObject()->activeInHierarchy()) return;
    if (engine::Rigidbody* body = _rigid.get()) {
        body->setVelocity({});
        body->setAngularVelocity({});
    }
    gameObject()->setActive(false);
    if (SnookerController* c = controller.get()) c->BallPocketed();
}

}  // namespace Game_23

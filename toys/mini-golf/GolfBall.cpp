/*
 * Runs one golf ball from its placing to its return to the pool. Action starts both the roll and
 * the life countdown, which update runs down until it begins a shrink. A ball leaves either when
 * that shrink ends or when it enters a hole, and both ways meet in leave. ieNow guards them: it is
 * true only between the putt and leave, so whichever comes first shuts out the other.
 */
#include "toys/mini-golf/GolfBall.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics3d/collider.h"
#include "engine/tween/tween.h"
#include "kit/kit.h"
#include "toys/mini-golf/GolfController.h"

namespace Game_35 {

void GolfBall::awake() {
    if (!_rigid) _rigid = kit::refTo(gameObject()->getComponent<engine::Rigidbody>());
    templateScale = transform().localScale();
}

// Clears what the last use left behind, so a reused ball waits kinematic, and a hole trigger does
// nothing until it is putted.
void GolfBall::onEnable() {
    ieNow = false;
    shrinking = false;
    holed = false;
    if (engine::Rigidbody* body = _rigid.get()) body->setKinematic(true);
}

void GolfBall::Action(engine::Vec3 force) {
    engine::Rigidbody* body = _rigid.get();
    if (!body) return;
    // A kinematic body does not respond to forces, so this has to come before addForce.
    body->setKinematic(false);
    OnStart();
    body->addForce(force, engine::ForceMode::Force);
}

void GolfBall::OnStart() {
    ieNow = true;
    lifeLeft = kLifeSeconds;
}

void GolfBall::update() {
    if (!ieNow || shrinking) return;
    lifeLeft -= time().deltaTime;
    if (lifeLeft > 0) return;
    shrinking = true;
    engine::Ref<GolfBall> self = ref<GolfBall>();
    // The callback holds a Ref in case the ball is destroyed during the shrink, and checks ieNow
    // in case it has already left.
    engine::tween::scaleTo(gameObject(), {0, 0, 0}, kShrinkSeconds).onComplete([self] {
        if (GolfBall* ball = self.get(); ball && ball->ieNow) ball->leave();
    });
}

void GolfBall::leave() {
    ieNow = false;
    if (engine::Rigidbody* body = _rigid.get()) {
        body->setVelocity({});
        body->setAngularVelocity({});
    }
    // Handing the ball back comes last, once it is marked as gone and its motion is cleared.
    if (GolfController* c = controller.get()) c->AddPool(gameObject());
}

void GolfBall::onTriggerEnter(engine::Collider& other) {
    // Counted once: a second hole trigger, or one met while already on the way out, is
    // too late. A ball that drops in while it shrinks still counts, and leaves at once.
    if (other.gameObject()->tag != "Hole" || !ieNow || holed) return;
    holed = true;
    // Stops a shrink that may be under way, since the ball leaves through the hole instead.
    engine::tween::cancel(gameObject());
    if (GolfController* c = controller.get()) c->OnComplete();
    leave();
}

void GolfBall::dumpFields(nlohmann::json& fields) const {
    fields["ieNow"] = ieNow;
    fields["holed"] = holed;
    fields["shrinking"] = shrinking;
}

}  // namespace Game_35

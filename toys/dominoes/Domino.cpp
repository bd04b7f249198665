/*
 * Remembers where a domino stood, counts it as fallen once per cycle and can stand it up again.
 * The count lives in DominoController, which every domino lowers and which calls OnReset on its
 * dominoes when it runs out. start must run before OnReset, since it records the pose and finds
 * the body.
 */
#include "toys/dominoes/Domino.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/math/quat.h"
#include "engine/physics3d/collider.h"
#include "kit/kit.h"
#include "toys/dominoes/DominoController.h"

namespace Game_39 {

void Domino::start() {
    posStart = transform().position();
    eulerAngle = transform().eulerAngles();
    body_ = kit::refTo(gameObject()->getComponent<engine::Rigidbody>());
}

void Domino::OnReset() {
    if (engine::Rigidbody* body = body_.get()) {
        body->setPosition(posStart);
        body->setRotation(engine::Quat::euler(eulerAngle));
        // A domino put back while still toppling must stand still, not keep falling.
        body->setVelocity({});
        body->setAngularVelocity({});
    } else {
        transform().setPosition(posStart);
        transform().setEulerAngles(eulerAngle);
    }
    isFalling = false;
}

void Domino::onCollisionEnter(const engine::Collision& collision) {
    DominoController* controller = DominoController::Instance();
    const float impulse = collision.impulse.length();
    if (impulse > kSoundImpulse && controller) controller->Click(collision, impulse);
    const engine::GameObject* other = collision.gameObject();
    // The click above comes before this test, so a fallen domino still sounds but is not counted
    // twice.
    if (isFalling || !other || other->tag != "Item") return;
    isFalling = true;
    if (!collision.contacts.empty()) struckAt = collision.contacts.front().point;
    if (!controller) return;
    // The last domino to be struck resets the whole set, itself included, so isFalling may be
    // false again on return.
    if (--controller->NumberDomino <= 0) controller->OnReset();
}

void Domino::dumpFields(nlohmann::json& fields) const {
    fields["isFalling"] = isFalling;
    fields["struckAt"] = {struckAt.x, struckAt.y, struckAt.z};
}

}  // namespace Game_39

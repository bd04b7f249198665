/*
 * Gives a piece a limited life. Enabling it starts a wait, then a shrink tween whose end returns
 * it to the controller's pool. Entering the basket cancels whichever is running and lists the
 * piece with the controller, which pools it at the next emptying.
 */
#include "toys/trash-toss/ObjDrag.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/tween/tween.h"
#include "toys/trash-toss/DragController.h"

namespace Game_33 {

void ObjDrag::awake() {
    if (!rigidbody) rigidbody = gameObject()->getComponent<engine::Rigidbody>()->ref<engine::Rigidbody>();
}

void ObjDrag::onEnable() {
    // Ends an earlier wait first, so a reused piece has one timer.
    stopExpiry();
    expiry_ = startRoutine(expire());
}

// Lets a reused piece be caught again.
void ObjDrag::onDisable() { isOn = false; }

engine::Routine ObjDrag::expire() {
    co_await engine::Wait{kLifeSeconds};
    engine::tween::scaleTo(gameObject(), {0, 0, 0}, kShrinkSeconds).onComplete([this] {
        if (engine::Rigidbody* body = gameObject()->getComponent<engine::Rigidbody>()) body->setVelocity({});
        if (DragController* controller = DragController::Instance()) controller->AddPool(gameObject());
    });
}

void ObjDrag::stopExpiry() {
    if (expiry_ != 0) stopRoutine(expiry_);
    expiry_ = 0;
}

void ObjDrag::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->tag != "Item" || isOn) return;
    isOn = true;
    caughtAt = transform().position();
    stopExpiry();
    // A piece caught while it shrinks would otherwise finish shrinking and be pooled by its
    // tween as well as by the basket; it stays whole in the basket instead.
    if (engine::tween::cancel(gameObject()) > 0) transform().setLocalScale(DragController::kPieceScale);
    if (DragController* controller = DragController::Instance()) {
        // Must be listed before the event fires: on the fifth catch the listener pools everything
        // in the list and clears it, and this piece has to be among them.
        controller->listObjDrag.push_back(gameObject()->ref());
        controller->E_OnDragTrue.invoke();
    }
}

void ObjDrag::dumpFields(nlohmann::json& fields) const {
    fields["isOn"] = isOn;
    fields["caughtAt"] = {caughtAt.x, caughtAt.y, caughtAt.z};
}

}  // namespace Game_33

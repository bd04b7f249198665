/*
 * Keeps the white ball in play: a "Hole" trigger stops it and puts it back on the table instead of
 * switching it off. SnookerController calls SetPreviousPos() when the ball is grabbed, and
 * onTriggerEnter() later hands that spot to FreeSpotNear() to find where it can return.
 */
#include "toys/billiards/WhiteBall.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "kit/kit.h"
#include "toys/billiards/SnookerController.h"

namespace Game_23 {

void WhiteBall::awake() {
    if (!_rigid) _rigid = kit::refTo(gameObject()->getComponent<engine::Rigidbody>());
    _defaultPos = transform().position();
    // Gives a ball pocketed before its first grab a valid place to return to.
    _previousPos = _defaultPos;
}

void WhiteBall::SetLine(engine::Vec3 newPos) {
    engine::LineRenderer* line = _lineRenderer.get();
    if (!line) return;
    line->points = {transform().position(), newPos};
    line->setEnabled(true);
}

void WhiteBall::SetPreviousPos() { _previousPos = transform().position(); }

void WhiteBall::OnReset() {
    gameObject()->setActive(true);
    if (engine::LineRenderer* line = _lineRenderer.get()) line->setEnabled(false);
    if (engine::Rigidbody* body = _rigid.get()) {
        body->setPosition(_defaultPos);
        body->setVelocity({});
        body->setAngularVelocity({});
    }
}

void WhiteBall::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->tag != "Hole") return;
    engine::Rigidbody* body = _rigid.get();
    if (!body) return;
    SnookerController* c = controller.get();
    body->setVelocity({});
    body->setAngularVelocity({});
    // The body is passed along so that the ball's own collider does not count as blocking the
    // spot.
    body->setPosition(c ? c->FreeSpotNear(_previousPos, body) : _previousPos);
    ++returns;
    if (c) c->WhiteBallPocketed();
}

void WhiteBall::dumpFields(nlohmann::json& fields) const {
    fields["_previousPos"] = {_previousPos.x, _previousPos.y, _previousPos.z};
    fields["returns"] = returns;
}

}  // namespace Game_23

/*
 * Flies a dart nose first and freezes it where it lands. While it moves, fixedUpdate turns it
 * along its velocity; the first trigger it enters stops it, backs it out to the surface, reads the
 * score and reports the label to the controller. The stuck flag then blocks further hits until
 * DartController::OnReset clears it.
 */
#include "toys/darts/Dart.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/math/quat.h"
#include "engine/physics3d/collider.h"
#include "kit/kit.h"
#include "toys/darts/DartController.h"
#include "toys/darts/Dartboard.h"

namespace Game_24 {

void Dart::awake() {
    if (!rigid) rigid = kit::refTo(gameObject()->getComponent<engine::Rigidbody>());
}

engine::Vec3 Dart::tip() const { return transform().transformPoint(tipOffset); }

void Dart::fixedUpdate() {
    engine::Rigidbody* body = rigid.get();
    if (!body || body->isKinematic() || stuck) return;
    const engine::Vec3 v = body->velocity();
    // A nearly still dart has no reliable direction, so it keeps its last rotation.
    if (v.length() > 0.5f) body->setRotation(engine::Quat::lookRotation(v));
}

void Dart::onTriggerEnter(engine::Collider& other) {
    engine::Rigidbody* body = rigid.get();
    if (!body || stuck) return;
    DartController* controller = dartController.get();
    if (other.gameObject()->tag == "GroundDetect" && controller) controller->isFly = false;
    // The step may have carried the point past the face it crossed: back it out along the
    // flight to the surface of the box it entered, so the dart stands in the face.
    const engine::Vec3 v = body->velocity();
    const engine::Bounds box = other.bounds();
    const engine::Vec3 p = tip();
    float back = 1e9f;
    const float pv[3] = {p.x, p.y, p.z}, vv[3] = {v.x, v.y, v.z};
    const float lo[3] = {box.min().x, box.min().y, box.min().z}, hi[3] = {box.max().x, box.max().y, box.max().z};
    for (int a = 0; a < 3; ++a) {
        if (std::fabs(vv[a]) < 1e-4f) continue;
        // Time since the tip crossed each entry face; the smallest belongs to the face crossed
        // last. At 10 along z and 0.05 deep, that is 0.005 s. A tip not yet past the face counts
        // as 0, so the dart is not pushed forward.
        const float depth = vv[a] > 0 ? pv[a] - lo[a] : hi[a] - pv[a];
        back = std::min(back, std::max(0.0f, depth) / std::fabs(vv[a]));
    }
    // Also skips the move when no axis had real speed and back is still 1e9.
    if (back < 1.0f) body->setPosition(body->position() - v * back);
    body->setVelocity({});
    body->setAngularVelocity({});
    body->setKinematic(true);
    stuck = true;
    stuckIn = other.gameObject()->name;
    if (const Dartboard* board = other.gameObject()->getComponentInParent<Dartboard>()) {
        // The tip is asked for again, since p was taken before the dart was backed out.
        const BoardHit hit = board->readWorld(tip());
        hitLabel = hit.label;
        hitScore = hit.score;
    } else {
        hitLabel = "Miss";
        hitScore = 0;
    }
    if (controller) controller->Call(hitLabel);
    if (controller && controller->audioSource && controller->audioHit)
        kit::playOneShot(*controller->audioSource, controller->audioHit);
    kit::vibrate(world());
}

void Dart::dumpFields(nlohmann::json& fields) const {
    fields["stuck"] = stuck;
    fields["stuckIn"] = stuckIn;
    fields["hitLabel"] = hitLabel;
    fields["hitScore"] = hitScore;
}

}  // namespace Game_24

/*
 * Remembers where a petal grew and puts it back there on OnReset(). start() records the pose and
 * scale, so the petal must be placed before it runs.
 */
#include "toys/flower-petals/PetalScript.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "kit/kit.h"

namespace Game_28 {

void PetalScript::start() {
    posStart = transform().position();
    quaternionStart = transform().rotation();
    scaleStart_ = transform().localScale();
    rigid = kit::refTo(gameObject()->getComponent<engine::Rigidbody>());
}

void PetalScript::OnReset() {
    if (engine::Rigidbody* body = rigid.get()) {
        body->setVelocity({});
        body->setAngularVelocity({});
        body->setKinematic(true);
        body->setUseGravity(false);
        // Body and transform are both moved, so physics and picture agree at once.
        body->setPosition(posStart);
        body->setRotation(quaternionStart);
    }
    transform().setPosition(posStart);
    transform().setRotation(quaternionStart);
    isDefault = true;
    // Grown back from nothing rather than popping in.
    engine::tween::cancel(gameObject());
    // Starts at a twentieth of full size; OutBack swells slightly past it before settling.
    transform().setLocalScale(scaleStart_ * 0.05f);
    engine::tween::scaleTo(gameObject(), scaleStart_, 0.45f).setEase(engine::Ease::OutBack);
}

void PetalScript::dumpFields(nlohmann::json& fields) const { fields["isDefault"] = isDefault; }

}  // namespace Game_28

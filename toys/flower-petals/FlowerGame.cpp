/*
 * Runs the petal game. update() follows one finger: its touch goes to Check(), which casts a ray
 * and takes hold of a petal, its moves go to the BodyDrag, and its lift goes to letGo(), which
 * counts the petal. Once none are left, OnEnd() grows them all back, called either by the ground
 * or by the timer in update(). Whichever comes first refills numberPetal and clears the timer, so
 * the other then does nothing.
 */
#include "toys/flower-petals/FlowerGame.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "kit/kit.h"
#include "toys/flower-petals/PetalScript.h"

namespace Game_28 {

using engine::Vec3;

void FlowerGame::start() {
    lstTrans.clear();
    // Only direct children carrying a PetalScript count, so the flower's heart is passed over and
    // petals must be parented to this object.
    for (const auto& child : gameObject()->children())
        if (PetalScript* petal = child->getComponent<PetalScript>()) lstTrans.push_back(kit::refTo(petal));
    numberPetal = static_cast<int>(lstTrans.size());
    SetNumberAll(numberAll);
}

void FlowerGame::SetNumberAll(int value) {
    numberAll = value;
    if (engine::TextView* text = textAll.get()) text->text = std::to_string(numberAll);
}

void FlowerGame::Check(engine::Vec2 screen) {
    const engine::Camera* camera = mainCamera.get();
    if (!camera) return;
    const engine::RaycastHit hit = world().system<engine::Physics3D>().raycast(camera->screenPointToRay(screen), rangeCheck, layerCheck);
    if (!hit) return;
    // Only a petal can be taken: anything else the ray meets is left alone.
    engine::GameObject* object = hit.gameObject();
    PetalScript* petal = object ? object->getComponent<PetalScript>() : nullptr;
    engine::Rigidbody* body = petal ? petal->rigid.get() : nullptr;
    // PetalScript::start() fills this ref, so a petal cannot be taken before it has run.
    if (!body) return;
    tranActivities = object->ref();
    rigid_ = body->ref<engine::Rigidbody>();
    rangeClick = ReturnPos() - object->transform().position();
    // The petal has to become a moving body before the drag can pull it.
    body->setKinematic(false);
    body->setUseGravity(true);
    // Pulled along in the plane facing the camera through the point it was taken at.
    if (VelkKit::Base::GamePlay::BodyDrag* d = drag.get()) d->grab(*body, hit.point, {hit.point, camera->transform().forward()});
    if (audioTouch && audioSource) kit::playOneShot(*audioSource, audioTouch, 0.35f);
}

void FlowerGame::letGo() {
    // isDefault lets a petal count once: one picked up again from the ground is dragged and
    // dropped without touching the numbers.
    if (PetalScript* petal = tranActivities ? tranActivities->getComponent<PetalScript>() : nullptr; petal && petal->isDefault) {
        --numberPetal;
        SetNumberAll(numberAll + 1);
        if (audioClip && audioSource) kit::playOneShot(*audioSource, audioClip, 0.75f);
        petal->isDefault = false;
        if (numberPetal <= 0) bareSince_ = time().time;
        // A little tumble as it comes away, so it drifts down like a petal.
        if (engine::Rigidbody* body = rigid_.get())
            body->setAngularVelocity({random().floatInclusive(-4, 4), random().floatInclusive(-2, 2), random().floatInclusive(-4, 4)});
    }
    if (VelkKit::Base::GamePlay::BodyDrag* d = drag.get()) d->release();
    tranActivities = {};
    rigid_ = {};
}

void FlowerGame::OnEnd() {
    if (numberPetal > 0) return;
    numberPetal = static_cast<int>(lstTrans.size());
    bareSince_ = -1;
    // A petal still in the hand is released before the reset, so the drag does not pull on it
    // while it grows back. It was counted already, so this adds nothing.
    if (tranActivities) letGo();
    for (const engine::Ref<PetalScript>& p : lstTrans)
        if (PetalScript* petal = p.get()) petal->OnReset();
    ++regrowths;
    if (audioRegrow && audioSource) kit::playOneShot(*audioSource, audioRegrow, 0.5f);
}

void FlowerGame::update() {
    const engine::Camera* camera = mainCamera.get();
    for (const engine::Touch& touch : kit::sceneFingers(world())) {
        if (touch.phase == engine::TouchPhase::Began) {
            if (finger_ >= 0) continue;
            // Claimed even when the ray misses: that finger must lift before another touch can
            // try.
            finger_ = touch.fingerId;
            Check(touch.position);
            continue;
        }
        if (touch.fingerId != finger_) continue;
        if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
            finger_ = -1;
            if (tranActivities) letGo();
            continue;
        }
        if (rigid_ && camera)
            if (VelkKit::Base::GamePlay::BodyDrag* d = drag.get()) d->moveTo(*camera, touch.position);
    }
    // A negative bareSince_ means petals remain and no wait is running.
    if (bareSince_ >= 0 && time().time - bareSince_ >= regrowAfterSeconds) OnEnd();
}

void FlowerGame::dumpFields(nlohmann::json& fields) const {
    fields["numberPetal"] = numberPetal;
    fields["numberAll"] = numberAll;
    fields["holding"] = static_cast<bool>(tranActivities);
    fields["regrowths"] = regrowths;
}

}  // namespace Game_28

/*
 * Turns one finger's press, drag and release into a firework. update() follows a single touch by
 * its id, kept in finger_ (-1 when idle): the press lights the spark, movement carries it along,
 * and the release calls Launch(), which builds a burst object and schedules its removal. Other
 * touches are ignored while one is held.
 */
#include "toys/fireworks/FireworkController.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random_pick.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "kit/kit.h"
#include "toys/fireworks/FireworkBurst.h"

namespace Game_13 {

using engine::Vec2;
using engine::Vec3;

void FireworkController::start() {
    // A particle system that was already assigned is kept; otherwise it is looked up on the spark
    // object.
    if (!parMini)
        if (engine::GameObject* mini = _tran_MiniFirework.get())
            parMini = kit::refTo(mini->getComponent<engine::ParticleSystem>());
}

Vec3 FireworkController::worldPoint(Vec2 screenPosition, float z) const {
    const engine::Camera* camera = _mainCamera.get();
    // Without a camera the point falls back to the origin at the requested depth.
    if (!camera) return {0, 0, z};
    // A finger that slides off a wide window's column keeps its spark on the column's edge.
    const engine::Rect area = world().playArea();
    const float x = engine::mathf::clamp(screenPosition.x, area.x, area.xMax());
    const float y = engine::mathf::clamp(screenPosition.y, area.y, area.yMax());
    const Vec3 p = camera->screenToWorldPoint({x, y, 0});
    return {p.x, p.y, z};
}

void FireworkController::moveMini(Vec2 screenPosition) {
    if (engine::GameObject* mini = _tran_MiniFirework.get())
        mini->transform().setPosition(worldPoint(screenPosition, mini->transform().position().z));
}

void FireworkController::update() {
    const std::vector<engine::Touch> touches = kit::sceneTouches(world());
    const engine::Touch* pointer = nullptr;
    // With no finger held, only a touch that begins this frame is taken; after that only the same
    // id matches, whatever its phase.
    for (const engine::Touch& t : touches)
        if (finger_ >= 0 ? t.fingerId == finger_ : t.phase == engine::TouchPhase::Began) {
            pointer = &t;
            break;
        }
    if (finger_ >= 0 && !pointer) {  // the finger was taken away: no burst
        if (engine::ParticleSystem* p = parMini.get()) p->stop();
        finger_ = -1;
    }
    if (!pointer) return;

    const Vec2 p = pointer->position;
    if (pointer->phase == engine::TouchPhase::Began) {
        finger_ = pointer->fingerId;
        moveMini(p);
        if (engine::ParticleSystem* mini = parMini.get()) mini->play();
        if (engine::AudioSource* a = _audio.get()) kit::playOneShot(*a, lightClip, 0.5f);
    }
    const bool lifted = pointer->phase == engine::TouchPhase::Ended || pointer->phase == engine::TouchPhase::Canceled;
    if (!lifted) {
        moveMini(p);
        if (engine::GameObject* hand = _hand.get(); hand && hand->activeSelf()) hand->setActive(false);
        return;
    }
    // Cleared before the launch, so the next touch can start a new spark even if no style was
    // there to launch.
    finger_ = -1;
    Launch(p);
    if (engine::ParticleSystem* mini = parMini.get()) mini->stop();
    kit::vibrate(world());
}

engine::GameObject* FireworkController::Launch(Vec2 screenPosition) {
    const FireworkStyle* style = engine::pick(world().random, _tran_Firework);
    if (!style) {
        engine::logError("Fireworks: no firework to launch");
        return nullptr;
    }
    engine::GameObject* object = world().createObject(style->name + "(Clone)");
    object->transform().setPosition(worldPoint(screenPosition, 1.0f));
    auto* burst = object->addComponent<FireworkBurst>();
    burst->style = *style;
    // Chance decides how near the burst is, and the delay and volume follow from it: 0.45 s at
    // volume 0.35 for the farthest, 0.12 s at 0.65 for the nearest.
    burst->nearness = world().random.value();
    burst->boomDelay = FireworkBurst::delayFor(burst->nearness);
    burst->boomVolume = 0.35f + 0.3f * burst->nearness;
    burst->audio = _audio;
    // The boom is whatever clip the shared audio source holds at this moment.
    if (engine::AudioSource* a = _audio.get()) burst->boom = a->clip;
    // Newer bursts get a higher order than older ones, wrapping back to 0 after 99.
    burst->sortingOrder = launched % 100;
    ++launched;
    // The delay has to outlast the longest-lived star, or it would vanish while still alight.
    world().destroy(object, kBurstSeconds);
    return object;
}

void FireworkController::dumpFields(nlohmann::json& fields) const {
    fields["launched"] = launched;
    fields["holding"] = finger_ >= 0;
    if (const engine::GameObject* hand = _hand.get()) fields["handShown"] = hand->activeSelf();
}

}  // namespace Game_13

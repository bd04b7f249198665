/*
 * Tosses pooled bulbs from two launchers, one a second, and turns the landing of the first finger
 * into either a smashed bulb or a counted miss. awake builds both pools from the prefab fields,
 * which therefore have to be set before it runs; start then sets the launch loop going. update
 * hands each landing touch to Tap, and a false answer leads to Miss. A smashed bulb leaves through
 * its own Action, while the particle effect that replaces it comes back later through returnEffect
 * and AddPool.
 */
#include "toys/light-bulbs/LightBulbController.h"

#include <string>

#include <nlohmann/json.hpp>

#include "base/gameplay/throw_from_camera.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/particle_system.h"
#include "kit/kit.h"
#include "toys/light-bulbs/LightBulb.h"

namespace Game_34 {

namespace gameplay = VelkKit::Base::GamePlay;
using VelkKit::Base::DesignPattern::ListPool;

void LightBulbController::awake() {
    poolObjs = ListPool(pf_lightBulb, {gameObject()});
    poolPar = ListPool(pf_parShatter, {gameObject()});
}

void LightBulbController::start() { startRoutine(launchLoop()); }

engine::Routine LightBulbController::launchLoop() {
    co_await engine::Wait{1.0f};
    for (;;) {
        OnSpawn(random().chance(0.5f));
        co_await engine::Wait{1.0f};
    }
}

void LightBulbController::update() {
    // Only the first finger smashes, and only as it lands.
    for (const engine::Touch& touch : kit::sceneTouches(world()))
        if (touch.fingerId == 0 && touch.phase == engine::TouchPhase::Began && !Tap(touch.position)) Miss();
}

// isPar has to match the pool the object was taken from: true for a shatter effect, false for a
// bulb.
void LightBulbController::AddPool(bool isPar, engine::GameObject* object) {
    (isPar ? poolPar : poolObjs).giveBack(object);
}

engine::GameObject* LightBulbController::GetPoolObj() { return poolObjs.take(); }

engine::GameObject* LightBulbController::GetPoolPar(engine::Vec3 position) { return poolPar.take(position); }

void LightBulbController::OnSpawn(bool isLeft) {
    engine::GameObject* launcher = (isLeft ? leftSpawn : rightSpawn).get();
    // Leaving before GetPoolObj means a missing launcher takes no bulb out of the pool and adds
    // nothing to the launched count.
    if (!launcher) return;
    engine::GameObject* bulb = GetPoolObj();
    engine::Rigidbody* body = bulb->getComponent<engine::Rigidbody>();
    if (body) {
        body->setPosition(launcher->transform().position());
        body->setRotation(engine::Quat::euler(0, 0, random().floatInclusive(-30, 30)));
    } else {
        bulb->transform().setPosition(launcher->transform().position());
    }
    gameplay::CameraThrow toss;
    toss.from = launcher->transform().position();
    // The launcher's forward axis is the direction of flight, so turning a launcher is enough to
    // re-aim it.
    toss.velocity = launcher->transform().forward() * random().floatInclusive(minSpeed, maxSpeed);
    toss.spin = engine::Vec3{0, 0, random().floatInclusive(-maxSpin, maxSpin)};
    if (body) gameplay::launch(*body, toss);
    ++launched;
}

bool LightBulbController::Tap(engine::Vec2 screenPosition) {
    engine::Camera* camera = mainCamera.get();
    if (!camera) return false;
    gameplay::ThrowSettings aim;
    aim.range = kTapRange;
    // The mask limits the ray to the chosen layers, so whatever lies outside them cannot block a
    // tap on a bulb behind it.
    aim.layers = layerCheck;
    const gameplay::CameraThrow ray =
        gameplay::throwFromCamera(*camera, world().system<engine::Physics3D>(), screenPosition, aim);
    engine::GameObject* hit = ray.hit.gameObject();
    if (!hit) return false;
    LightBulb* bulb = hit->getComponent<LightBulb>();
    if (!bulb) return false;

    // Position, pose and velocity are read before Action, because Action brings the bulb to rest
    // and returns it to the pool. Read afterwards, they would no longer describe the flight the
    // shards are to carry on.
    engine::GameObject* bulbObject = bulb->gameObject();
    const engine::Vec3 where = bulbObject->transform().position();
    const engine::Quat pose = bulbObject->transform().rotation();
    const engine::Rigidbody* body = bulb->rigidbody.get();
    const engine::Vec3 velocity = body ? body->velocity() : engine::Vec3{};
    bulb->Action();

    // The sparkle starts where the ray met the bulb, while the shards below start from the bulb's
    // own position and pose.
    engine::GameObject* effect = GetPoolPar(ray.hit.point);
    if (auto* sparkle = effect->getComponent<engine::ParticleSystem>()) sparkle->play();
    // The routine gets a Ref rather than the pointer, since the effect object may be gone by the
    // time the wait ends.
    startRoutine(returnEffect(effect->ref()));
    gameplay::ShatterSettings burst;
    burst.burstSpeed = 3.0f;
    burst.keepVelocity = 0.4f;
    burst.lifetime = 1.4f;
    burst.density = 50.0f;
    burst.layer = shardLayer;
    // One cap belongs to the controller and is shared by all its bursts, so the limit of
    // kMaxShards counts across smashes and not for each bulb.
    burst.cap = &shardCap;
    gameplay::shatter(world(), glassShards, where, pose, 1.0f, velocity, burst);

    ++number;
    if (engine::TextView* text = numberText.get()) text->text = std::to_string(number);
    if (engine::AudioSource* source = audioSource.get()) kit::playOneShot(*source, audio_Shatter);
    kit::vibrate(world());
    return true;
}

void LightBulbController::Miss() {
    ++misses;
    if (engine::AudioSource* source = audioSource.get(); source && audio_Miss) kit::playOneShot(*source, audio_Miss, 0.4f);
}

engine::Routine LightBulbController::returnEffect(engine::Ref<engine::GameObject> effect) {
    // The wait has to outlast the particles. The scene's effect fires its burst at time 0 with
    // lives of at most 0.9 s, so 3 s leaves room to spare.
    co_await engine::Wait{kShatterSeconds};
    if (engine::GameObject* e = effect.get()) AddPool(true, e);
}

void LightBulbController::dumpFields(nlohmann::json& fields) const {
    fields["number"] = number;
    fields["misses"] = misses;
    fields["launched"] = launched;
    fields["minSpeed"] = minSpeed;
    fields["maxSpeed"] = maxSpeed;
    fields["bulbsFlying"] = poolObjs.outCount();
    fields["bulbPool"] = poolObjs.size();
    fields["effectsPlaying"] = poolPar.outCount();
}

}  // namespace Game_34

/*
 * Turns taps into thrown balls and barrel knocks into sound. A tap found in update goes to Shoot,
 * which aims through the camera, makes room in the pool if needed, takes a ball and launches it;
 * the ball comes back through AddOP when its own timer ends. The pool is made in awake from
 * pf_Bullet, so the prefab has to be set before then and no shot may come earlier.
 */
#include "toys/barrel-shooting/MetalController.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/gameplay/throw_from_camera.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics3d/rigidbody.h"
#include "kit/kit.h"

namespace Game_32 {

namespace gameplay = VelkKit::Base::GamePlay;

void MetalController::awake() { listOP = VelkKit::Base::DesignPattern::ListPool(pf_Bullet, {gameObject()}); }

void MetalController::update() {
    if (const auto tap = kit::scenePointerDown(world())) Shoot(tap->position);
}

void MetalController::Shoot(engine::Vec2 screenPosition) {
    engine::Camera* camera = mainCamera.get();
    if (!camera) return;
    gameplay::ThrowSettings settings;
    settings.layers = shotLayers;
    settings.speed = m_speed;
    // A ray that hits nothing aims along itself, so every tap fires somewhere.
    gameplay::CameraThrow shot =
        gameplay::throwFromCamera(*camera, world().system<engine::Physics3D>(), screenPosition, settings);
    lastRay = shot.ray;
    lastAim = shot.target;
    // Room is made before the new ball is taken: with 20 out, one goes back and the new one makes
    // 20 again, so the count does not pass kMaxBalls.
    if (listOP.outCount() >= kMaxBalls) {
        const std::vector<engine::GameObject*> out = listOP.takenCopies();
        if (!out.empty()) AddOP(out.front());
    }
    engine::GameObject* ball = ReturnOP(shot.from);
    if (auto* body = ball->getComponent<engine::Rigidbody>()) gameplay::launch(*body, shot);
    ++shots;
    if (engine::AudioSource* source = audioSource.get(); source && clipFire) kit::playOneShot(*source, clipFire, 0.45f);
}

// Takes a ball out of the pool and places it; AddOP is the way back in.
engine::GameObject* MetalController::ReturnOP(engine::Vec3 position) { return listOP.take(position); }

void MetalController::AddOP(engine::GameObject* ball) { listOP.giveBack(ball); }

// Only the barrels are put back. Balls in flight and the shot and clang counts carry on.
void MetalController::OnReset() {
    for (auto& barrel : metalBarrels)
        if (MetalBarrel* b = barrel.get()) b->OnReset();
}

void MetalController::Clang(float impulse) {
    // One clang for every hard knock, however close together (the mixer's limiter keeps a
    // falling pile from clipping).
    ++clangs;
    if (engine::AudioSource* source = audioSource.get()) {
        source->pitch = random().floatInclusive(0.85f, 1.15f);
        // Loudness follows the knock between two limits: an impulse of 10 gives 0.25 and is raised
        // to 0.35, 20 gives 0.5, and 40 or more plays at full volume.
        kit::playOneShot(*source, clipCollision, std::clamp(impulse / 40.0f, 0.35f, 1.0f));
    }
    kit::vibrate(world());
}

int MetalController::toppledCount() const {
    int n = 0;
    for (const auto& barrel : metalBarrels)
        if (const MetalBarrel* b = barrel.get(); b && b->toppled()) ++n;
    return n;
}

void MetalController::dumpFields(nlohmann::json& fields) const {
    fields["m_speed"] = m_speed;
    fields["shots"] = shots;
    fields["clangs"] = clangs;
    fields["toppled"] = toppledCount();
    fields["ballsOut"] = listOP.outCount();
    fields["lastAim"] = {lastAim.x, lastAim.y, lastAim.z};
}

}  // namespace Game_32

/*
 * Throws a pooled ball along the ray of each tap and keeps the count of dominoes not yet struck. A
 * tap runs from update through Shoot to GetPool, and ballLife later shrinks the ball and returns
 * it with AddPool. Dominoes call back into Click for sound, and lower NumberDomino themselves
 * until OnReset fills it again. The pool is made in awake, so it exists before any shot.
 */
#include "toys/dominoes/DominoController.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/gameplay/throw_from_camera.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/tween/tween.h"
#include "kit/kit.h"
#include "toys/dominoes/Domino.h"

namespace Game_39 {

namespace gameplay = VelkKit::Base::GamePlay;

void DominoController::awake() { poolBullet = VelkKit::Base::DesignPattern::ListPool(pf_Bullet, {.parent = gameObject()}); }

void DominoController::start() { NumberDomino = static_cast<int>(_dominoList.size()); }

engine::GameObject* DominoController::GetPool() {
    const engine::Vec3 at = mainCamera ? mainCamera->transform().position() : engine::Vec3{};
    engine::GameObject* ball = poolBullet.take(at);
    // A ball returned by ballLife was shrunk to nothing, so its size must be restored on reuse.
    ball->transform().setLocalScale({1, 1, 1});
    return ball;
}

bool DominoController::AddPool(engine::GameObject* ball) { return poolBullet.giveBack(ball); }

void DominoController::OnReset() {
    for (const auto& domino : _dominoList)
        if (Domino* d = domino.get()) d->OnReset();
    NumberDomino = static_cast<int>(_dominoList.size());
    ++resets;
}

void DominoController::Shoot(engine::Vec2 screenPoint) {
    engine::Camera* camera = mainCamera.get();
    if (!camera) return;
    // Straight along the tap's ray: nothing is looked for (a tap on empty sky shoots too).
    gameplay::ThrowSettings settings;
    settings.layers = 0;
    settings.speed = speed;
    const gameplay::CameraThrow shot =
        gameplay::throwFromCamera(*camera, world().system<engine::Physics3D>(), screenPoint, settings);
    // Taking a ball back before asking for another keeps the number in flight from passing
    // kMaxBalls.
    if (poolBullet.outCount() >= kMaxBalls) {
        const std::vector<engine::GameObject*> out = poolBullet.takenCopies();
        if (!out.empty()) AddPool(out.front());
    }
    engine::GameObject* ball = GetPool();
    if (auto* body = ball->getComponent<engine::Rigidbody>()) {
        // From just in front of the lens, so the ball is seen leaving rather than clipped.
        body->setPosition(shot.ray.origin);
        gameplay::launch(*body, shot);
    }
    ++shots;
    // The shot number marks this use of the ball. If it is recalled and thrown again, say as shot
    // 9 after shot 3, the routine started for shot 3 finds 9 here and leaves the ball alone.
    shotOfBall_[ball] = shots;
    startRoutine(ballLife(ball->ref(), shots));
    if (audioSource && shootClip) kit::playOneShot(*audioSource, shootClip, 0.45f);
    kit::vibrate(world());
}

engine::Routine DominoController::ballLife(engine::Ref<engine::GameObject> ball, int shot) {
    co_await engine::Wait{kBallLife};
    engine::GameObject* b = ball.get();
    if (!b || !poolBullet.isOut(b) || shotOfBall_[b] != shot) co_return;
    // The callback holds a Ref rather than the raw pointer, so a ball destroyed while shrinking is
    // skipped.
    engine::tween::scaleTo(b, {0, 0, 0}, kShrinkSeconds).onComplete([this, ball] {
        if (engine::GameObject* done = ball.get()) AddPool(done);
    });
}

void DominoController::Click(const engine::Collision& collision, float impulse) {
    const engine::GameObject* other = collision.gameObject();
    const bool ball = other && poolBullet.owns(other);
    // A ball strike without its own clip falls back to the domino click.
    const engine::ClipPtr& clip = ball && ballClip ? ballClip : audioClip;
    // An impulse of 1 plays at 0.6; the clamp keeps faint contacts audible at 0.25 and stops
    // growing at 0.8, reached at an impulse of about 1.33.
    if (audioSource && clip) kit::playOneShot(*audioSource, clip, std::clamp(impulse * 0.6f, 0.25f, 0.8f));
    kit::vibrate(world());
}

void DominoController::update() {
    if (const auto tap = kit::scenePointerDown(world())) Shoot(tap->position);
}

void DominoController::dumpFields(nlohmann::json& fields) const {
    fields["NumberDomino"] = NumberDomino;
    fields["resets"] = resets;
    fields["shots"] = shots;
    fields["ballsOut"] = poolBullet.outCount();
    fields["ballsPooled"] = poolBullet.freeCount();
}

}  // namespace Game_39

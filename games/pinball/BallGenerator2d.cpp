/*
 * Lends balls from a pool and keeps each in one of two conditions: in play, with a dynamic body
 * and isAlive set, or parked at kParking, kinematic and not alive. SpawnBall and RecycleBall make
 * the two changes, and the pool's record of what is out decides whether a ball may come back.
 */
#include "games/pinball/BallGenerator2d.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/random_pick.h"
#include "engine/core/world.h"
#include "engine/physics2d/rigidbody2d.h"
#include "games/pinball/Ball2d.h"

namespace Game_49 {

BallGenerator2d* BallGenerator2d::Instance = nullptr;

void BallGenerator2d::awake() {
    Instance = this;
    pool_ = VelkKit::Base::DesignPattern::ListPool(ballTemplate, {.parent = gameObject()});
    pool_.prewarm(startCount);
}

void BallGenerator2d::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

Ball2d* BallGenerator2d::SpawnBall() {
    const engine::Vec2* spot = engine::pick(random(), spawnPoints);
    // A null pick falls back to the origin.
    const engine::Vec2 at = spot ? *spot : engine::Vec2{};
    engine::GameObject* o = pool_.take({at.x, at.y, 0});
    Ball2d* ball = o ? o->getComponent<Ball2d>() : nullptr;
    if (!ball) return nullptr;
    if (engine::Rigidbody2D* body = ball->rb.get()) body->setKinematic(false);
    ball->isAlive = true;
    return ball;
}

void BallGenerator2d::RecycleBall(Ball2d* ball) {
    // A null ball, or one the pool does not count as out, is ignored, so reporting the same ball
    // twice cannot return it twice.
    if (!ball || !pool_.isOut(ball->gameObject())) return;
    ball->isAlive = false;
    if (engine::Rigidbody2D* body = ball->rb.get()) body->setKinematic(true);
    ball->transform().setPosition(kParking);
    pool_.giveBack(ball->gameObject());
}

std::vector<Ball2d*> BallGenerator2d::ballsInGame() const {
    std::vector<Ball2d*> out;
    for (engine::GameObject* o : pool_.takenCopies())
        if (Ball2d* b = o->getComponent<Ball2d>()) out.push_back(b);
    return out;
}

void BallGenerator2d::dumpFields(nlohmann::json& fields) const {
    fields["ballFreeList"] = pool_.freeCount();
    fields["ballInGameList"] = pool_.outCount();
}

}  // namespace Game_49

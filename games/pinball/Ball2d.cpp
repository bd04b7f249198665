/*
 * Handles the trigger zones a ball enters while it is in play. The drain ends the game through
 * GameLogic2d and then hands the ball to BallGenerator2d; the recycle zone only hands it back.
 */
#include "games/pinball/Ball2d.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "games/pinball/BallGenerator2d.h"
#include "games/pinball/GameLogic2d.h"

namespace Game_49 {

void Ball2d::awake() {
    if (auto* body = gameObject()->getComponent<engine::Rigidbody2D>()) {
        rb = body->ref<engine::Rigidbody2D>();
        // Starts kinematic so a pooled ball stays where it is parked; SpawnBall makes it dynamic
        // when it enters play.
        body->setKinematic(true);
    }
    transform().setPosition(BallGenerator2d::kParking);
}

void Ball2d::onTriggerEnter2D(engine::Collider2D& other) {
    // RecycleBall clears isAlive, so a zone met after the ball has gone back neither ends a game
    // nor recycles it again.
    if (!isAlive) return;
    const std::string& tag = other.gameObject()->tag;
    if (tag == kTagDeadZone) {
        if (GameLogic2d::Instance) GameLogic2d::Instance->GameOver();
        // A drained ball left in play would end the next game when it next met the drain.
        if (BallGenerator2d::Instance) BallGenerator2d::Instance->RecycleBall(this);
    } else if (tag == kTagRecycleZone) {
        if (BallGenerator2d::Instance) BallGenerator2d::Instance->RecycleBall(this);
    }
}

void Ball2d::dumpFields(nlohmann::json& fields) const {
    fields["isAlive"] = isAlive;
    if (const engine::Rigidbody2D* body = rb.get()) {
        const engine::Vec2 v = body->velocity();
        fields["velocity"] = {v.x, v.y};
    }
}

}  // namespace Game_49

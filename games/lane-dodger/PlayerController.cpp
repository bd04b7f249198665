/*
 * Moves the player along the row, flips its direction on a tap, and ends the game when it loses
 * the ground or hits an obstacle. Each frame handles taps first, then the ground check, the
 * speed-up and the movement, so a new direction or a fall takes effect in the same frame. The
 * static gameOver tells the ground and obstacle code that play has ended, while touchDisable,
 * which CameraController also sets, blocks taps.
 */
#include "games/lane-dodger/PlayerController.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/particle_system.h"
#include "games/lane-dodger/CameraController.h"
#include "games/lane-dodger/CoinManager.h"
#include "games/lane-dodger/GroundManager.h"
#include "games/lane-dodger/SoundManager.h"
#include "kit/kit.h"

namespace Game_6 {

bool PlayerController::gameOver = false;

namespace {
// Takes a pointer to member so that callers can name a sound without first checking that a
// SoundManager exists.
void play(Sound SoundManager::*which) {
    if (SoundManager* s = SoundManager::Instance) s->PlaySound(s->*which);
}
}  // namespace

void PlayerController::start() {
    // Being static, the flag outlives this component and would still be true when a new game
    // starts.
    gameOver = false;
    dirTurn = 1;
    touchDisable = false;
}

void PlayerController::update() {
    GroundManager* ground = groundManager.get();
    const bool ready = ground && ground->finishMoveGround;
    for (const engine::Touch& t : kit::sceneTouches(world())) {
        if (t.phase != engine::TouchPhase::Began || !ready || touchDisable) continue;
        play(&SoundManager::click);
        // dirTurn starts at 1, so the first tap goes forward, the second back, and so on.
        dir = dirTurn > 0 ? engine::Vec3::forward() : engine::Vec3::back();
        dirTurn = -dirTurn;
        ++taps;
        break;  // one turn a frame, however many fingers land
    }
    // fall() sets this flag, so the ground check stops after the first miss and the fall begins
    // once.
    if (!isGameOverSoundPlay) {
        // The ray reaches 0.5 units down and tests groundLayers; a hidden tile has its collider
        // off, so it counts as a gap.
        const engine::RaycastHit hit =
            world().system<engine::Physics3D>().raycast(transform().position(), engine::Vec3::down(), 0.5f, groundLayers);
        if (!hit) fall();
    }
    if (!CameraController::isCameraRotateFinish && enableCheck) {
        movingSpeedOfPlayer += movingSpeedIncreaseOfPlayer;
        // One speed-up per turn: the 2 s pause outlasts a turn, which takes about 1 s at the
        // default rotateSpeed.
        enableCheck = false;
        after(2.0f, [this] { enableCheck = true; });
    }
    if (CameraController::isCameraRotateFinish)
        transform().setPosition(transform().position() + dir * (movingSpeedOfPlayer * time().deltaTime));
}

void PlayerController::fall() {
    if (!isGameOverSoundPlay) {
        play(&SoundManager::gameOver);
        isGameOverSoundPlay = true;
    }
    gameOver = true;
    touchDisable = true;
    if (auto* body = gameObject()->getComponent<engine::Rigidbody>()) body->setKinematic(false);
    movingSpeedOfPlayer = speedPlayerFalling;
    dir = engine::Vec3::down();
}

void PlayerController::onTriggerEnter(engine::Collider& other) {
    engine::GameObject* o = other.gameObject();
    if (o->tag == "Obstacle") {
        // Once the game is over, further obstacles must not change dir, or they would turn a
        // falling player sideways.
        if (gameOver) return;
        play(&SoundManager::playerHitObstacle);
        kit::vibrate(world());
        touchDisable = true;
        // isGameOverSoundPlay stays false here, so the ground check goes on: the player is carried
        // left, and when the ray finds no ground fall() plays the game-over sound and sends it
        // down.
        gameOver = true;
        dir = engine::Vec3::left();
    } else if (o->tag == "Item") {
        play(&SoundManager::hitItem);
        if (CoinManager::Instance) CoinManager::Instance->AddCoins(1);
        // The spark is optional: a prefab without a build function is skipped, and the coin is
        // still counted and removed.
        if (particle.build) {
            engine::GameObject* spark = world().instantiate(particle, o->transform().position(), engine::Quat::identity());
            if (auto* ps = spark->getComponent<engine::ParticleSystem>()) ps->play();
            world().destroy(spark, 0.5f);
        }
        world().destroy(o);
    }
}

void PlayerController::dumpFields(nlohmann::json& fields) const {
    fields["touchDisable"] = touchDisable;
    fields["gameOver"] = gameOver;
    fields["movingSpeedOfPlayer"] = movingSpeedOfPlayer;
    fields["dir"] = {dir.x, dir.y, dir.z};
    fields["dirTurn"] = dirTurn;
    fields["taps"] = taps;
}

}  // namespace Game_6

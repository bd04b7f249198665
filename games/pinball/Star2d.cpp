/*
 * Runs a star from its entry to its burst. The generator calls Spawn to pop it in; the first ball
 * to touch it brings a sound, one point, a camera shake and a timer. The timer hands the star to
 * StarGenerator2d::RecycleStar, which calls Reset. Reset leaves isCollected alone; the generator
 * clears it before the next Spawn.
 */
#include "games/pinball/Star2d.h"

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"
#include "games/pinball/Ball2d.h"
#include "games/pinball/GameCamera.h"
#include "games/pinball/GameLogic2d.h"
#include "games/pinball/MusicManager.h"
#include "games/pinball/StarGenerator2d.h"

namespace Game_49 {

void Star2d::awake() {
    transform().setPosition(StarGenerator2d::kParking);
    onMessage("Recycle", [this] { Recycle(); });
}

engine::Animator* Star2d::animator() const {
    engine::GameObject* s = starSprite.get();
    return s ? s->getComponent<engine::Animator>() : nullptr;
}

void Star2d::onTriggerEnter2D(engine::Collider2D& other) {
    // The flag stays true through the burst, so a ball that comes back in scores nothing more.
    if (isCollected || other.gameObject()->tag != kTagBall) return;
    if (MusicManager::Instance) MusicManager::Instance->PlayStarCollect();
    isCollected = true;
    if (engine::Animator* a = animator()) a->play("StarHit");
    if (GameLogic2d::Instance) GameLogic2d::Instance->AddScore(1);
    if (GameCamera::Instance) GameCamera::Instance->Shake(1, 1, 0.5f);
    cancelInvoke("Recycle");
    // The StarHit tracks last 0.4 seconds, so 0.5 lets the burst finish before the star is parked.
    invoke("Recycle", 0.5f);
}

void Star2d::Spawn() {
    if (engine::Animator* a = animator()) a->play("StarSpawn");
}

void Star2d::Recycle() {
    if (StarGenerator2d::Instance) StarGenerator2d::Instance->RecycleStar(this);
}

void Star2d::Reset() {
    if (engine::GameObject* s = starSprite.get()) s->transform().setLocalScale({1, 1, 1});
    if (engine::Animator* a = animator()) a->rebind();
}

void Star2d::dumpFields(nlohmann::json& fields) const { fields["isCollected"] = isCollected; }

}  // namespace Game_49

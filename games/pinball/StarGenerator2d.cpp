/*
 * Keeps a pool of stars and decides when one appears. SpawnStar starts a one-second timer,
 * SpawnAfterAPeriod then takes a star out at a random spot, and RecycleStar parks it, resets it
 * and gives it back. The pool is built in awake from starTemplate, so that field must be set
 * before awake runs.
 */
#include "games/pinball/StarGenerator2d.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/random_pick.h"
#include "engine/core/world.h"
#include "games/pinball/Star2d.h"

namespace Game_49 {

StarGenerator2d* StarGenerator2d::Instance = nullptr;

void StarGenerator2d::awake() {
    Instance = this;
    onMessage("SpawnAfterAPeriod", [this] { SpawnAfterAPeriod(); });
    pool_ = VelkKit::Base::DesignPattern::ListPool(starTemplate, {.parent = gameObject()});
    pool_.prewarm(startCount);
}

void StarGenerator2d::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void StarGenerator2d::SpawnStar() {
    // Cancelling first restarts the wait, so two quick calls still bring one star.
    cancelInvoke("SpawnAfterAPeriod");
    invoke("SpawnAfterAPeriod", 1.0f);
}

void StarGenerator2d::SpawnAfterAPeriod() {
    const engine::Vec2* spot = engine::pick(random(), spawnPoints);
    // With no spot to pick from, the star appears at the origin.
    const engine::Vec2 at = spot ? *spot : engine::Vec2{};
    engine::GameObject* o = pool_.take({at.x, at.y, 0});
    Star2d* star = o ? o->getComponent<Star2d>() : nullptr;
    if (!star) return;
    star->isCollected = false;
    star->Spawn();
}

void StarGenerator2d::RecycleStar(Star2d* star) {
    // A star hit just before game over can be given back by OnGameOver and then again by its own
    // timer; the isOut test drops the second call.
    if (!star || !pool_.isOut(star->gameObject())) return;
    star->transform().setPosition(kParking);
    star->Reset();
    pool_.giveBack(star->gameObject());
}

void StarGenerator2d::OnGameOver() {
    // A star still on its way would appear on the game-over screen and stay into the next
    // game beside that game's own first star.
    cancelInvoke("SpawnAfterAPeriod");
    for (Star2d* s : starsInGame()) RecycleStar(s);
}

std::vector<Star2d*> StarGenerator2d::starsInGame() const {
    std::vector<Star2d*> out;
    for (engine::GameObject* o : pool_.takenCopies())
        if (Star2d* s = o->getComponent<Star2d>()) out.push_back(s);
    return out;
}

void StarGenerator2d::dumpFields(nlohmann::json& fields) const {
    fields["starFreeList"] = pool_.freeCount();
    fields["starInGameList"] = pool_.outCount();
    fields["spawnPending"] = isInvoking("SpawnAfterAPeriod");
}

}  // namespace Game_49

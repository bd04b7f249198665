/*
 * Sends an enemy straight across the arena. start derives the course from the spawn position,
 * update follows it, and touching a check edge destroys the object.
 */
#include "games/arena-dodger/enemies.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"

namespace Game_5 {

void enemies::start() {
    speed = 2;
    const engine::Vec3 p = transform().position();
    // Enemies are spawned at 27 on one axis and at most 6 on the other, so one test at 26.5 tells
    // the sides apart: z 27 gives direction -1, back toward the middle.
    if (p.z >= 26.5f) fromside = 1, direction = -1;
    else if (p.z <= -26.5f) fromside = 1, direction = 1;
    else if (p.x >= 26.5f) fromside = 2, direction = -1;
    else fromside = 2, direction = 1;
    tumble_ = gameObject()->find("Look");
}

void enemies::update() {
    // The body turns on a child so that its course stays straight.
    if (tumble_) tumble_->transform().setLocalRotation(tumble_->transform().localRotation() * engine::Quat::euler({1, 1, -1}));
    const engine::Vec3 way = fromside == 1 ? engine::Vec3{0, 0, static_cast<float>(direction)}
                                           : engine::Vec3{static_cast<float>(direction), 0, 0};
    engine::Vec3 p = transform().position();
    // Height is pinned to 11, the character's own, so the two can meet.
    p.y = 11;
    transform().setPosition(p + way * (speed * time().deltaTime));
}

void enemies::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->name == "check") world().destroy(gameObject());
}

void enemies::dumpFields(nlohmann::json& fields) const {
    fields["speed"] = speed;
    fields["fromside"] = fromside;
    fields["direction"] = direction;
}

}  // namespace Game_5

/*
 * Advances the referenced object's turn once a frame and reports its current angle.
 */
#include "toys/snowball/SnowBallController.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace Game_47 {

// Without an object nothing happens. At 12 degrees per second, a frame of 0.05 seconds turns it by
// 0.6 degrees.
void SnowBallController::update() {
    if (engine::GameObject* snow = tranSnow.get())
        snow->transform().rotate({0, speedRotate * world().time.deltaTime, 0});
}

void SnowBallController::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["speedRotate"] = speedRotate;
    const engine::GameObject* snow = tranSnow.get();
    fields["angle"] = snow ? snow->transform().localEulerAngles().y : 0.0f;
}

}  // namespace Game_47

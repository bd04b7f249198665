/*
 * Flies the dot in a straight line and decides how the flight ends. SetPoint takes the start and
 * direction from the current clock, update moves the dot and tests for the view's edge and for
 * clocks, and land makes the clock it touched the current one, then scores and checks for a win.
 */
#include "games/clock-hop/Pont.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "games/clock-hop/ClockControl.h"
#include "games/clock-hop/GameManagerData.h"
#include "games/clock-hop/LevelControl.h"
#include "kit/kit.h"

namespace Game_9 {

void Pont::onEnable() { kit::arcade::playEffect(gameData().pointClip); }

void Pont::SetPoint() {
    ClockControl* clock = currenClock.get();
    if (!clock) return;
    transform().setPosition(clock->transform().position());
    _axis = clock->handUp();
    beforClock = clock->transform().position();
    // An inactive clock is skipped in update; left active, it would catch the dot again at the
    // start of the flight.
    clock->gameObject()->setActive(false);
}

void Pont::update() {
    transform().setPosition(transform().position() + _axis * (speed * time().deltaTime));
    const engine::Vec3 p = transform().position();
    const engine::Camera* camera = engine::Camera::main(world());
    // Without a main camera the view is taken as 6 by 3.375 units from the centre.
    const float halfHeight = camera ? camera->orthographicSize : 6.0f;
    const float halfWidth = halfHeight * (camera ? camera->aspect() : 9.0f / 16.0f);
    LevelControl* level = control.get();
    // The dot's centre is what counts, so half of it is already outside when the level is lost.
    if (std::fabs(p.x) > halfWidth || std::fabs(p.y) > halfHeight) {
        gameObject()->setActive(false);
        if (level) level->LoadGameOver();
        return;
    }
    if (!level) return;
    engine::GameObject* holder = level->gameObject();
    for (int i = 0; i < holder->childCount(); ++i) {
        engine::GameObject* child = holder->child(i);
        if (!child->activeInHierarchy()) continue;
        ClockControl* clock = child->getComponent<ClockControl>();
        // The two circles overlap. The first such child in order takes the dot, and the return
        // keeps it to one landing per update.
        if (clock && (clock->transform().position() - p).length() < clock->triggerRadius() + radius) {
            land(*clock);
            return;
        }
    }
}

void Pont::land(ClockControl& clock) {
    kit::arcade::playEffect(gameData().clockClip);
    kit::vibrate(world());
    currenClock = clock.ref<ClockControl>();
    LevelControl* level = control.get();
    if (level) level->currenClock = clock.ref<ClockControl>();
    clock.StartClock();
    gameObject()->setActive(false);
    if (!level) return;
    level->AddScore(1);
    level->CountClock -= 1;
    // At a count of 1 no further hop is left, so a count that starts at 3 is won on the second
    // landing. Survival has no such end.
    if (level->CountClock < 2 && !level->suvival) level->LoadWinGame();
}

void Pont::dumpFields(nlohmann::json& fields) const {
    fields["_axis"] = {_axis.x, _axis.y};
    fields["position"] = {transform().position().x, transform().position().y};
}

}  // namespace Game_9

/*
 * Turns one clock's hand and switches the clock between its waiting and its current look. The
 * angle is kept as a number and written to the hand after each change, while _speed carries both
 * pace and direction. Restart prepares a clock for a level and RandomSuvival for survival; both
 * leave it waiting, so StartClock has to come after them to make a clock current.
 */
#include "games/clock-hop/ClockControl.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "games/clock-hop/GameManagerData.h"
#include "games/clock-hop/LevelMaker.h"

namespace Game_9 {

void ClockControl::update() {
    if (_speed != 0) {
        // fmod keeps the sign, so the angle stays between -360 and 360 whichever way the hand
        // turns and however long it runs.
        angle = std::fmod(angle + _speed * time().deltaTime, 360.0f);
        setHand();
    }
    if (pop_ > 0) {
        pop_ = std::max(0.0f, pop_ - time().deltaTime);
        // Half a sine wave: the scale rises from 1 to 1.16 halfway through and is back at 1 when
        // pop_ reaches 0.
        const float k = 1.0f + 0.16f * std::sin(3.14159265f * (1.0f - pop_ / kPopSeconds));
        if (engine::GameObject* b = clockData.body.get()) b->transform().setLocalScale({k, k, 1});
    }
}

void ClockControl::setHand() {
    if (engine::SpriteRenderer* hand = clockData.kim.get()) hand->transform().setLocalEulerAngles({0, 0, angle});
}

void ClockControl::RandomAngle() {
    angle = static_cast<float>(random().intInclusive(0, 359));
    const float sign = random().value() - 0.5f < 0 ? -1.0f : 1.0f;
    // With the default fields this is 4 * 15 to 4 * 30, so 60 to 120 degrees a second either way.
    _speed = speed * sign * random().floatInclusive(randomSpeed.x, randomSpeed.y);
    setHand();
}

void ClockControl::RandomScale() {
    const float k = random().floatInclusive(randomScale.x, randomScale.y);
    // Scales from scaleBegin rather than the present scale, so repeated calls do not compound.
    transform().setLocalScale({k * scaleBegin.x, k * scaleBegin.y, scaleBegin.z});
}

void ClockControl::Restart() {
    RandomAngle();
    DeActiveLock(gameData().background(gameData().currenLevel));
}

void ClockControl::DeActiveLock(engine::Color background) {
    current = false;
    if (engine::SpriteRenderer* hand = clockData.kim.get()) {
        hand->sprite = clockData.spriteTarget[0];
        hand->color = background;
    }
    if (engine::SpriteRenderer* face = clockData.clock.get()) face->color = gameData().Clock;
    if (engine::SpriteRenderer* ring = clockData.intClock.get()) {
        ring->color = background;
        ring->gameObject()->setActive(false);
    }
    if (engine::SpriteRenderer* c = clockData.center.get()) c->color = background;
}

void ClockControl::StartClock() {
    current = true;
    pop_ = kPopSeconds;
    const engine::Color on = gameData().Clock;
    if (engine::SpriteRenderer* hand = clockData.kim.get()) {
        hand->sprite = clockData.spriteTarget[1];
        hand->color = on;
    }
    if (engine::SpriteRenderer* ring = clockData.intClock.get()) {
        ring->gameObject()->setActive(true);
        ring->color = on;
    }
    if (engine::SpriteRenderer* face = clockData.clock.get()) face->color = gameData().ActiveClock;
    if (engine::SpriteRenderer* c = clockData.center.get()) c->color = on;
}

void ClockControl::RandomSuvival(float deltaCenter, engine::Color background) {
    const float r = random().floatInclusive(-deltaCenter, deltaCenter);
    // Shifts from where the clock stands, by the same amount in x and y, so the caller must place
    // it first.
    transform().setPosition(transform().position() + engine::Vec3{r, r, 0});
    RandomScale();
    RandomAngle();
    DeActiveLock(background);
}

// Only deactivates, so the clock remains a child of the level and can be used again.
void ClockControl::DestroyClock() { gameObject()->setActive(false); }

engine::Vec3 ClockControl::handUp() const {
    if (const engine::SpriteRenderer* hand = clockData.kim.get()) return hand->transform().up();
    // Without a hand the direction comes from the stored angle: 90 degrees gives (-1, 0).
    const float a = angle * 3.14159265f / 180.0f;
    // A positive turn about z takes +y toward -x.
    return {-std::sin(a), std::cos(a), 0};
}

float ClockControl::triggerRadius() const { return kClockRadius * std::fabs(transform().lossyScale().x); }

void ClockControl::dumpFields(nlohmann::json& fields) const {
    fields["angle"] = angle;
    fields["_speed"] = _speed;
    fields["current"] = current;
}

}  // namespace Game_9

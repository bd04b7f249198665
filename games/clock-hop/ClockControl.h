#pragma once
// One clock: its hand turns steadily, either way at its own speed; the current clock (the
// one the dot sits on) shows its inner ring and an arrow for a hand.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace Game_9 {

struct ColorClockData {
    engine::Ref<engine::SpriteRenderer> clock, kim, intClock, center;
    engine::SpritePtr spriteTarget[2];  // the hand of a waiting clock, of the current one
    engine::Ref<engine::GameObject> body;  // what the landing pop scales
};

class ClockControl : public engine::Component {
public:
    static constexpr float kPopSeconds = 0.18f;

    float speed = 4;
    ColorClockData clockData;
    engine::Vec2 randomSpeed{15, 30};
    engine::Vec2 randomScale{0.8f, 0.95f};
    engine::Vec3 scaleBegin{0.62f, 0.62f, 1};
    float _speed = 0;  // degrees a second, signed
    float angle = 0;   // the hand's z angle
    bool current = false;

    void update() override;

    void RandomAngle();
    void RandomScale();
    // A fresh waiting clock of the current level.
    void Restart();
    void StartClock();
    void RandomSuvival(float deltaCenter, engine::Color background);
    void DestroyClock();
    void DeActiveLock(engine::Color background);

    // Where the hand points, the way a launched dot flies.
    engine::Vec3 handUp() const;
    // The face's radius in the world (its trigger).
    float triggerRadius() const;

    void dumpFields(nlohmann::json& fields) const override;

private:
    void setHand();
    float pop_ = 0;
};

}  // namespace Game_9

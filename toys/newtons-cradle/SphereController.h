#pragma once
// The cradle: a finger grabs a ball and drags it along its arc; let go, it swings back and
// the knock runs through the row. The physics engine swings the balls on their hinges,
// but the knocks between balls are this controller's: a solver that resolves touching
// balls together smears the momentum over the row, and a real cradle passes it on from
// ball to ball, so one ball in sends one ball out.
#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "base/design_pattern/scene_singleton.h"
#include "base/gameplay/drag_body.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/line_renderer.h"

namespace Game_45 {

class SphereController : public VelkKit::Base::DesignPattern::SceneSingleton<SphereController> {
public:
    struct SphereNewton {
        engine::Ref<engine::LineRenderer> lineRenderer;  // point 0 at the anchor, 1 at the ball
        engine::Ref<engine::GameObject> tranSphere;
    };
    // A ball of the row, left to right, with the point it hangs from.
    struct Hanging {
        engine::Ref<engine::Rigidbody> body;
        engine::Vec3 pivot;
    };

    engine::Ref<engine::AudioSource> audioSource;
    engine::ClipPtr audioBall;
    float rangeCheck = 50;
    uint32_t layerCheck = 0;
    std::vector<SphereNewton> sphereNewtons;
    std::vector<Hanging> balls;
    float ballRadius = 0.375f;
    float stringLength = 2;
    float reachX = 2;    // how far out a finger can take a ball
    float reachTop = 1;  // and how high
    engine::Ref<engine::Rigidbody> rigid;  // the ball held
    engine::Ref<VelkKit::Base::GamePlay::BodyDrag> drag;
    int clicks = 0;
    float lastClickSpeed = 0;

    // A knock at `relativeSpeed`: a click when it is harder than a touch.
    void Click(float relativeSpeed);

    void update() override;
    void fixedUpdate() override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    void grab(engine::Vec2 screen);
    // Passes momentum between touching balls for the coming step; returns the hardest knock.
    float knock();
    int finger_ = -1;
};

}  // namespace Game_45

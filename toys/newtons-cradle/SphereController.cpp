#include "toys/newtons-cradle/SphereController.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "kit/kit.h"

namespace Game_45 {

namespace gameplay = VelkKit::Base::GamePlay;
using engine::Vec3;

namespace {
constexpr float kClickSpeed = 2;        // a softer knock is silent
constexpr float kTouchSlack = 0.004f;   // balls this close count as touching
}  // namespace

void SphereController::Click(float relativeSpeed) {
    if (relativeSpeed <= kClickSpeed) return;
    ++clicks;
    lastClickSpeed = relativeSpeed;
    if (audioSource && audioBall)
        kit::playOneShot(*audioSource, audioBall, std::clamp(relativeSpeed / 5.0f, 0.3f, 1.0f));
}

void SphereController::grab(engine::Vec2 screen) {
    const engine::Camera* camera = engine::Camera::main(world());
    gameplay::BodyDrag* d = drag.get();
    if (!camera || !d) return;
    const engine::RaycastHit hit = world().system<engine::Physics3D>().raycast(camera->screenPointToRay(screen), rangeCheck, layerCheck);
    engine::Rigidbody* body = hit ? hit.rigidbody.get() : nullptr;
    if (!body) return;
    const auto ball = std::find_if(balls.begin(), balls.end(), [&](const Hanging& b) { return b.body.get() == body; });
    if (ball == balls.end()) return;
    rigid = body->ref<engine::Rigidbody>();
    // Dragged in the plane the balls swing in, along the arc of its strings.
    d->grab(*body, hit.point, {body->position(), {0, 0, -1}});
    d->tetherTo(ball->pivot, stringLength);
    // A soft tick of steel under the finger.
    if (audioSource && audioBall) kit::playOneShot(*audioSource, audioBall, 0.2f);
}

void SphereController::update() {
    for (const SphereNewton& s : sphereNewtons) {
        engine::LineRenderer* line = s.lineRenderer.get();
        if (line && s.tranSphere && line->points.size() >= 2) line->points[1] = s.tranSphere->transform().position();
    }
    for (const engine::Touch& touch : kit::sceneFingers(world())) {
        if (touch.phase == engine::TouchPhase::Began && finger_ < 0) {
            finger_ = touch.fingerId;
            if (!rigid) grab(touch.position);
            continue;
        }
        if (touch.fingerId != finger_) continue;
        gameplay::BodyDrag* d = drag.get();
        if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
            finger_ = -1;
            rigid = {};
            if (d) d->release();
        } else if (rigid && d) {
            const engine::Camera* camera = engine::Camera::main(world());
            const auto p = camera ? gameplay::pointOnPlane(*camera, touch.position, d->plane()) : std::nullopt;
            // Kept inside the frame and under the bars, so a ball never swings through a leg.
            if (p) d->setTarget({std::clamp(p->x, -reachX, reachX), std::min(p->y, reachTop), p->z});
        }
    }
}

float SphereController::knock() {
    const float dt = time().fixedDeltaTime;
    const float touching = 2.0f * ballRadius + kTouchSlack;
    float hardest = 0;
    // Each pass hands the momentum on by one ball at least; a row of n settles in n passes.
    const int passes = static_cast<int>(balls.size() * balls.size()) + 1;
    for (int pass = 0; pass < passes; ++pass) {
        bool passedOn = false;
        for (size_t i = 0; i + 1 < balls.size(); ++i) {
            engine::Rigidbody* a = balls[i].body.get();
            engine::Rigidbody* b = balls[i + 1].body.get();
            if (!a || !b) continue;
            const Vec3 between = b->position() - a->position();
            const float distance = between.length();
            const Vec3 n = between.normalized();
            if (n.length() == 0) continue;
            const Vec3 va = a->velocity(), vb = b->velocity();
            const float approach = Vec3::dot(va - vb, n);
            if (approach <= 1e-4f) continue;
            // Touching now, or within half of the coming step.
            if (distance - approach * dt * 0.5f > touching) continue;
            const float na = Vec3::dot(va, n), nb = Vec3::dot(vb, n);
            // Equal steel balls meeting head on trade their speeds along the line between
            // them; a held ball is the finger's and keeps its own.
            const bool aHeld = a == rigid.get(), bHeld = b == rigid.get();
            if (!aHeld) a->setVelocity(va + n * ((bHeld ? 2.0f * nb - na : nb) - na));
            if (!bHeld) b->setVelocity(vb + n * ((aHeld ? 2.0f * na - nb : na) - nb));
            hardest = std::max(hardest, approach);
            passedOn = true;
        }
        if (!passedOn) break;
    }
    return hardest;
}

void SphereController::fixedUpdate() {
    // One click a step, however many balls the knock ran through.
    Click(knock());
}

void SphereController::dumpFields(nlohmann::json& fields) const {
    fields["holding"] = static_cast<bool>(rigid);
    fields["clicks"] = clicks;
    nlohmann::json xs = nlohmann::json::array();
    for (const Hanging& b : balls)
        if (const engine::Rigidbody* body = b.body.get()) xs.push_back(body->position().x);
    fields["ballX"] = xs;
}

}  // namespace Game_45

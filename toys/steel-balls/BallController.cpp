/*
 * Keeps the balls inside walls fitted to the window and turns tilt and touch into motion. Each
 * frame, update() refits the walls if the screen size changed and reads the fingers; each physics
 * step, fixedUpdate() acts on the result, pushing the free balls by the tilt and steering the held
 * one. nowObjectMove and previousPos carry a grab from the frame to the step. Balls report their
 * knocks back through OnCollisionEffect().
 */
#include "toys/steel-balls/BallController.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "kit/kit.h"
#include "toys/steel-balls/Ball.h"

namespace Game_15 {

namespace gameplay = VelkKit::Base::GamePlay;
using engine::Vec2;
using engine::Vec3;

void BallController::start() { FitWalls(); }

void BallController::FitWalls() {
    const engine::Camera* camera = _mainCamera.get();
    // Leaving here keeps fittedFor_ unchanged, so update() tries again on later frames while the
    // sizes differ.
    if (!camera) return;
    const engine::Rect area = kit::areaBelowBar(world());
    const engine::Rect column = world().playArea();
    // The area counts y downward and the camera upward, hence h - y: with h = 960 and an area from
    // 100 to 960, the low corner is taken at 0 and the high one at 860.
    const float h = static_cast<float>(world().screen.height);
    // Window pixels (top-left origin) to world: the tray below the bar, inside the column.
    const Vec3 lo = camera->screenToWorldPoint({column.x, h - area.yMax(), 0});
    const Vec3 hi = camera->screenToWorldPoint({column.xMax(), h - area.y, 0});
    trayRect = engine::Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
    // Each wall's centre sits half a thickness outside the edge, so its inner face lies on the
    // edge itself.
    const float t = wallThickness * 0.5f;
    const Vec2 c = trayRect.center();
    auto place = [&](const engine::Ref<engine::GameObject>& wall, Vec2 at, Vec2 size) {
        engine::GameObject* o = wall.get();
        if (!o) return;
        o->transform().setPosition({at.x, at.y, 0});
        if (auto* box = o->getComponent<engine::BoxCollider2D>()) box->setSize(size);
    };
    // The walls reach a full thickness past both ends, which closes the corners: with thickness 2,
    // a tray 9 wide gets walls 13 long.
    const float w = trayRect.width + 4 * t, hgt = trayRect.height + 4 * t;
    place(_border.m_border_Left, {trayRect.x - t, c.y}, {wallThickness, hgt});
    place(_border.m_border_Right, {trayRect.xMax() + t, c.y}, {wallThickness, hgt});
    place(_border.m_border_Bot, {c.x, trayRect.y - t}, {w, wallThickness});
    place(_border.m_border_Top, {c.x, trayRect.yMax() + t}, {w, wallThickness});
    if (engine::GameObject* floor = trayFloor.get()) {
        floor->transform().setPosition({c.x, c.y, 1});
        floor->transform().setLocalScale({trayRect.width, trayRect.height, 1});
    }
    fittedFor_ = {static_cast<float>(world().screen.width), h};
    // A ball the new walls left outside comes back onto the tray.
    for (const engine::Ref<Ball>& b : _balls) {
        engine::Rigidbody2D* body = b ? b->_rigid.get() : nullptr;
        if (!body) continue;
        const Vec2 p = body->position();
        const float r = ballRadius;
        // std::clamp needs its low bound no greater than its high one. In a tray narrower than a
        // ball xMax - r would fall below x + r, so the max() makes both bounds equal.
        const Vec2 inside{std::clamp(p.x, trayRect.x + r, std::max(trayRect.x + r, trayRect.xMax() - r)),
                          std::clamp(p.y, trayRect.y + r, std::max(trayRect.y + r, trayRect.yMax() - r))};
        // Balls already inside are left alone, so a refit does not disturb them.
        if ((inside - p).length() > 1e-4f) body->setPosition(inside);
    }
}

void BallController::AddForce(Vec2 force) {
    for (const engine::Ref<Ball>& b : _balls)
        if (Ball* ball = b.get()) ball->AddFore(force);
}

void BallController::OnCollisionEffect(float relativeSpeed) {
    if (relativeSpeed <= clickSpeed) return;
    // Two balls meeting both report the knock: one clack a physics step.
    const int step = static_cast<int>(std::lround(time().fixedTime / time().fixedDeltaTime));
    // The step's index is rounded because the quotient of two times can land just beside a whole
    // number. lastClickStep_ is shared by all the balls, so separate knocks in one step also make
    // one clack.
    if (step == lastClickStep_) return;
    lastClickStep_ = step;
    ++clicks;
    // The volume grows with the knock: speed 8 gives 0.5, and from 12.8 up it stays at 0.8. The
    // count above rises even when there is no source or clip.
    if (audioSource && audioClip) kit::playOneShot(*audioSource, audioClip, std::clamp(relativeSpeed / 16.0f, 0.3f, 0.8f));
}

Vec3 BallController::fingerPoint(Vec2 screen) const {
    const engine::Camera* camera = _mainCamera.get();
    if (!camera) return {};
    const Vec3 p = camera->screenToWorldPoint({screen.x, screen.y, 0});
    return {p.x, p.y, 0};
}

void BallController::UserInput() {
    for (const engine::Touch& touch : kit::sceneFingers(world())) {
        if (touch.phase == engine::TouchPhase::Began) {
            // One finger owns the tray at a time; others that land meanwhile are ignored.
            if (finger_ >= 0) continue;
            finger_ = touch.fingerId;
            const Vec3 p = fingerPoint(touch.position);
            // Only a ball can be taken: a wall or anything else without a body stays put.
            engine::Collider2D* hit = world().system<engine::Physics2D>().overlapPoint({p.x, p.y});
            Ball* ball = hit ? hit->gameObject()->getComponent<Ball>() : nullptr;
            // The finger is already recorded, so one that lands on bare floor owns the tray until
            // it lifts, and sliding it onto a ball does not pick the ball up.
            if (!ball || !ball->_rigid) continue;
            nowObjectMove = ball->gameObject()->ref();
            previousPos = p;
            flick_.reset(p, time().time);
            if (audioSource && audioClip) kit::playOneShot(*audioSource, audioClip, 0.12f);
            continue;
        }
        if (touch.fingerId != finger_) continue;
        const Vec3 p = fingerPoint(touch.position);
        if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
            // Ownership and the grab are cleared before the check on held, so the tray is free
            // again even if nothing was held or the ball is gone.
            finger_ = -1;
            engine::GameObject* held = nowObjectMove.get();
            nowObjectMove = {};
            if (!held) continue;
            // The release point goes in before the velocity is read, so the flick includes the
            // last movement.
            flick_.add(p, time().time);
            // The finger's speed on the tray, in world units a second.
            const Vec3 v = flick_.velocity();
            lastFlick = {v.x, v.y};
            const float speed = lastFlick.length();
            // Scaling the whole vector keeps its direction: at twice maxSpeed both parts are
            // halved.
            if (speed > follow.maxSpeed) lastFlick = lastFlick * (follow.maxSpeed / speed);
            if (auto* body = held->getComponent<engine::Rigidbody2D>()) body->setVelocity(lastFlick);
            continue;
        }
        // Only the target is stored here; fixedUpdate() moves the ball toward it.
        previousPos = p;
        flick_.add(p, time().time);
    }
}

void BallController::update() {
    const Vec2 screen{static_cast<float>(world().screen.width), static_cast<float>(world().screen.height)};
    if (screen.x != fittedFor_.x || screen.y != fittedFor_.y) FitWalls();
    UserInput();
}

void BallController::fixedUpdate() {
    // Pushed every physics step, so a tilt rolls the balls the same at any frame rate.
    _accelerometer = world().system<engine::Input>().acceleration() * _speed;
    // The held ball is left out of the tilt, as its velocity is overwritten below.
    engine::GameObject* held = nowObjectMove.get();
    for (const engine::Ref<Ball>& b : _balls)
        if (Ball* ball = b.get(); ball && ball->gameObject() != held) ball->AddFore({_accelerometer.x, _accelerometer.y});
    // A held ball goes where the finger is, through the step, so it still knocks the others.
    if (auto* body = held ? held->getComponent<engine::Rigidbody2D>() : nullptr) {
        const Vec3 v = gameplay::dragVelocity({body->position().x, body->position().y, 0}, previousPos,
                                              time().fixedDeltaTime, follow);
        body->setVelocity({v.x, v.y});
        body->setAngularVelocity(0);
    }
}

void BallController::dumpFields(nlohmann::json& fields) const {
    fields["holding"] = static_cast<bool>(nowObjectMove);
    fields["_accelerometer"] = {_accelerometer.x, _accelerometer.y, _accelerometer.z};
    fields["clicks"] = clicks;
    fields["lastFlick"] = {lastFlick.x, lastFlick.y};
}

}  // namespace Game_15

/*
 * Runs the table: a finger's drag on the white ball becomes a force, and what the balls report
 * becomes sounds, a count of balls left and a rerack. update() carries out a due rerack, then
 * reads the fingers through UserInput(), while Ball and WhiteBall call in from their physics
 * callbacks. finger_ holds the finger that owns the drag, resetAt_ the time of a waiting rerack
 * and lastClickStep_ the last physics step that clicked; -1 in each means none.
 */
#include "toys/billiards/SnookerController.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "base/gameplay/drag_body.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "kit/kit.h"
#include "toys/billiards/Ball.h"
#include "toys/billiards/WhiteBall.h"

namespace Game_23 {

namespace gameplay = VelkKit::Base::GamePlay;
using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kReferenceHeight = 960.0f;
constexpr double kRerackSeconds = 2.0;
}  // namespace

// OnReset() sends the balls to the _defaultPos they store in awake(), so it must not run before
// that.
void SnookerController::start() { OnReset(); }

void SnookerController::SetNumberTotal(int value) {
    numberTotal = value;
    // The resetAt_ < 0 test keeps a waiting rerack at its first time: a last ball down at 10 s
    // books 12 s, and another call at zero does not push it back.
    if (numberTotal <= 0 && resetAt_ < 0) resetAt_ = time().time + kRerackSeconds;
}

void SnookerController::OnReset() {
    isClickWhiteBall = false;
    // A finger still down loses the drag here and has to lift and press again to aim.
    finger_ = -1;
    // Left set, the time would stay in the past and update() would rack again every frame.
    resetAt_ = -1;
    hideLines();
    if (WhiteBall* white = _whiteBall.get()) white->OnReset();
    // Set directly, not through SetNumberTotal(), so a table with no balls books no rerack.
    numberTotal = static_cast<int>(_balls.size());
    for (const engine::Ref<Ball>& b : _balls)
        if (Ball* ball = b.get()) ball->OnReset();
}

void SnookerController::BallPocketed() {
    if (audioBallFallHole && _audioSource) kit::playOneShot(*_audioSource, audioBallFallHole);
    SetNumberTotal(numberTotal - 1);
}

void SnookerController::WhiteBallPocketed() {
    // The white ball is not part of _balls, so numberTotal stays as it is.
    if (audioBallFallHole && _audioSource) kit::playOneShot(*_audioSource, audioBallFallHole, 0.8f);
}

void SnookerController::BallClick(float speed) {
    // One click a physics step: two balls meeting both report the same knock.
    const int step = static_cast<int>(std::lround(time().fixedTime / time().fixedDeltaTime));
    if (step == lastClickStep_ || audioBillart.empty()) return;
    lastClickStep_ = step;
    ++clicks;
    const int pick = random().intExclusive(0, static_cast<int>(audioBillart.size()));
    // Volume follows speed: 3 plays at 0.5, 6 and above at full, and 1.2 works out at 0.2 but is
    // raised to 0.25.
    if (_audioSource) kit::playOneShot(*_audioSource, audioBillart[static_cast<size_t>(pick)], std::clamp(speed / 6.0f, 0.25f, 1.0f));
}

Vec3 SnookerController::FreeSpotNear(Vec3 wanted, const engine::Rigidbody* self) {
    auto& physics = world().system<engine::Physics3D>();
    auto free = [&](Vec3 p) {
        // The whole ball has to fit inside the cushions: with a half width of 1.9 and a radius of
        // 0.12, its centre may go out to 1.78.
        if (std::fabs(p.x) > playHalfSize.x - ballRadius || std::fabs(p.z) > playHalfSize.y - ballRadius) return false;
        // The sphere is 5% larger than the ball, so it dips below the cloth a ball rests on;
        // ballLayers must therefore leave the cloth out.
        for (engine::Collider* c : physics.overlapSphere(p, ballRadius * 1.05f, ballLayers)) {
            const engine::Rigidbody* body = c->gameObject()->getComponent<engine::Rigidbody>();
            if (body != self && !c->isTrigger()) return false;
        }
        return true;
    };
    // Rings of growing size around the wanted spot, the first free point wins.
    for (int ring = 0; ring <= 24; ++ring) {
        // Eight more points on each ring keep neighbours about 0.79 of a ball radius apart at any
        // distance: ring 2 has 16 points, two radii out.
        const int points = ring == 0 ? 1 : 8 * ring;
        for (int i = 0; i < points; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(points);
            const float r = static_cast<float>(ring) * ballRadius;
            const Vec3 p{wanted.x + std::cos(a) * r, tableY, wanted.z + std::sin(a) * r};
            if (free(p)) return p;
        }
    }
    return wanted;
}

// The result points from the finger to the ball, so pulling back gives the direction of the shot.
Vec2 SnookerController::pullFrom(Vec2 pointer) const {
    const engine::Camera* camera = _mainCamera.get();
    const WhiteBall* white = _whiteBall.get();
    if (!camera || !white) return {};
    const Vec2 ball = camera->worldToScreenPoint(white->transform().position()).xy();
    // A 1920-pixel-tall screen gives 0.5, so a 400-pixel drag counts as 200. The fallback of 1
    // avoids dividing by a height of zero.
    const float scale = world().screen.height > 0 ? kReferenceHeight / static_cast<float>(world().screen.height) : 1.0f;
    return (ball - pointer) * scale;
}

bool SnookerController::pressedOnWhiteBall(Vec2 pointer) {
    const engine::Camera* camera = _mainCamera.get();
    WhiteBall* white = _whiteBall.get();
    if (!camera || !white || !white->gameObject()->activeInHierarchy()) return false;
    const engine::RaycastHit hit =
        world().system<engine::Physics3D>().raycast(camera->screenPointToRay(pointer), _rangeCheck, _layerCheck);
    if (hit && hit.gameObject() == white->gameObject()) return true;
    const auto onTable = gameplay::pointOnPlane(*camera, pointer, {{0, tableY, 0}, {0, 1, 0}});
    return onTable && (*onTable - white->transform().position()).length() <= grabRadius;
}

void SnookerController::hideLines() {
    if (WhiteBall* white = _whiteBall.get())
        if (engine::LineRenderer* line = white->_lineRenderer.get()) gameplay::hideAimLine(*line);
    if (engine::LineRenderer* guide = shotGuide.get()) gameplay::hideAimLine(*guide);
}

void SnookerController::UserInput() {
    WhiteBall* white = _whiteBall.get();
    const engine::Camera* camera = _mainCamera.get();
    if (!white || !camera) return;
    const gameplay::PullBackSettings pull{deadZone, _MaxSpeed};
    for (const engine::Touch& touch : kit::sceneFingers(world())) {
        if (touch.phase == engine::TouchPhase::Began) {
            if (finger_ >= 0) continue;
            // The first finger down takes the slot even when it misses the ball, and later ones
            // are ignored until it lifts.
            finger_ = touch.fingerId;
            if (pressedOnWhiteBall(touch.position)) {
                white->SetPreviousPos();
                isClickWhiteBall = true;
                if (audioBillart.size() > 0 && _audioSource) kit::playOneShot(*_audioSource, audioBillart[0], 0.15f);
            }
            continue;
        }
        if (touch.fingerId != finger_) continue;
        const Vec2 d = pullFrom(touch.position);
        const gameplay::PullBack shot = gameplay::pullBack({d.x, d.y, 0}, {}, pull);
        if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
            finger_ = -1;
            if (!isClickWhiteBall) continue;
            isClickWhiteBall = false;
            hideLines();
            if (touch.phase == engine::TouchPhase::Canceled || !shot.armed) continue;
            engine::Rigidbody* body = white->_rigid.get();
            if (!body) continue;
            // Screen right is the table's +x and screen up its +z.
            lastStrength = std::clamp(shot.pull, 0.0f, _MaxSpeed);
            // With _speed 0.34, a pull of 300 and a mass of 0.17 the acceleration is 600, which
            // over a step of 0.02 s gives 12 m/s.
            body->addForce(Vec3{shot.direction.x, 0, shot.direction.y} * (_speed * lastStrength), engine::ForceMode::Force);
            ++shots;
            if (audioCue && _audioSource) kit::playOneShot(*_audioSource, audioCue, 0.4f + 0.6f * shot.strength);
            continue;
        }
        if (!isClickWhiteBall || !shot.armed) continue;
        // The finger's point on the table, not on the camera's near plane.
        const auto finger = gameplay::pointOnPlane(*camera, touch.position, {{0, tableY, 0}, {0, 1, 0}});
        if (!finger) continue;
        const Vec3 ball = white->transform().position();
        if (engine::LineRenderer* line = white->_lineRenderer.get()) gameplay::showAimLine(*line, ball, *finger, shot);
        if (engine::LineRenderer* guide = shotGuide.get()) {
            const Vec3 ahead = Vec3{shot.direction.x, 0, shot.direction.y} * (0.6f + 2.4f * shot.strength);
            gameplay::showAimLine(*guide, ball, ball + ahead, shot);
        }
    }
}

void SnookerController::update() {
    // Rack before input: OnReset() clears the drag, so the other order would lose a press made on
    // this same frame.
    if (resetAt_ >= 0 && time().time >= resetAt_) OnReset();
    UserInput();
}

void SnookerController::dumpFields(nlohmann::json& fields) const {
    fields["numberTotal"] = numberTotal;
    fields["isClickWhiteBall"] = isClickWhiteBall;
    fields["shots"] = shots;
    fields["lastStrength"] = lastStrength;
    fields["clicks"] = clicks;
}

}  // namespace Game_23

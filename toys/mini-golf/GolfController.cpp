/*
 * Lets one finger at a time place a ball on the course, pull back from it and release to putt.
 * _nowBallSellect and finger_ hold the aiming state: while a ball is selected update runs
 * ControlBall, otherwise UserInput. Balls come from a pool through GetPool, and a putted ball
 * finds its own way back through AddPool. A holed ball calls OnComplete, which runs the handler
 * list where start has registered the scoring.
 */
#include "toys/mini-golf/GolfController.h"

#include <string>

#include <nlohmann/json.hpp>

#include "base/gameplay/drag_body.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics3d/rigidbody.h"
#include "kit/kit.h"
#include "toys/mini-golf/GolfBall.h"

namespace Game_35 {

namespace gameplay = VelkKit::Base::GamePlay;
using engine::Vec3;

void GolfController::awake() { list_PoolGolfs = VelkKit::Base::DesignPattern::ListPool(pf_GolfBall, {.parent = gameObject()}); }

void GolfController::start() {
    engine::Ref<GolfController> self = ref<GolfController>();
    // The handler keeps a Ref instead of this, so it does nothing if the controller is gone when
    // it is called.
    OnCompleteHandlers.push_back([self] {
        if (GolfController* c = self.get()) c->Func_OnComplete();
    });
}

engine::GameObject* GolfController::GetPool(Vec3 at) {
    engine::GameObject* ball = list_PoolGolfs.take(at);
    // Gives the ball its link back: without it the ball could neither report a hole nor return
    // itself to the pool.
    if (GolfBall* golf = ball->getComponent<GolfBall>()) golf->controller = ref<GolfController>();
    return ball;
}

void GolfController::AddPool(engine::GameObject* obj) {
    if (!obj) return;
    // If the returned ball is the one being aimed, the aim ends with it. Otherwise update would go
    // on steering a pooled ball.
    if (_nowBallSellect.get() == obj) {
        _nowBallSellect = {};
        finger_ = -1;
    }
    list_PoolGolfs.giveBack(obj);
}

void GolfController::OnComplete() {
    for (const auto& handler : OnCompleteHandlers) handler();
}

void GolfController::Func_OnComplete() {
    ++numberGolf;
    if (engine::TextView* text = _txtNumber.get()) text->text = std::to_string(numberGolf);
    if (audioHole && _audioSource) kit::playOneShot(*_audioSource, audioHole);
    kit::vibrate(world());
}

void GolfController::UserInput() {
    const engine::Camera* camera = _mainCamera.get();
    if (!camera) return;
    for (const engine::Touch& touch : kit::sceneFingers(world())) {
        if (touch.phase != engine::TouchPhase::Began || finger_ >= 0) continue;
        const engine::RaycastHit hit =
            world().system<engine::Physics3D>().raycast(camera->screenPointToRay(touch.position), _rangeCheck, _layerCheck);
        if (!hit) continue;
        // The hit point lies on the surface, so the centre is raised by one radius to rest the
        // ball on flat ground.
        engine::GameObject* ball = GetPool(hit.point + Vec3{0, ballRadius, 0});
        _nowBallSellect = ball->ref();
        finger_ = touch.fingerId;
        // Cleared first, so that a ball without a line does not leave the previous ball's line in
        // use.
        lineRenderer = {};
        for (const auto& child : ball->children())
            if (auto* line = child->getComponent<engine::LineRenderer>()) lineRenderer = kit::refTo(line);
        if (audioDrop && _audioSource) kit::playOneShot(*_audioSource, audioDrop, 0.5f);
        return;
    }
}

void GolfController::ControlBall() {
    engine::GameObject* ball = _nowBallSellect.get();
    const engine::Camera* camera = _mainCamera.get();
    if (!ball || !camera) return;
    for (const engine::Touch& touch : kit::sceneFingers(world())) {
        if (touch.fingerId != finger_) continue;
        // Unlike the placing ray, this one is not given _rangeCheck or _layerCheck, so the pull is
        // not tied to the surfaces a ball may be placed on.
        const engine::RaycastHit hit = world().system<engine::Physics3D>().raycast(camera->screenPointToRay(touch.position));
        const Vec3 at = ball->transform().position();
        const bool released = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
        if (!released) {
            if (!hit) continue;  // the line keeps its last shape
            if (engine::LineRenderer* line = lineRenderer.get()) {
                // Taking the ball's height keeps the aim line level even where the finger passes
                // over higher or lower ground.
                const Vec3 p{hit.point.x, at.y, hit.point.z};
                // The limits given to pullBack shape the drawn line only; the putt below is worked
                // out from the distance itself.
                gameplay::showAimLine(*line, at, p, gameplay::pullBack(at, p, {0.05f, 3.0f}));
            }
            continue;
        }
        // The aim is closed before the outcome is decided, so each release leaves the controller
        // ready for a new ball. The local pointer still serves the lines below.
        finger_ = -1;
        _nowBallSellect = {};
        if (engine::LineRenderer* line = lineRenderer.get()) gameplay::hideAimLine(*line);
        // Nothing under the finger: no putt, and the ball, never hit, goes back unseen.
        if (!hit || touch.phase == engine::TouchPhase::Canceled) {
            list_PoolGolfs.giveBack(ball);
            continue;
        }
        // The ball goes away from the finger, harder the longer the pull. With the ball at x 0, z
        // 0 and a release at x 1, z -2, d is (-1, 0, 2), which is then multiplied by _speed.
        // Dropping y keeps the push level.
        Vec3 d = at - hit.point;
        d.y = 0;
        if (GolfBall* golf = ball->getComponent<GolfBall>()) golf->Action(d * _speed);
        ++putts;
        // Volume grows with the pull: a length of 1 plays at 0.6, and from 2.6 on it stays at
        // full.
        if (audioPutt && _audioSource) kit::playOneShot(*_audioSource, audioPutt, std::min(1.0f, 0.35f + 0.25f * d.length()));
    }
}

void GolfController::update() {
    // One or the other runs in a frame, so a ball placed by UserInput is first aimed in the next
    // update.
    if (_nowBallSellect)
        ControlBall();
    else
        UserInput();
}

void GolfController::dumpFields(nlohmann::json& fields) const {
    fields["numberGolf"] = numberGolf;
    fields["putts"] = putts;
    fields["aiming"] = static_cast<bool>(_nowBallSellect);
    fields["ballsOut"] = list_PoolGolfs.outCount();
}

}  // namespace Game_35

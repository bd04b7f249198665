/*
 * Turns a swipe into a throw of the one dart, which is reused. update follows a single finger from
 * press to lift and stores the swipe; OnDrag_Dart puts the dart back at its start, works out the
 * force and launches it. When the dart sticks, it calls Call with its label, which is shown as
 * words.
 */
#include "toys/darts/DartController.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/gameplay/throw_from_camera.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/math/quat.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "kit/kit.h"
#include "toys/darts/Dart.h"
#include "toys/darts/Dartboard.h"

namespace Game_24 {

namespace gameplay = VelkKit::Base::GamePlay;

namespace {
constexpr float kReferenceHeight = 960.0f;
}  // namespace

void DartController::start() {
    if (!rigid && dartTransform) rigid = kit::refTo(dartTransform->getComponent<engine::Rigidbody>());
}

float DartController::forceFor(float pixelsUp) const {
    // The sign is dropped, so a downward swipe throws as hard as an upward one of equal length,
    // and a very short one is raised to minForce.
    return std::clamp(speed * std::fabs(pixelsUp) * kReferenceFrameTime, minForce, maxForce);
}

void DartController::OnReset() {
    engine::Rigidbody* body = rigid.get();
    if (!body) return;
    // The dart was made kinematic when it stuck; it must be dynamic again before it can be
    // launched.
    body->setKinematic(false);
    body->setPosition(posStart);
    body->setRotation(engine::Quat::euler(eulerStart));
    body->setVelocity({});
    body->setAngularVelocity({});
    if (Dart* dart = body->gameObject()->getComponent<Dart>()) {
        // If this stayed set, the dart would ignore each trigger on the next throw.
        dart->stuck = false;
        dart->stuckIn.clear();
        dart->hitLabel.clear();
        dart->hitScore = 0;
    }
}

std::string DartController::callFor(const std::string& label) {
    // Leaves early on an empty label, as the checks below read its first character. "T20" becomes
    // "Treble 20", "D16" becomes "Double 16", while "Miss" passes through unchanged.
    if (label.empty()) return "";
    if (label == "Bull") return "Bullseye!";
    if (label == "25") return "Outer bull";
    if (label[0] == 'T') return "Treble " + label.substr(1);
    if (label[0] == 'D') return "Double " + label.substr(1);
    return label;
}

void DartController::Call(const std::string& label) {
    engine::TextView* text = textCall.get();
    if (!text) return;
    text->text = callFor(label);
    engine::GameObject* call = text->gameObject();
    // Stops a pop still running from the last call, so two tweens don't fight over the scale.
    engine::tween::cancel(call);
    call->transform().setLocalScale({0.6f, 0.6f, 1});
    engine::tween::scaleTo(call, {1, 1, 1}, 0.25f).setEase(engine::Ease::OutBack);
}

void DartController::OnDrag_Dart() {
    // While isFly is set, a downward swipe is ignored, but an upward one takes the dart back and
    // throws it again.
    if (isFly && rangeInput.y < 0) return;
    engine::Rigidbody* body = rigid.get();
    if (!body) return;
    OnReset();
    isFly = true;
    if (engine::TextView* text = textCall.get()) text->text.clear();
    // Makes force depend on the share of the screen swiped, not on raw pixels: 480 pixels on a
    // 1920-high screen count as 240. A height of zero falls back to 1.
    const float scale = world().screen.height > 0 ? kReferenceHeight / static_cast<float>(world().screen.height) : 1.0f;
    lastForce = forceFor(rangeInput.y * scale);
    // Thrown along the dart's own forward direction: the swipe sets how hard, so a harder
    // throw lands higher on the board and a softer one drops lower.
    const engine::Vec3 direction = engine::Quat::euler(eulerStart) * engine::Vec3::forward();
    gameplay::CameraThrow shot;
    shot.velocity = direction * lastForce;
    shot.spin = {};
    body->setRotation(engine::Quat::lookRotation(direction));
    gameplay::launch(*body, shot);
    ++throws;
    if (audioSource && audioThrow) kit::playOneShot(*audioSource, audioThrow);
}

void DartController::update() {
    const std::vector<engine::Touch> touches = kit::sceneTouches(world());
    // A finger that went onto the overlay is hidden from here on, its lift too: the press
    // is let go, or the next swipe would be measured from it.
    if (finger_ >= 0 && std::none_of(touches.begin(), touches.end(),
                                     [&](const engine::Touch& t) { return t.fingerId == finger_; }))
        finger_ = -1;
    for (const engine::Touch& touch : touches) {
        // The first finger down owns the swipe; others are ignored until it is released.
        if (touch.phase == engine::TouchPhase::Began && finger_ < 0) {
            finger_ = touch.fingerId;
            posInput = {touch.position.x, touch.position.y, 0};
        } else if (touch.fingerId == finger_ &&
                   (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled)) {
            finger_ = -1;
            // A cancelled touch frees the finger without throwing.
            if (touch.phase == engine::TouchPhase::Canceled) continue;
            rangeInput = {touch.position.x - posInput.x, touch.position.y - posInput.y, 0};
            OnDrag_Dart();
        }
    }
}

void DartController::dumpFields(nlohmann::json& fields) const {
    fields["isFly"] = isFly;
    // Raw screen pixels, whereas lastForce comes from the scaled swipe.
    fields["rangeInput"] = {rangeInput.x, rangeInput.y};
    fields["lastForce"] = lastForce;
    fields["throws"] = throws;
}

}  // namespace Game_24

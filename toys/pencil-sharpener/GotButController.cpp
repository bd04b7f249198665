/*
 * Turns one finger's circling into a running wheel angle and, from that, into ticks, cuts and the
 * holder's rotation. The press, drag and lift handlers share one CrankTracker, which must be
 * grabbed before a drag has any effect. A cut shortens the body and moves tip and holder to match;
 * the one that crosses the limit starts two chained tweens that swap the pencil. isShatter is true
 * while the pencil can be turned and cut, and false for the whole swap.
 */
#include "toys/pencil-sharpener/GotButController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "kit/kit.h"

namespace Game_48 {

void GotButController::update() {
    for (const engine::Touch& touch : kit::sceneTouches(world())) {
        // Only finger 0 cranks; a second finger neither moves the wheel nor ends the grip.
        if (touch.fingerId != 0) continue;
        switch (touch.phase) {
        case engine::TouchPhase::Began: OnPointerDown(touch.position); break;
        case engine::TouchPhase::Moved: OnDrag(touch.position); break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled: OnPointerUp(touch.position); break;
        case engine::TouchPhase::Stationary: break;
        }
    }
}

engine::GameObject* GotButController::holder() const {
    engine::GameObject* pencil = pencilTr.get();
    return pencil ? pencil->parent() : nullptr;
}

void GotButController::OnPointerDown(engine::Vec2 position) {
    wheelBeingHeld = true;
    engine::GameObject* pencil = pencilTr.get();
    engine::Camera* camera = mainCamera.get();
    // Taken once per grip, so the centre stays put under the finger while cutting shifts the
    // pencil's middle.
    if (pencil && camera) centerPoint = camera->worldToScreenPoint(middle()).xy();
    engine::logDebug("sharpener centre " + std::to_string(centerPoint.x) + ", " + std::to_string(centerPoint.y));
    crank_.grab(centerPoint, position);
    // Carries the turn reached so far into the new grip, so the pencil does not spring back to
    // zero.
    crank_.setAngle(wheelAngle);
    wheelPrevAngle = crank_.fingerAngle();
    sinceTick_ = 0;
}

void GotButController::OnDrag(engine::Vec2 position) {
    if (!crank_.held()) return;
    if (!isShatter) {
        // While the pencil is being replaced nothing turns; the crank still follows the
        // finger, so turning on afterwards does not jump the pencil round.
        crank_.track(position);
        wheelPrevAngle = crank_.fingerAngle();
        return;
    }
    const float step = crank_.follow(position);
    wheelPrevAngle = crank_.fingerAngle();
    if (!crank_.inDeadZone()) {
        wheelAngle = crank_.angle();
        // Right of the centre the crank only ticks. Steps of 20, 20 and 20 degrees make 60, past
        // 45, so the third one ticks and the sum restarts at 0, dropping the extra 15.
        if (position.x > centerPoint.x) {
            sinceTick_ += std::abs(step);
            if (sinceTick_ >= kTickDegrees) {
                sinceTick_ = 0;
                if (engine::AudioSource* source = audioSource.get()) kit::playOneShot(*source, audioTick);
            }
        } else {
            // One rasp at a time, the next as soon as the last has ended: heard at once,
            // and never piling up into a roar.
            if (time().time >= scrapeEnds_) {
                scrapeEnds_ = time().time + (audioScrape ? audioScrape->length() : 0.0);
                if (engine::AudioSource* source = audioSource.get()) kit::playOneShot(*source, audioScrape);
            }
            sharpen();
        }
    }
    if (engine::GameObject* h = holder()) h->transform().setLocalEulerAngles({0, -wheelAngle, 0});
}

void GotButController::OnPointerUp(engine::Vec2 position) {
    // The lift counts as a last drag, so it can still turn or cut. Release comes after it, since
    // OnDrag ignores a crank that is not held.
    OnDrag(position);
    crank_.release();
    wheelBeingHeld = false;
}

engine::Vec3 GotButController::middle() const {
    // The middle of what is left of the pencil: a finger circles the pencil it sees, and
    // a short one stands higher than a long one did.
    if (engine::GameObject* body = pencilScale.get())
        for (const auto& part : body->children())
            if (auto* look = part->getComponent<engine::MeshRenderer>()) return look->bounds().center;
    engine::GameObject* pencil = pencilTr.get();
    return pencil ? pencil->transform().position() : engine::Vec3{};
}

// Measured from the drawn bounds, so the current scale is included; 0 when there is nothing to
// measure.
float GotButController::bodyHeight() const {
    engine::GameObject* body = pencilScale.get();
    if (!body) return 0;
    float height = 0;
    for (const auto& part : body->children())
        if (auto* look = part->getComponent<engine::MeshRenderer>()) height = std::max(height, look->bounds().size().y);
    return height;
}

void GotButController::sharpen() {
    engine::GameObject* body = pencilScale.get();
    engine::GameObject* h = holder();
    if (!body || !h) return;
    ++sharpenings;
    if (engine::ParticleSystem* shavings = par.get()) shavings->play();
    const float h1 = bodyHeight();
    const engine::Vec3 scale = body->transform().localScale();
    // The cut is the frame's time in seconds: a frame of 0.02 takes the scale from 1 to 0.98. With
    // a length of 9 the holder then rises 0.18, just what the tip sinks within it, so the point
    // keeps its height.
    const float y = std::max(kMinScale, scale.y - time().deltaTime);
    body->transform().setLocalScale({1, y, 1});
    const float h2 = bodyHeight();
    h->transform().setPosition(h->transform().position() + engine::Vec3{0, h1 - h2, 0});
    if (engine::GameObject* tip = pencilTip.get()) {
        engine::Vec3 at = tip->transform().localPosition();
        at.y = body->transform().localPosition().y + pencilLength * y;
        tip->transform().setLocalPosition(at);
    }
    // kMinScale lies below kUsedUp, so a cut clamped after a long frame still finishes the pencil.
    if (y < kUsedUp) usedUp();
}

void GotButController::usedUp() {
    // Lowered first, so further drags cannot cut or count this pencil again during the swap.
    isShatter = false;
    ++number;
    if (engine::TextView* text = numberText.get()) text->text = std::to_string(number);
    if (engine::AudioSource* source = audioSource.get()) kit::playOneShot(*source, audioClip);
    engine::GameObject* h = holder();
    if (!h) return;
    engine::Ref<GotButController> self = ref<GotButController>();
    const engine::Vec3 at = h->transform().position();
    engine::tween::moveTo(h, {at.x, kHiddenY, at.z}, kMoveSeconds).onComplete([self, at] {
        GotButController* c = self.get();
        engine::GameObject* back = c ? c->holder() : nullptr;
        if (!back) return;
        // Out of sight now: the body gets its full length and the tip goes back on top before the
        // rise.
        if (engine::GameObject* body = c->pencilScale.get()) body->transform().setLocalScale({1, 1, 1});
        if (engine::GameObject* tip = c->pencilTip.get()) {
            engine::Vec3 p = tip->transform().localPosition();
            p.y = c->pencilScale->transform().localPosition().y + c->pencilLength;
            tip->transform().setLocalPosition(p);
        }
        // Rises to kRestY, not to at.y, because cutting had lifted the holder step by step.
        engine::tween::moveTo(back, {at.x, kRestY, at.z}, kMoveSeconds).onComplete([self] {
            if (GotButController* again = self.get()) again->isShatter = true;
        });
    });
}

void GotButController::dumpFields(nlohmann::json& fields) const {
    fields["wheelAngle"] = wheelAngle;
    fields["wheelBeingHeld"] = wheelBeingHeld;
    fields["isShatter"] = isShatter;
    fields["number"] = number;
    fields["sharpenings"] = sharpenings;
    if (const engine::GameObject* body = pencilScale.get()) fields["pencilScale"] = body->transform().localScale().y;
}

}  // namespace Game_48

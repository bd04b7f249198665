/*
 * Turns touches into spin. Each frame update picks one finger, lets RaycastCheck decide whether it
 * took an arm or the centre, feeds its position to Check_Angle or OnMoveSpin while it stays down,
 * and calls OnReset when it goes. An arm grab gathers angle and time, and the release turns them
 * into speed and direction; a centre grab moves the object and leaves the speed alone.
 * Rotate_Spinner runs last in each frame, so a release already turns the body in the same frame.
 */
#include "toys/spinner/SpinnerController.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "kit/kit.h"

namespace Game_12 {

using engine::Vec2;
using engine::Vec3;

void SpinnerController::awake() { trans = &transform(); }

void SpinnerController::update() {
    // The finger holding the spinner, or else the first one that lands this frame.
    const std::vector<engine::Touch> touches = kit::sceneTouches(world());
    const engine::Touch* pointer = nullptr;
    for (const engine::Touch& t : touches) {
        // While a finger holds the spinner only its id matches, so a second finger cannot take
        // over. With none holding, only a touch in its Began phase counts; one that slides onto
        // the spinner later is ignored.
        if (finger_ >= 0 ? t.fingerId == finger_ : t.phase == engine::TouchPhase::Began) {
            pointer = &t;
            break;
        }
    }
    // Treated as an ordinary release: an arm grab still yields its spin, and the next touch can
    // take hold.
    if (finger_ >= 0 && !pointer) OnReset();  // the finger was taken away (by the UI)

    if (pointer) {
        const Vec2 p = pointer->position;
        const bool lifted = pointer->phase == engine::TouchPhase::Ended || pointer->phase == engine::TouchPhase::Canceled;
        if (pointer->phase == engine::TouchPhase::Began) {
            RaycastCheck(p);
            // A touch that hits nothing leaves finger_ at -1 and is not followed any further.
            if (isClickSpinner || isClickMid) finger_ = pointer->fingerId;
        }
        if (!lifted) {
            // Also runs in the frame of the grab itself, where it adds that frame's time but no
            // angle. The lifting frame takes the other branch, so movement in it is not measured.
            if (isClickSpinner) Check_Angle(p);
            if (isClickMid) OnMoveSpin(p);
        } else {
            OnReset();
        }
    }
    Rotate_Spinner();
}

void SpinnerController::SetColor(int colorType) {
    engine::Color c = engine::Color::white();
    switch (colorType) {
        case 1: c = engine::Color(0, 0, 0); break;
        case 2: c = engine::Color(1.0f, 0.92f, 0.016f); break;
        case 3: c = engine::Color(1, 0, 1); break;
        case 4: c = engine::Color(0, 1, 1); break;
        default: break;
    }
    if (engine::SpriteRenderer* r = spriteRenderer.get()) r->color = c;
    if (engine::AudioSource* a = _audio.get()) kit::playOneShot(*a, colourClip, 0.6f);
}

void SpinnerController::RaycastCheck(Vec2 screenPosition) {
    // A grab lasts until OnReset clears both flags; until then another check changes nothing.
    if (isClickSpinner || isClickMid) return;
    engine::Camera* camera = _mainCamera.get();
    if (!camera) return;
    _raycasthit = world().system<engine::Physics3D>().raycast(camera->screenPointToRay(screenPosition), _rangeCheck,
                                                              _layerCheck);
    if (!_raycasthit) return;
    // A hit on the tagged centre starts a drag and keeps the spin going. A hit on something else
    // counts as an arm, stops the spin and starts measuring from this point.
    if (_raycasthit.gameObject()->tag == kCentreTag) {
        isClickMid = true;
    } else {
        previousPos = {screenPosition.x, screenPosition.y, 0};
        isClickSpinner = true;
        _speed = 0;
    }
    if (engine::AudioSource* a = _audio.get()) kit::playOneShot(*a, grabClip);
    kit::vibrate(world());
}

// Depth is dropped so angles are measured flat on the screen. Without a camera or body it returns
// the screen's origin.
Vec3 SpinnerController::spinnerScreenPoint() const {
    const engine::Camera* camera = _mainCamera.get();
    const engine::GameObject* body = m_tran_Spinner.get();
    if (!camera || !body) return {};
    Vec3 s = camera->worldToScreenPoint(body->transform().position());
    return {s.x, s.y, 0};
}

// Adds up the small signed turns between successive finger positions, so a swirl can pass a full
// circle although each single step stays within half a turn. The centre is projected afresh each
// time.
void SpinnerController::Check_Angle(Vec2 screenPosition) {
    timeClick += world().time.deltaTime;
    const Vec3 centre = spinnerScreenPoint();
    const Vec3 current{screenPosition.x, screenPosition.y, 0};
    const Vec3 a = previousPos - centre;
    const Vec3 b = current - centre;
    // Signed angle about the view axis: its size the angle between, its sign that of a x b.
    const float cross = a.x * b.y - a.y * b.x;
    // With a = (100, 0) and b = (0, 100), cross is 10000 and dot is 0, which gives +90 degrees.
    const float dot = a.x * b.x + a.y * b.y;
    // Both are zero when one of the positions lies exactly on the centre, where no angle exists;
    // such a step adds nothing.
    if (cross != 0 || dot != 0) _angle += std::atan2(cross, dot) * engine::kRad2Deg;
    previousPos = current;
}

void SpinnerController::OnMoveSpin(Vec2 screenPosition) {
    engine::Camera* camera = _mainCamera.get();
    if (!camera || !trans) return;
    // The centre stays on the play area (a wide window's column) below the overlay's bar,
    // where a finger can take hold of it again.
    const engine::Rect area = world().playArea();
    const float top = area.yMax() - static_cast<float>(kit::barBottomPixels(world()));
    const float x = engine::mathf::clamp(screenPosition.x, area.x, area.xMax());
    const float y = engine::mathf::clamp(screenPosition.y, area.y, top);
    // Only x and y are taken from this point; the object keeps its own z, so dragging does not
    // change its depth.
    const Vec3 p = camera->screenToWorldPoint({x, y, 0});
    const Vec3 here = trans->position();
    trans->setPosition({p.x, p.y, here.z});
}

void SpinnerController::OnReset() {
    // Only an arm grab sets a new speed; after a centre drag the running spin carries on as it
    // was.
    if (isClickSpinner) {
        // A grab that lasted no time (pressed and let go at once) or swept no angle is no spin.
        _speed = timeClick > 0 ? std::fabs(_angle / timeClick) : 0.0f;
        direction = _angle < 0 ? -1 : 1;
        // Both sums must go back to zero here, since the grab itself does not clear them and the
        // next one would inherit this swirl.
        _angle = 0;
        timeClick = 0;
        if (_speed > 0)
            if (engine::AudioSource* a = _audio.get())
                kit::playOneShot(*a, releaseClip, engine::mathf::clamp(_speed / 900.0f, 0.15f, 1.0f));
    }
    isClickSpinner = false;
    isClickMid = false;
    finger_ = -1;
}

// Returns at once while an arm is held, since the grab set the speed to zero; the body does not
// follow the finger.
void SpinnerController::Rotate_Spinner() {
    if (_speed <= 0) return;
    const float dt = world().time.deltaTime;
    // Slows before turning, so the frame uses the reduced speed. The floor of zero matters because
    // a negative speed would turn the body backwards.
    _speed = engine::mathf::clamp(_speed - kSlowing * dt, 0.0f, std::numeric_limits<float>::max());
    if (engine::GameObject* body = m_tran_Spinner.get())
        body->transform().rotate({0, 0, _speed * static_cast<float>(direction) * dt});
}

void SpinnerController::dumpFields(nlohmann::json& fields) const {
    fields["_speed"] = _speed;
    fields["direction"] = direction;
    fields["_angle"] = _angle;
    fields["timeClick"] = timeClick;
    fields["isClickSpinner"] = isClickSpinner;
    fields["isClickMid"] = isClickMid;
    // The turn is left out when the body is gone, so a reader of the dump has to allow for its
    // absence.
    if (const engine::GameObject* body = m_tran_Spinner.get()) fields["turn"] = body->transform().localEulerAngles().z;
}

}  // namespace Game_12

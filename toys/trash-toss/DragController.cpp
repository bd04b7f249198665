#include "toys/trash-toss/DragController.h"

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/gameplay/throw_from_camera.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/tween/tween.h"
#include "kit/kit.h"
#include "toys/trash-toss/ObjDrag.h"

namespace Game_33 {

namespace gameplay = VelkKit::Base::GamePlay;

namespace {
// Swipes are measured as if on a 960-pixel-tall screen, so a gesture throws as far on
// every screen.
constexpr float kReferenceHeight = 960.0f;
}  // namespace

void DragController::awake() { objPool = VelkKit::Base::DesignPattern::ListPool(objDrag, {.parent = gameObject()}); }

void DragController::start() {
    ResetXotRac();
    E_OnDragTrue.addListener([self = ref<DragController>()] {
        if (DragController* c = self.get()) c->OnDragTrue();
    });
}

engine::GameObject* DragController::GetPool() {
    const engine::Vec3 at = mainCamera ? mainCamera->transform().position() : engine::Vec3{};
    engine::GameObject* piece = objPool.take(at);
    piece->transform().setLocalScale(kPieceScale);
    return piece;
}

bool DragController::AddPool(engine::GameObject* piece) { return objPool.giveBack(piece); }

void DragController::ResetXotRac() {
    if (listPosRandom.empty() || !tranXotRac) return;
    nowPosTrans = random().intExclusive(0, static_cast<int>(listPosRandom.size()));
    tranXotRac->transform().setPosition(listPosRandom[static_cast<size_t>(nowPosTrans)]);
}

void DragController::OnDragTrue() {
    if (audioSource && audioTrue) kit::playOneShot(*audioSource, audioTrue);
    ++number;
    if (engine::TextView* text = textNumber.get()) {
        text->text = std::to_string(number);
        // The count swells once, so a catch is seen even when the piece sinks out of view.
        engine::GameObject* label = text->gameObject();
        engine::tween::cancel(label);
        label->transform().setLocalScale({1, 1, 1});
        engine::tween::scaleTo(label, {1.35f, 1.35f, 1}, 0.12f).setLoops(2, engine::LoopType::PingPong);
    }
    if (numberGarbage++ == kPiecesPerEmptying - 1) {
        numberGarbage = 0;
        for (const auto& piece : listObjDrag)
            if (engine::GameObject* p = piece.get()) AddPool(p);
        listObjDrag.clear();
        ResetXotRac();
    }
}

void DragController::Throw(engine::Vec2 swipe) {
    const float scale = world().screen.height > 0 ? kReferenceHeight / static_cast<float>(world().screen.height) : 1.0f;
    swipe = swipe * scale;
    lastSwipe = swipe;
    engine::GameObject* piece = GetPool();
    // Paper tumbles as it flies. It starts just in front of the lens, where the view
    // begins, so its first frames do not fill the screen with a clipped piece.
    const engine::Vec2 centre{static_cast<float>(world().screen.width) * 0.5f,
                              static_cast<float>(world().screen.height) * 0.5f};
    gameplay::CameraThrow shot;
    if (const engine::Camera* camera = mainCamera.get()) {
        gameplay::ThrowSettings settings;
        // Only the ray's start is wanted; the swipe gives the direction.
        settings.range = 0.01f;
        settings.layers = 0;
        shot = gameplay::throwFromCamera(*camera, world().system<engine::Physics3D>(), centre, settings);
    }
    // Sideways swipes count two thirds as much as forward ones; the throw has no upward part.
    shot.velocity = engine::Vec3{swipe.x / 1.5f, 0, swipe.y}.normalized() * swipe.length() * speed;
    shot.spin = {random().floatInclusive(-8.0f, 8.0f), random().floatInclusive(-8.0f, 8.0f),
                 random().floatInclusive(-8.0f, 8.0f)};
    if (auto* body = piece->getComponent<engine::Rigidbody>()) {
        body->setPosition(shot.ray.origin);
        gameplay::launch(*body, shot);
    }
    ++thrown;
    if (audioSource && audioDrag) kit::playOneShot(*audioSource, audioDrag);
    kit::vibrate(world());
}

void DragController::update() {
    const std::vector<engine::Touch> touches = kit::sceneTouches(world());
    // A finger that went onto the overlay is hidden from here on, its lift too: the press
    // is let go, or the next swipe would be timed and measured from it.
    if (pressed_ && std::none_of(touches.begin(), touches.end(),
                                 [&](const engine::Touch& t) { return t.fingerId == pressedFinger_; }))
        pressed_ = false;
    for (const engine::Touch& touch : touches) {
        if (touch.phase == engine::TouchPhase::Began && !pressed_) {
            pressed_ = true;
            pressedFinger_ = touch.fingerId;
            timeNow = static_cast<float>(time().time);
            posStart = {touch.position.x, touch.position.y, 0};
        } else if (pressed_ && touch.fingerId == pressedFinger_ &&
                   (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled)) {
            pressed_ = false;
            if (touch.phase == engine::TouchPhase::Ended && static_cast<float>(time().time) - timeNow < timeDrag)
                Throw(touch.position - posStart.xy());
        }
    }
}

void DragController::dumpFields(nlohmann::json& fields) const {
    fields["number"] = number;
    fields["numberGarbage"] = numberGarbage;
    fields["inBasket"] = listObjDrag.size();
    fields["thrown"] = thrown;
    fields["lastSwipe"] = {lastSwipe.x, lastSwipe.y};
    fields["nowPosTrans"] = nowPosTrans;
    fields["piecesOut"] = objPool.outCount();
    fields["piecesPooled"] = objPool.freeCount();
}

}  // namespace Game_33

/*
 * Turns finger presses into sunk teeth and ends the game with a bite or a cleared mouth. A press
 * goes from update to Press, which casts a ray and starts the tooth sinking; when the sink ends,
 * the tooth calls Bite if it is the trap, then PlayAudioTooth. Both can ask for the next game
 * through scheduleReset.
 */
#include "toys/crocodile-teeth/CrocodileController.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "kit/kit.h"
#include "toys/crocodile-teeth/Tooth.h"

namespace Game_50 {

void CrocodileController::awake() { onMessage("OnReset", [this] { OnReset(); }); }

void CrocodileController::start() {
    // The open pose has to be read before OnReset runs, because OnReset writes defaultAngle back
    // to the jaw.
    if (engine::GameObject* jaw = _crocodileTrans.get()) defaultAngle = jaw->transform().localEulerAngles();
    OnReset();
}

void CrocodileController::update() {
    if (isComplete) return;
    for (const engine::Touch& touch : kit::sceneTouches(world()))
        if (touch.fingerId == 0 && touch.phase == engine::TouchPhase::Began) Press(touch.position);
}

void CrocodileController::OnReset() {
    // A reset can also arrive as a message while the timed one is pending; left alone, that timer
    // would restart the new game midway.
    cancelInvoke("OnReset");
    ++games;
    const int trap = tooths.empty() ? 0 : random().intExclusive(0, static_cast<int>(tooths.size()));
    for (size_t i = 0; i < tooths.size(); ++i)
        if (Tooth* tooth = tooths[i].get()) tooth->OnReset(static_cast<int>(i) == trap);
    isComplete = false;
    // Safe teeth left: with 10 teeth it starts at 9, so the ninth safe press brings it to 0 with
    // the trap still up.
    numberTouch = static_cast<int>(tooths.size()) - 1;
    if (engine::GameObject* jaw = _crocodileTrans.get()) {
        engine::tween::cancel(jaw);  // a snap still closing must not bite the new game
        jaw->transform().setLocalEulerAngles(defaultAngle);
    }
}

bool CrocodileController::Press(engine::Vec2 screenPosition) {
    engine::Camera* camera = mainCamera.get();
    if (!camera) return false;
    const engine::RaycastHit touched = world().system<engine::Physics3D>().raycast(
        camera->screenPointToRay(screenPosition), rangeCheck, layerCheck);
    engine::GameObject* hit = touched.gameObject();
    Tooth* tooth = hit ? hit->getComponent<Tooth>() : nullptr;
    // A sunk tooth is down already: pressing it again is no new press.
    if (!tooth || tooth->isSunk) return false;
    --numberTouch;
    tooth->OnClick();
    return true;
}

void CrocodileController::Bite() {
    // Set before the tooth's PlayAudioTooth call that follows, so that call leaves the reset to
    // this method.
    isComplete = true;
    ++bites;
    if (engine::GameObject* jaw = _crocodileTrans.get()) {
        engine::Ref<CrocodileController> self = ref<CrocodileController>();
        engine::tween::rotateLocalTo(jaw, engine::Quat::euler(biteAngle), kBiteSeconds)
            .setEase(engine::Ease::InQuad)
            .onComplete([self] {
                CrocodileController* c = self.get();
                engine::AudioSource* source = c ? c->audioSource.get() : nullptr;
                if (source) kit::playOneShot(*source, c->audioBite);
            });
    }
    scheduleReset();
}

void CrocodileController::PlayAudioTooth() {
    if (engine::AudioSource* source = audioSource.get()) kit::playOneShot(*source, audioTooth);
    if (numberTouch <= 0 && !isComplete) scheduleReset();
}

void CrocodileController::scheduleReset() {
    if (!isInvoking("OnReset")) invoke("OnReset", kResetSeconds);
}

void CrocodileController::dumpFields(nlohmann::json& fields) const {
    fields["isComplete"] = isComplete;
    fields["numberTouch"] = numberTouch;
    fields["games"] = games;
    fields["bites"] = bites;
}

}  // namespace Game_50

/*
 * Sends finger 0 either to a gadget or to the cube as a whole. A landing finger casts a ray: an
 * "Item" hit sets isCheck and gets "Action", anything else sets isRotate. The choice holds until
 * that finger lifts, so a drag begun on a gadget does not turn the cube, nor does a turning drag
 * set off the gadgets it crosses.
 */
#include "toys/fidget-cube/FixgetCubeController.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "kit/kit.h"

namespace Game_46 {

const engine::Touch* FixgetCubeController::pointer(const std::vector<engine::Touch>& touches) {
    for (const engine::Touch& t : touches)
        if (t.fingerId == 0) return &t;
    return nullptr;
}

void FixgetCubeController::update() {
    const std::vector<engine::Touch> touches = kit::sceneTouches(world());
    const engine::Touch* touch = pointer(touches);
    if (isRotate && !isCheck) {
        ControlFixget(touch);
        return;
    }
    if (!isCheck && touch && touch->phase == engine::TouchPhase::Began) UserInput(*touch);
    const bool released =
        touch && (touch->phase == engine::TouchPhase::Ended || touch->phase == engine::TouchPhase::Canceled);
    if (released) {
        isCheck = false;
        // The reference may have emptied since the press, so it is checked before the release is
        // passed on.
        if (engine::GameObject* gadget = nowAction.get()) gadget->sendMessage("DeAction");
        nowAction = {};
    }
}

void FixgetCubeController::UserInput(const engine::Touch& touch) {
    engine::Camera* camera = mainCamera.get();
    if (!camera) return;
    const engine::RaycastHit touched = world().system<engine::Physics3D>().raycast(
        camera->screenPointToRay(touch.position), rangeCheck, layerCheck);
    engine::GameObject* hit = touched.gameObject();
    // The cube's shell is on the same layer but has no "Item" tag, so hitting it falls through to
    // turning, just as a miss does.
    if (hit && hit->tag == "Item") {
        isCheck = true;
        nowAction = hit->ref();
        hit->sendMessage("Action");
        return;
    }
    isRotate = true;
    // A new drag measures from where it lands, not from where the last one ended.
    posStart = {touch.position.x, touch.position.y, 0};
}

void FixgetCubeController::ControlFixget(const engine::Touch* touch) {
    const bool released =
        touch && (touch->phase == engine::TouchPhase::Ended || touch->phase == engine::TouchPhase::Canceled);
    if (released) isRotate = false;
    if (!touch || released) return;
    const engine::Vec3 now{touch->position.x, touch->position.y, 0};
    // Normalizing drops the drag's length: moves of 3 and 30 pixels to the right both turn the
    // cube speedRotate degrees.
    const engine::Vec3 d = (now - posStart).normalized();
    posStart = now;
    engine::GameObject* cube = fixgetTrans.get();
    if (!cube) return;
    engine::Transform& t = cube->transform();
    // Multiplying on the left turns the cube about the world's axes, not its own, so a drag keeps
    // its direction on screen however the cube already lies. The minus on x makes the near side
    // move with the finger.
    t.setRotation(engine::Quat::angleAxis(d.y * speedRotate, {1, 0, 0}) * t.rotation());
    t.setRotation(engine::Quat::angleAxis(-d.x * speedRotate, {0, 1, 0}) * t.rotation());
}

void FixgetCubeController::Click(const engine::ClipPtr& clip) {
    if (engine::AudioSource* source = audioSource.get()) kit::playOneShot(*source, clip);
}

void FixgetCubeController::dumpFields(nlohmann::json& fields) const {
    fields["isRotate"] = isRotate;
    fields["isCheck"] = isCheck;
    fields["speedRotate"] = speedRotate;
}

}  // namespace Game_46

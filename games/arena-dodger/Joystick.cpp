/*
 * Turns the thumb pad's input into the character's movement and makes the camera follow. start
 * hooks the pad's press and release, which set the flag that update reads; the first press also
 * begins the run through Main.
 */
#include "games/arena-dodger/Joystick.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/thumb_pad.h"
#include "games/arena-dodger/Main.h"

namespace Game_5 {

void Joystick::start() {
    if (engine::ThumbPad* pad = joystick.get()) {
        pad->onPressed = [this] { Pressed(); };
        pad->onReleased = [this] { Released(); };
    }
}

void Joystick::Pressed() {
    joystickPressed = true;
    Main* m = scriptmanager.get();
    // isGameOver is tested too because Main clears isGameStarted when the run ends.
    if (m && !m->isGameStarted && !m->isGameOver) {
        m->BeginRun();
        camdistance = {0, 9, -8};
    }
}

void Joystick::update() {
    engine::GameObject* c = character.get();
    if (!c) return;
    const float dt = time().deltaTime;
    if (joystickPressed) {
        const engine::ThumbPad* pad = joystick.get();
        // A push of (0.5, 0) gives 3.25, so the target is x 3.25, z 0.
        const engine::Vec2 v = pad ? pad->value() * reach : engine::Vec2{};
        const engine::Vec3 p = c->transform().position();
        targetPos = {v.x, p.y, v.y};
        const engine::Vec3 to = targetPos - p;
        const float step = speed * dt;
        // A step that would reach past the target lands on it: at speed 2 and dt 0.05, that is
        // within 0.1.
        c->transform().setPosition(to.length() <= step ? targetPos : p + to.normalized() * step);
        if (to.length() > 1e-4f) c->transform().lookAt(targetPos);
    }
    if (engine::Camera* camera = cam.get()) {
        engine::Transform& t = camera->transform();
        const engine::Vec3 want = c->transform().position() + camdistance;
        // The cap at 1 stops a long frame carrying the camera past its goal.
        t.setPosition(engine::Vec3::lerp(t.position(), want, std::min(1.0f, cameraSmoothSpeed * dt)));
        t.lookAt(c->transform().position());
    }
}

void Joystick::dumpFields(nlohmann::json& fields) const {
    fields["joystickPressed"] = joystickPressed;
    fields["targetPos"] = {targetPos.x, targetPos.y, targetPos.z};
}

}  // namespace Game_5

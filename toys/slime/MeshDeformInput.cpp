#include "toys/slime/MeshDeformInput.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"
#include "kit/kit.h"
#include "toys/slime/MeshDeform.h"

namespace Game_20 {

namespace {

bool active(const engine::Touch& t) {
    return t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled;
}

}  // namespace

bool MeshDeformInput::overUI(int fingerId) const {
    const auto* ui = world().findSystem<engine::UISystem>();
    return ui && ui->pointerOverUI(fingerId);
}

// The pointer is held while any finger is on the screen, and released when the last lifts:
// a second finger that stays keeps pressing after the first one lets go.
void MeshDeformInput::update() {
    const engine::Input& input = world().system<engine::Input>();
    const engine::Touch* first = nullptr;
    for (const engine::Touch& t : input.touches())
        if (active(t)) {
            first = &t;
            break;
        }
    const bool held = first != nullptr;
    const bool released = wasHeld_ && !held;
    wasHeld_ = held;
    if (held && !overUI(first->fingerId)) HandleInput();
    if (released)
        if (auto* audio = _audio.get(); audio && audio->isPlaying()) audio->pause();
}

void MeshDeformInput::HandleInput() {
    engine::Camera* camera = engine::Camera::main(world());
    if (!camera) return;
    auto& physics = world().system<engine::Physics3D>();
    engine::AudioSource* audio = _audio.get();
    const float dt = time().deltaTime;
    const float screen = std::max(1.0f, world().playArea().height);
    float loudness = kStillLoudness;
    for (const engine::Touch& t : kit::sceneTouches(world())) {
        const engine::RaycastHit hit = physics.raycast(camera->screenPointToRay(t.position));
        if (!hit) {
            if (audio && audio->isPlaying()) audio->pause();
            continue;
        }
        auto* deform = hit.gameObject()->getComponent<MeshDeform>();
        if (!deform) continue;
        deform->AddDeformingForce(hit.point + hit.normal * forceOffset, force);
        // Louder the faster the finger moves (screen heights a second); a landing squishes.
        const float speed = t.deltaPosition.length() / std::max(dt, 1e-3f) / screen;
        const float wanted = t.phase == engine::TouchPhase::Began ? kLandingLoudness
                                                                   : kStillLoudness + speed * kLoudnessPerSpeed;
        loudness = std::max(loudness, std::min(1.0f, wanted));
        // The squish obeys the overlay's sound switch like every effect.
        if (audio) kit::play(*audio);
    }
    // Quick to rise, slower to fall, so a drag swells and fades without stepping.
    const float rate = loudness > squishLoudness ? 20.0f : 5.0f;
    squishLoudness += (loudness - squishLoudness) * std::min(1.0f, rate * dt);
    if (audio) audio->volume = squishLoudness;
}

void MeshDeformInput::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["force"] = force;
    fields["forceOffset"] = forceOffset;
    const auto* audio = _audio.get();
    fields["squishPlaying"] = audio && audio->isPlaying();
    fields["squishLoudness"] = squishLoudness;
}

}  // namespace Game_20

/*
 * Plays a tile's scale animations and, when ScaleSmaller ends, turns off its renderer and collider
 * until Show turns them on again.
 */
#include "games/lane-dodger/GroundController.h"

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/render/mesh_renderer.h"

namespace Game_6 {

void GroundController::awake() {
    if (auto* a = gameObject()->getComponent<engine::Animator>())
        a->onStateEnd = [this](const std::string& state) {
            // Other states, such as ScaleBigger, leave the tile as it is.
            if (state == "ScaleSmaller") Hide();
        };
}

void GroundController::Play(const char* state) {
    if (auto* a = gameObject()->getComponent<engine::Animator>()) a->play(state);
}

void GroundController::Hide() {
    shown = false;
    if (auto* r = gameObject()->getComponent<engine::MeshRenderer>()) r->setEnabled(false);
    // A tile that has shrunk away must not hold the player up.
    if (auto* c = gameObject()->getComponent<engine::Collider>()) c->setEnabled(false);
}

// GroundManager calls this before playing ScaleBigger; otherwise the tile would grow while still
// unseen and unable to carry the player.
void GroundController::Show() {
    shown = true;
    if (auto* r = gameObject()->getComponent<engine::MeshRenderer>()) r->setEnabled(true);
    if (auto* c = gameObject()->getComponent<engine::Collider>()) c->setEnabled(true);
}

void GroundController::dumpFields(nlohmann::json& fields) const { fields["shown"] = shown; }

}  // namespace Game_6

/*
 * Keeps one kernel's state in the enabled flags of its renderer and collider, with no flag of its
 * own. OnHit switches both off and OnReset switches both on, while live reads the collider alone.
 */
#include "toys/corn-peeling/Corn.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"

namespace Game_18 {

// References set beforehand are kept; the kernel's own components fill the empty ones.
void Corn::awake() {
    if (!_renderer.get())
        if (auto* r = gameObject()->getComponent<engine::Renderer>()) _renderer = r->ref<engine::Renderer>();
    if (!_boxCollider.get())
        if (auto* b = gameObject()->getComponent<engine::BoxCollider>()) _boxCollider = b->ref<engine::BoxCollider>();
    onMessage("OnHit", [this] { OnHit(); });
}

// A kernel without a collider counts as gone.
bool Corn::live() const {
    const engine::BoxCollider* box = _boxCollider.get();
    return box && box->enabled();
}

void Corn::OnHit() {
    if (engine::ParticleSystem* p = _par.get()) {
        // One burst system serves the cob: it bursts where this kernel was.
        p->gameObject()->transform().setPosition(gameObject()->transform().position());
        // Particles are emitted after the move, or they would burst at the previous kernel's
        // place.
        p->emit(6);
    }
    if (engine::Renderer* r = _renderer.get()) r->setEnabled(false);
    if (engine::BoxCollider* b = _boxCollider.get()) b->setEnabled(false);
}

void Corn::OnReset() {
    // A burst system given by the scene stays; this looks on the kernel itself when there is none.
    if (!_par.get())
        if (auto* p = gameObject()->getComponent<engine::ParticleSystem>()) _par = p->ref<engine::ParticleSystem>();
    if (engine::Renderer* r = _renderer.get()) r->setEnabled(true);
    if (engine::BoxCollider* b = _boxCollider.get()) b->setEnabled(true);
}

void Corn::dumpFields(nlohmann::json& fields) const { fields["live"] = live(); }

}  // namespace Game_18

#include "toys/grass-cutting/LawnController.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/render/particle_system.h"
#include "kit/kit.h"

namespace Game_14 {

void LawnController::onTriggerEnter(engine::Collider& other) {
    engine::GameObject* clump = other.gameObject();
    if (!clump || clump->tag != "Destroyer" || !clump->activeInHierarchy()) return;
    // Per-clump detail only in a verbose run: a lawn cut in a minute would fill the log.
    engine::logDebug("mower cut " + clump->name);
    ++cut;
    clump->sendMessage("OnHit");
    if (engine::ParticleSystem* p = _par.get()) {
        p->gameObject()->transform().setPosition(clump->transform().position() + engine::Vec3{0, 0.15f, 0});
        p->emit(10);
    }
    kit::vibrate(world());
}

void LawnController::dumpFields(nlohmann::json& fields) const { fields["cut"] = cut; }

}  // namespace Game_14

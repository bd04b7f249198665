/*
 * Breaks a plate on its first contact at breakSpeed or faster, by handing it to the scene's
 * DragPlate.
 */
#include "toys/plate-throwing/Plate.h"

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "toys/plate-throwing/DragPlate.h"

namespace Game_26 {

void Plate::onCollisionEnter(const engine::Collision& collision) {
    if (isBroken || !gameObject()->activeInHierarchy()) return;
    if (collision.relativeVelocity.length() < breakSpeed) return;
    DragPlate* thrower = world().findObjectOfType<DragPlate>();
    if (!thrower) return;
    // Set before Smash so that further contacts are ignored; onEnable clears it for the next
    // throw.
    isBroken = true;
    thrower->Smash(*this);
}

void Plate::dumpFields(nlohmann::json& fields) const {
    fields["design"] = design;
    fields["isBroken"] = isBroken;
}

}  // namespace Game_26

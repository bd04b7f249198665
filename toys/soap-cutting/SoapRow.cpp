/*
 * Switches on the box colliders of a row's direct children, which the scene builds switched off; a
 * child without one is passed over.
 */
#include "toys/soap-cutting/SoapRow.h"

#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"

namespace Game_44 {

void SoapRow::AttackRow() {
    for (const auto& piece : gameObject()->children())
        if (auto* box = piece->getComponent<engine::BoxCollider>()) box->setEnabled(true);
}

}  // namespace Game_44

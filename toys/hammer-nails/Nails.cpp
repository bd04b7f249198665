/*
 * Tracks one nail from standing to driven, moving it a step per blow and reporting to the
 * controller on the last.
 */
#include "toys/hammer-nails/Nails.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "toys/hammer-nails/HammerController.h"

namespace Game_42 {

void Nails::OnReset(engine::Vec3 position) {
    if (engine::BoxCollider* box = boxCollider.get()) box->setEnabled(true);
    isDone = false;
    numberState = 0;
    transform().setPosition(position);
}

void Nails::HammerTap() {
    if (isDone) return;
    ++numberState;
    transform().setPosition(transform().position() + kStep);
    if (numberState < kBlows) return;
    if (engine::BoxCollider* box = boxCollider.get()) box->setEnabled(false);
    // Must be set before the controller is asked about completion, or this nail would still count
    // as unfinished. That call may reset this very nail, so it comes last.
    isDone = true;
    if (HammerController* controller = HammerController::Instance()) {
        controller->setNumber(controller->number + 1);
        controller->CheckComplete();
    }
}

void Nails::dumpFields(nlohmann::json& fields) const {
    fields["isDone"] = isDone;
    fields["numberState"] = numberState;
}

}  // namespace Game_42

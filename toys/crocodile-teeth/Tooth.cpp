#include "toys/crocodile-teeth/Tooth.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "toys/crocodile-teeth/CrocodileController.h"

namespace Game_50 {

void Tooth::awake() {
    defaultState = transform().position();
    activeState = defaultState - transform().forward();
}

void Tooth::OnReset(bool isFalse) {
    // A sink still running belongs to the game that ended: it must not finish (and bite)
    // in this one.
    engine::tween::cancel(gameObject());
    isfalse = isFalse;
    isSunk = false;
    transform().setPosition(defaultState);
}

void Tooth::OnClick() {
    isSunk = true;
    engine::Ref<Tooth> self = ref<Tooth>();
    engine::tween::moveTo(gameObject(), activeState, kSinkSeconds).onComplete([self] {
        Tooth* tooth = self.get();
        CrocodileController* controller = CrocodileController::Instance();
        if (!tooth || !controller) return;
        if (tooth->isfalse) controller->Bite();
        controller->PlayAudioTooth();
    });
}

void Tooth::dumpFields(nlohmann::json& fields) const {
    fields["isfalse"] = isfalse;
    fields["isSunk"] = isSunk;
}

}  // namespace Game_50

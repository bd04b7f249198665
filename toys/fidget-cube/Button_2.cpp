/*
 * Flips a rocker between two fixed poses on each "Action" message and asks the controller for the
 * clack. There is no tween, so pose and isOpen change together, and the object must be built in
 * stateOpen to match isOpen's initial true.
 */
#include "toys/fidget-cube/Button_2.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "toys/fidget-cube/FixgetCubeController.h"

namespace Game_46 {

void Button_2::awake() {
    onMessage("Action", [this] { Action(); });
    onMessage("DeAction", [this] { DeAction(); });
}

void Button_2::Action() {
    if (isChange) return;
    const bool wasOpen = isOpen;
    isOpen = !isOpen;
    transform().setLocalEulerAngles(wasOpen ? stateClose : stateOpen);
    if (FixgetCubeController* c = FixgetCubeController::Instance()) c->Click(audioClip);
}

void Button_2::dumpFields(nlohmann::json& fields) const { fields["isOpen"] = isOpen; }

}  // namespace Game_46

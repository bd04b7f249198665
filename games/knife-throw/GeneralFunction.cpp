/*
 * Keeps the apple label in step with the balance and handles the escape key, both through the one
 * component published in intance.
 */
#include "games/knife-throw/GeneralFunction.h"

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "games/knife-throw/GameManager.h"
#include "games/knife-throw/Toast.h"

namespace Knife {

engine::Ref<GeneralFunction> GeneralFunction::intance;

// The label is filled from the stored balance here, so it is right before any apple is won or
// spent.
void GeneralFunction::awake() {
    intance = ref<GeneralFunction>();
    showApples(GameManager::Apple());
}

void GeneralFunction::showApples(int apples) {
    if (engine::TextView* label = appleLbl.get()) label->text = std::to_string(apples);
}

void GeneralFunction::LoadSceneByName(const std::string&) {
    if (engine::Scene* scene = world().activeScene()) world().loadScene(scene->name());
}

void GeneralFunction::update() {
    if (!world().system<engine::Input>().keyReleased("escape")) return;
    float now = static_cast<float>(time().time);
    // The first press always asks: a press in the first 3 s of the app is not a second one.
    if (pressedBefore_ && now - EscTime < 3) {
        world().requestQuit();
        return;
    }
    if (Toast* toast = Toast::instance.get()) toast->ShowMessage("Press again to exit game", 2);
    // Each warning restarts the window: after a press at 10 s, one at 12.5 s quits, while one at
    // 14 s warns again and counts from there.
    EscTime = now;
    pressedBefore_ = true;
}

void GeneralFunction::dumpFields(nlohmann::json& fields) const { fields["EscTime"] = EscTime; }

}  // namespace Knife

#include "toys/switch-board/GamePlay_1.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

namespace Velk::GameAdd::Game_10 {

void GamePlay_1::update() {
    if (!firstFrameDone_) {
        firstFrameDone_ = true;
        return;
    }
    engine::Input& input = world().system<engine::Input>();
    bool pressed = input.pointerDown();
    if (!pressed) return;
    // One press flips at most one switch: the object the ray hit.
    Raycast_Check([](const VelkKit::Base::GamePlay::RaycastHit& hit) {
        if (engine::GameObject* o = hit.gameObject()) o->sendMessage("Do_Action");
    });
}

void GamePlay_1::HomeBtn() { world().loadScene(0); }

}  // namespace Velk::GameAdd::Game_10

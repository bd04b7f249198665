#pragma once
// Hop & Shop: one scene holds the menu, the hop, the shop, pause and game over; Retry
// reloads it by name straight into play.
#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_4 {

inline constexpr const char* kSceneName = "HopAndShop";

engine::SceneInfo entry();
void buildScene(engine::World& world);

}  // namespace Game_4

namespace platform_jumper = Game_4;

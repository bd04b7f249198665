#pragma once
// Sky Climber: one scene holds the menu and the climb; a run's end reloads it by name.
#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_3 {

inline constexpr const char* kSceneName = "SkyClimber";

engine::SceneInfo entry();
void buildScene(engine::World& world);

}  // namespace Game_3

namespace platform_climber = Game_3;

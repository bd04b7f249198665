#pragma once
// Clock hopping: the menu the hub's tile opens (levels by chapter, survival, best) and
// the play scene of a level or a survival run.
#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_9 {

inline constexpr const char* kMenuSceneName = "ClockHop";
inline constexpr const char* kPlaySceneName = "ClockHopPlay";

engine::SceneInfo entry();
engine::SceneInfo playEntry();
void buildMenuScene(engine::World& world);
void buildPlayScene(engine::World& world);

}  // namespace Game_9

namespace clock_hop = Game_9;

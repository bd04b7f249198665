#pragma once
// Falling animals: the menu the hub's tile opens and the play scene it starts (loaded
// again by name to retry).
#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_1 {

inline constexpr const char* kMenuSceneName = "AnimalDrop";
inline constexpr const char* kPlaySceneName = "AnimalDropPlay";

engine::SceneInfo entry();
engine::SceneInfo playEntry();
void buildMenuScene(engine::World& world);
void buildPlayScene(engine::World& world);

}  // namespace Game_1

// The scene table names this folder's rows by it.
namespace falling_animals = Game_1;

#pragma once
// Animal pipes: the menu the hub's tile opens and the play scene it starts (loaded again
// by name to retry).
#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_2 {

inline constexpr const char* kMenuSceneName = "AnimalPipes";
inline constexpr const char* kPlaySceneName = "AnimalPipesPlay";
inline constexpr int kAnimalLayer = 9;

engine::SceneInfo entry();
engine::SceneInfo playEntry();
void buildMenuScene(engine::World& world);
void buildPlayScene(engine::World& world);

}  // namespace Game_2

// The scene table names this folder's rows by it.
namespace animal_pipes = Game_2;

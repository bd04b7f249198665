#pragma once
// Colour squares: the menu the hub's tile opens (mode choice, options, best score) and
// the play scene it starts.
#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Game_8 {

inline constexpr const char* kMenuSceneName = "ColourSquares";
inline constexpr const char* kPlaySceneName = "ColourSquaresGame";

engine::SceneInfo entry();
engine::SceneInfo playEntry();
void buildMenuScene(engine::World& world);
void buildPlayScene(engine::World& world);

}  // namespace Game_8

namespace colour_squares = Game_8;

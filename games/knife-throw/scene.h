#pragma once
// The knife game's two scenes: the home panel the hub opens, and the play scene it
// starts (loaded again by name to restart).
#include "engine/core/scene.h"

namespace engine {
class World;
}

namespace Knife {

inline constexpr const char* kHomeSceneName = "KnifeThrow";
inline constexpr const char* kPlaySceneName = "KnifeThrowPlay";

// The two rows of the scene table: the home panel has the hub's tile; the play scene is
// an inner scene of it.
engine::SceneInfo entry();
engine::SceneInfo playEntry();

}  // namespace Knife

void buildKnifeThrowScene(engine::World& world);
void buildKnifeThrowPlayScene(engine::World& world);

// The scene table names this folder's rows by it.
namespace knife_throw = Knife;

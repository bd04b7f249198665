#pragma once
// The knife game's two scenes: the home panel the hub opens, and the play scene it
// starts (loaded again by name to restart).
namespace engine {
class World;
}

namespace Knife {

inline constexpr int kHomeSceneNumber = 10;
inline constexpr int kPlaySceneNumber = 100;
inline constexpr const char* kHomeSceneName = "KnifeThrow";
inline constexpr const char* kPlaySceneName = "KnifeThrowPlay";

}  // namespace Knife

void buildKnifeThrowScene(engine::World& world);
void buildKnifeThrowPlayScene(engine::World& world);

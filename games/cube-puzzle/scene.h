#pragma once
namespace engine {
class World;
}

namespace Game_25 {

// The cube puzzle: a 3x3x3 cube at the origin, the camera rig round it, the settings
// panel, the win message and the in-game overlay.
void buildCubePuzzleScene(engine::World& world);

}  // namespace Game_25

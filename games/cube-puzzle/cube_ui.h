#pragma once
// The cube game's own controls on one canvas: the settings button and play time at the
// top, the settings panel with its switches, and the win message.
namespace engine {
class World;
}

namespace Game_25 {

class GameManager;

// Builds the controls and binds them to `manager` (which gets its panel, message and
// timer label).
void buildCubeUI(engine::World& world, GameManager& manager);

}  // namespace Game_25

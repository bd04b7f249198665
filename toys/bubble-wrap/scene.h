#pragma once

namespace engine {
class World;
}

namespace Game_11 {

// The bubble wrap sheet.
void buildBubbleWrapScene(engine::World& world);

}  // namespace Game_11

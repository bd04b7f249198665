#pragma once

namespace engine {
class World;
}

namespace Game_20 {

// The slime blob.
void buildSlimeScene(engine::World& world);

}  // namespace Game_20

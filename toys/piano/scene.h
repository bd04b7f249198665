#pragma once

namespace engine {
class World;
}

namespace Game_17 {

// The piano (landscape): the keyboard component with its pictures and instruments.
void buildPianoScene(engine::World& world);

}  // namespace Game_17

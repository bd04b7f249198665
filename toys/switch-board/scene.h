#pragma once
// The switch board (build number 1): a wall of 3D switches in three styles, each
// driving a lamp, and a row of flat switches.
namespace engine {
class World;
}

void buildSwitchBoardScene(engine::World& world);

#pragma once
// The hub scene (build number 0): the app-wide objects, the splash overlay, the rate
// dialog and the tile menu.
namespace engine {
class World;
}

void buildHubScene(engine::World& world);

#pragma once
// The hub scene (build number 0): the app-wide objects, the splash overlay, the rate
// dialog and the tile menu.
#include "engine/core/scene.h"

namespace engine {
class World;
}

void buildHubScene(engine::World& world);
// The hub's row of the scene table: build number 0, the first scene.
engine::SceneInfo hubEntry();

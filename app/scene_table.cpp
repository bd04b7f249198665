#include "app/scene_table.h"

#include "engine/core/world.h"
#include "engine/render/fixture_scene.h"
#include "games/cube-puzzle/scene.h"
#include "games/knife-throw/scene.h"
#include "hub/hub_scene.h"
#include "toys/bubble-wrap/scene.h"
#include "toys/darts/scene.h"
#include "toys/dominoes/scene.h"
#include "toys/piano/scene.h"
#include "toys/slime/scene.h"
#include "toys/switch-board/scene.h"
#include "toys/trash-toss/scene.h"

namespace app {

namespace {

// The renderer's check scene (not on the hub).
engine::SceneInfo fixtureEntry() {
    engine::SceneInfo e;
    e.buildIndex = 900;
    e.name = "Fixture";
    e.displayName = "Render Fixture";
    e.build = engine::buildRenderFixture;
    e.showOnHub = false;
    return e;
}

}  // namespace

std::vector<engine::SceneInfo> sceneTable() {
    return {
        hubEntry(),
        switch_board::entry(),
        Game_11::entry(),
        Game_17::entry(),
        Knife::entry(),
        Knife::playEntry(),
        Game_20::entry(),
        Game_25::entry(),
        Game_33::entry(),
        Game_24::entry(),
        Game_39::entry(),
        fixtureEntry(),
    };
}

void setUpWorld(engine::World& world) {
    for (auto& row : sceneTable()) world.addScene(row);
}

}  // namespace app

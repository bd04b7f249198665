#include "app/scene_table.h"

#include "engine/core/world.h"
#include "engine/render/fixture_scene.h"
#include "games/animal-pipes/scene.h"
#include "games/arena-dodger/scene.h"
#include "games/clock-hop/scene.h"
#include "games/colour-sort/scene.h"
#include "games/colour-squares/scene.h"
#include "games/cube-puzzle/scene.h"
#include "games/falling-animals/scene.h"
#include "games/four-in-a-row/scene.h"
#include "games/knife-throw/scene.h"
#include "games/lane-dodger/scene.h"
#include "games/memory-cards/scene.h"
#include "games/number-puzzle/scene.h"
#include "games/pinball/scene.h"
#include "hub/hub_scene.h"
#include "toys/ambient-mixer/scene.h"
#include "toys/barrel-shooting/scene.h"
#include "toys/breathing/scene.h"
#include "toys/bubble-wrap/scene.h"
#include "toys/darts/scene.h"
#include "toys/dominoes/scene.h"
#include "toys/fireworks/scene.h"
#include "toys/illusion/scene.h"
#include "toys/light-bulbs/scene.h"
#include "toys/pen-clicking/scene.h"
#include "toys/piano/scene.h"
#include "toys/plate-throwing/scene.h"
#include "toys/slime/scene.h"
#include "toys/snowball/scene.h"
#include "toys/spinner/scene.h"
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
        Game_36::entry(),
        Game_37::entry(),
        Game_43::entry(),
        Game_47::entry(),
        Game_12::entry(),
        Game_13::entry(),
        Game_16::entry(),
        Game_27::entry(),
        Game_7::entry(),
        Game_38::entry(),
        Game_40::entry(),
        Game_1::entry(),
        Game_1::playEntry(),
        Game_2::entry(),
        Game_2::playEntry(),
        Game_26::entry(),
        Game_32::entry(),
        Game_34::entry(),
        colour_squares::entry(),
        colour_squares::playEntry(),
        clock_hop::entry(),
        clock_hop::playEntry(),
        pinball::entry(),
        lane_dash::entry(),
        arena_dodge::entry(),
        fixtureEntry(),
    };
}

void setUpWorld(engine::World& world) {
    for (auto& row : sceneTable()) world.addScene(row);
}

}  // namespace app

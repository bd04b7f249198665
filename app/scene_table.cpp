/*
 * Builds the list of scenes the program knows and registers it with a world. The toys and games
 * supply their own rows, and sceneTable() collects them into a new vector on every call, so
 * callers share no table and may change their copy. main() asks for the list directly when it only
 * has to print it; otherwise it passes setUpWorld() to the runner's boot. The order written in
 * sceneTable() is the order in which callers see the rows and in which they reach the world.
 */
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
#include "games/platform-climber/scene.h"
#include "games/platform-jumper/scene.h"
#include "games/pinball/scene.h"
#include "hub/hub_scene.h"
#include "toys/ambient-mixer/scene.h"
#include "toys/barrel-shooting/scene.h"
#include "toys/breathing/scene.h"
#include "toys/billiards/scene.h"
#include "toys/glass-wiping/scene.h"
#include "toys/water-ripples/scene.h"
#include "toys/bubble-wrap/scene.h"
#include "toys/crocodile-teeth/scene.h"
#include "toys/breakable-objects/scene.h"
#include "toys/corn-peeling/scene.h"
#include "toys/darts/scene.h"
#include "toys/fidget-cube/scene.h"
#include "toys/dominoes/scene.h"
#include "toys/fireworks/scene.h"
#include "toys/flower-petals/scene.h"
#include "toys/hammer-nails/scene.h"
#include "toys/fruit-slicing/scene.h"
#include "toys/grass-cutting/scene.h"
#include "toys/illusion/scene.h"
#include "toys/light-bulbs/scene.h"
#include "toys/mini-golf/scene.h"
#include "toys/newtons-cradle/scene.h"
#include "toys/pen-clicking/scene.h"
#include "toys/pencil-sharpener/scene.h"
#include "toys/piano/scene.h"
#include "toys/plate-throwing/scene.h"
#include "toys/slime/scene.h"
#include "toys/snowball/scene.h"
#include "toys/soap-cutting/scene.h"
#include "toys/spinner/scene.h"
#include "toys/steel-balls/scene.h"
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
    // The function is stored here, not called, so listing the table does not build the fixture.
    // Fields not set here keep the defaults of SceneInfo.
    e.build = engine::buildRenderFixture;
    e.showOnHub = false;
    return e;
}

}  // namespace

// A new scene needs its header included above and its row added here; nothing registers itself.
// Five games (knife_throw, falling_animals, animal_pipes, colour_squares and clock_hop) give a
// second row through playEntry(), so the table has more rows than modules.
std::vector<engine::SceneInfo> sceneTable() {
    return {
        hubEntry(),
        switch_board::entry(),
        bubble_wrap::entry(),
        piano::entry(),
        knife_throw::entry(),
        knife_throw::playEntry(),
        slime::entry(),
        cube_puzzle::entry(),
        trash_toss::entry(),
        darts::entry(),
        dominoes::entry(),
        pen_clicking::entry(),
        breathing::entry(),
        illusion::entry(),
        snowball::entry(),
        spinner::entry(),
        fireworks::entry(),
        ambient_mixer::entry(),
        number_puzzle::entry(),
        four_in_a_row::entry(),
        memory_cards::entry(),
        colour_sort::entry(),
        falling_animals::entry(),
        falling_animals::playEntry(),
        animal_pipes::entry(),
        animal_pipes::playEntry(),
        plate_throwing::entry(),
        barrel_shooting::entry(),
        light_bulbs::entry(),
        glass_wiping::entry(),
        water_ripples::entry(),
        colour_squares::entry(),
        colour_squares::playEntry(),
        clock_hop::entry(),
        clock_hop::playEntry(),
        newtons_cradle::entry(),
        billiards::entry(),
        steel_balls::entry(),
        mini_golf::entry(),
        flower_petals::entry(),
        hammer_nails::entry(),
        pencil_sharpener::entry(),
        crocodile_teeth::entry(),
        fidget_cube::entry(),
        fruit_slicing::entry(),
        soap_cutting::entry(),
        breakable_objects::entry(),
        grass_cutting::entry(),
        corn_peeling::entry(),
        platform_climber::entry(),
        platform_jumper::entry(),
        pinball::entry(),
        lane_dodger::entry(),
        arena_dodger::entry(),
        fixtureEntry(),
    };
}

void setUpWorld(engine::World& world) {
    // The table is a temporary that lives until the loop ends. References to its rows are good
    // inside the loop only and must not be kept after it.
    for (auto& row : sceneTable()) world.addScene(row);
}

}  // namespace app

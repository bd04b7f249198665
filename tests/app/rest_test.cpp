// A window sleeps between frames while its world is at rest. Every scene that stands still
// once left alone must come to rest, and the scenes that move by design must not.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "app/scene_table.h"
#include "engine/core/world.h"
#include "engine/render/render_frame.h"
#include "engine/render/render_system.h"
#include "tests/support/harness.h"
#include "games/lane-dodger/scene.h"
#include "games/pinball/scene.h"
#include "games/platform-climber/scene.h"
#include "games/platform-jumper/scene.h"
#include "toys/water-ripples/scene.h"

namespace {

// Draws nothing, so the render system tells changed frames from unchanged ones as in a window.
struct NoDrawing : engine::RenderBackend {
    void drawFrame(const engine::RenderFrame&) override {}
};

// Frames out of 120, after twenty seconds alone (an arcade round left alone is over by
// then), in which the world said it could sleep.
int framesAtRest(int buildIndex) {
    harness::Harness h;
    auto& render = h.world().system<engine::RenderSystem>();
    render.setBackend(std::make_unique<NoDrawing>());
    render.setDrawOnlyChanges(true);
    if (!h.load(buildIndex)) return -1;
    h.wait(20);
    int rest = 0;
    for (int i = 0; i < 120; ++i) {
        h.step();
        rest += h.world().secondsAtRest() > 0 ? 1 : 0;
    }
    return rest;
}

TEST(Rest, StillScenesComeToRestAndMovingOnesDoNot) {
    // Moving by design: the knife game's target turns, breathing guides, snow falls, bulbs
    // fly up every second, the lake's waves roll and its stroller walks; the render fixture
    // animates; the platform games', the pinball's and the lane dash's menus stand over their
    // living worlds (clouds drift, water laps, the lane rolls); the pinball's lights chase
    // now and then. The knife menu rests between its gift label's blinks, once a second.
    const std::set<int> moving = {100,
                                  31,
                                  34,
                                  44,
                                  water_ripples::entry().buildIndex,
                                  platform_climber::entry().buildIndex,
                                  platform_jumper::entry().buildIndex,
                                  lane_dodger::entry().buildIndex,
                                  900};
    const std::set<int> partly = {10, pinball::entry().buildIndex};
    for (const engine::SceneInfo& info : app::sceneTable()) {
        SCOPED_TRACE(info.name);
        const int rest = framesAtRest(info.buildIndex);
        ASSERT_GE(rest, 0);
        if (moving.count(info.buildIndex)) {
            EXPECT_EQ(rest, 0);
        } else if (partly.count(info.buildIndex)) {
            EXPECT_GT(rest, 0);
            EXPECT_LT(rest, 120);
        } else {
            EXPECT_EQ(rest, 120);
        }
    }
}

}  // namespace

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/runtime/platform.h"
#include "engine/services/files.h"
#include "engine/runtime/runner.h"

using namespace engine;

namespace {

// The screen the piano's objects saw when they woke.
int g_widthAtAwake = 0;

struct Recorder : Component {
    void awake() override { g_widthAtAwake = world().screen.width; }
};

void scenes(World& w) {
    w.addScene({0, "Hub", "Hub", [](World&) {}, Orientation::Portrait});
    w.addScene({7, "Piano", "Piano", [](World& w) { w.createObject("Recorder")->addComponent<Recorder>(); },
                Orientation::Landscape});
}

struct HeadlessRun {
    explicit HeadlessRun(const std::string& scene, int width = 540, int height = 960) {
        RunOptions o;
        o.headless = true;
        o.scene = scene;
        o.width = width;
        o.height = height;
        // A directory of its own: two runs at once may not share one (its lock refuses the second).
        o.dataDir = files::makeTempDirectory("calmbox-orientation");
        runner = std::make_unique<Runner>(o, makeNullPlatform());
        std::string error;
        booted = runner->boot(scenes, error) == Runner::Boot::Ok;
    }
    void load(int index) {
        runner->world().loadScene(index);
        runner->frame();
    }
    std::pair<int, int> screen() { return {runner->world().screen.width, runner->world().screen.height}; }
    std::pair<int, int> input() { return {runner->input().windowWidth(), runner->input().windowHeight()}; }
    std::unique_ptr<Runner> runner;
    bool booted = false;
};

using Size = std::pair<int, int>;

TEST(Orientation, ALandscapeSceneTurnsTheScreenAndThePortraitOneTurnsItBack) {
    HeadlessRun run("0");
    ASSERT_TRUE(run.booted);
    EXPECT_EQ(run.screen(), (Size{540, 960}));
    run.load(7);
    EXPECT_EQ(run.screen(), (Size{960, 540}));
    EXPECT_EQ(run.input(), (Size{960, 540}));
    run.load(7);  // landscape again: stays
    EXPECT_EQ(run.screen(), (Size{960, 540}));
    run.load(0);
    EXPECT_EQ(run.screen(), (Size{540, 960}));
    EXPECT_EQ(run.input(), (Size{540, 960}));
}

TEST(Orientation, TheFirstSceneTurnsTooAndAWideScreenIsLeftAlone) {
    HeadlessRun first("Piano");
    ASSERT_TRUE(first.booted);
    EXPECT_EQ(first.screen(), (Size{960, 540}));
    EXPECT_EQ(g_widthAtAwake, 960);  // turned before the first scene was built
    // Asked for a wide screen: the landscape scene keeps it and so does the hub after it.
    HeadlessRun wide("Piano", 1920, 1080);
    ASSERT_TRUE(wide.booted);
    EXPECT_EQ(wide.screen(), (Size{1920, 1080}));
    wide.load(0);
    EXPECT_EQ(wide.screen(), (Size{1920, 1080}));
}

}  // namespace

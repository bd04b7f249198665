/*
 * Boots the real runner headless on a small canvas, reads from its JSON dump where the widgets
 * landed, then boots it again with taps scripted at those points. Both runs build the same scene
 * at the same window size, which is what makes the first run's points valid in the second. The
 * button reports its tap through a global counter, the toggle through the second dump.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/runtime/runner.h"
#include "engine/services/files.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_factory.h"

using namespace engine;

namespace {

// Lives outside the scene because each run builds its own world and listeners; the test zeroes it
// before the run it measures.
int g_clicks = 0;

void buildScene(World& world) {
    Canvas* canvas = createCanvas(world, "Canvas");
    Button* home = createButton(world, "Home", canvas->gameObject());
    rectOf(home)->place({0, 1}, {40, -40}, {160, 160});
    home->onClick.addListener([] { ++g_clicks; });
    Toggle* sound = createToggle(world, "Sound", canvas->gameObject(), true);
    rectOf(sound)->place({1, 0}, {-100, 100}, {120, 120}, Vec2{0.5f, 0.5f});
}

// The real frame loop, the null platform, scripted input and the dump, as a check sees them.
class ScriptedUiTest : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    std::string dir = files::makeTempDirectory("calmbox-ui");
    ~ScriptedUiTest() override { files::removeAll(dir); }

    // Returns a value, so it can use EXPECT checks but not ASSERT ones, and it carries on after a
    // failure. Text that is not JSON comes back as a discarded value instead of throwing. An empty
    // script means a run without an input file.
    nlohmann::json run(const std::string& script, int frames) {
        RunOptions o;
        o.headless = true;
        o.frames = frames;
        o.dataDir = dir;
        o.width = GetParam().first;
        o.height = GetParam().second;
        o.dumpFile = files::join(dir, "dump.json");
        if (!script.empty()) {
            o.inputFile = files::join(dir, "input.txt");
            EXPECT_TRUE(files::writeAtomic(o.inputFile, script));
        }
        Runner runner(o, makeNullPlatform());
        std::string error;
        EXPECT_EQ(runner.boot([](World& w) { w.addScene({0, "UiFixture", "UI fixture", buildScene}); }, error),
                  Runner::Boot::Ok)
            << error;
        runner.run();
        std::string text;
        EXPECT_TRUE(files::readText(o.dumpFile, text));
        return nlohmann::json::parse(text, nullptr, false);
    }
    // The result points into `dump`, so the dump has to outlive it. The search covers the direct
    // children of the first scene's roots, no deeper.
    static const nlohmann::json* object(const nlohmann::json& dump, const std::string& name) {
        for (const auto& root : dump["scenes"][0]["objects"])
            for (const auto& child : root["children"])
                if (child["name"] == name) return &child;
        return nullptr;
    }
};

TEST_P(ScriptedUiTest, TapsAtDumpedPointsReachTheirWidgets) {
    nlohmann::json before = run("", 3);
    ASSERT_FALSE(before.is_discarded());
    const nlohmann::json* home = object(before, "Home");
    const nlohmann::json* sound = object(before, "Sound");
    ASSERT_TRUE(home && sound);
    ASSERT_TRUE((*home)["screen"].is_array());
    float hx = (*home)["screen"][0], hy = (*home)["screen"][1];
    float sx = (*sound)["screen"][0], sy = (*sound)["screen"][1];
    // The corner button keeps its 40-unit inset in the scene's column whatever the window.
    const float w = static_cast<float>(GetParam().first), h = static_cast<float>(GetParam().second);
    // For 960 x 540 the column is round(303.75) = 304 wide and starts at 328. k is min(304 / 1080,
    // 540 / 1920) = 0.28125, so the button's centre, 40 + 80 units in, lies at x 361.75 and y
    // 33.75.
    const float column = std::min(w, std::round(h * 9 / 16)), left = std::floor((w - column) / 2);
    float k = std::min(column / 1080.0f, h / 1920.0f);
    EXPECT_NEAR(hx, left + 120 * k, 1e-3f);
    EXPECT_NEAR(hy, 120 * k, 1e-3f);

    g_clicks = 0;
    std::string script = "2 tap " + std::to_string(hx) + " " + std::to_string(hy) + "\n" + "5 tap " +
                         std::to_string(sx) + " " + std::to_string(sy) + "\n";
    nlohmann::json after = run(script, 10);
    EXPECT_EQ(g_clicks, 1);
    const nlohmann::json* toggled = object(after, "Sound");
    ASSERT_TRUE(toggled);
    EXPECT_EQ((*toggled)["components"][1]["type"], "engine::Toggle");
    // The toggle was created on, so a single tap leaves it off.
    EXPECT_FALSE((*toggled)["components"][1]["fields"]["isOn"].get<bool>());
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, ScriptedUiTest,
                         ::testing::Values(std::pair{540, 960}, std::pair{1080, 2400}, std::pair{960, 540}));

}  // namespace

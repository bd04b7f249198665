// Walks the whole scene table: builds each scene headless, feeds it a few hundred frames
// of seeded random touches, leaves for the hub, and checks nothing crashed or logged an
// error; runs it twice with the same seed and touches and compares the dumps; and with
// the overlay's sound off, checks it stays silent. Every scene added to the table is
// covered here.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "app/scene_table.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/mixer.h"
#include "engine/core/dump.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/services/preferences.h"
#include "engine/services/wall_clock.h"
#include "tests/support/harness.h"

namespace {

// 2026-03-14 12:00:00 UTC: calendar clocks (a daily gift) read the same in every run.
constexpr int64_t kNoonMicros = 1'773'489'600'000'000;

// Seeded random presses, moves and lifts of one finger over the whole window, one event
// a frame; `eachFrame` runs after every frame.
template <class F>
void randomTouches(harness::Harness& h, uint64_t seed, int frames, F eachFrame) {
    engine::Random touches(seed);
    int w = h.world().screen.width, ht = h.world().screen.height;
    bool down = false;
    for (int frame = 0; frame < frames; ++frame) {
        float x = touches.floatInclusive(0, static_cast<float>(w - 1));
        float y = touches.floatInclusive(0, static_cast<float>(ht - 1));
        int roll = touches.intInclusive(0, 9);
        if (!down && roll < 3) {
            h.down(0, x, y);
            down = true;
        } else if (down && roll < 6) {
            h.move(0, x, y);
        } else if (down && roll < 8) {
            h.up(0, x, y);
            down = false;
        }
        h.step();
        eachFrame();
    }
    if (down) h.up(0, 1, 1);
    h.step();
}

class SceneSmoke : public ::testing::TestWithParam<engine::SceneInfo> {
protected:
    void SetUp() override { engine::wallclock::pin(kNoonMicros); }
    void TearDown() override {
        engine::wallclock::unpin();
        engine::setLogQuiet(false);
    }
    uint64_t touchSeed() const { return static_cast<uint64_t>(GetParam().buildIndex) + 1; }
};

TEST_P(SceneSmoke, SurvivesRandomTouchesAndReturnsToTheHub) {
    const engine::SceneInfo& info = GetParam();
    engine::setLogQuiet(true);
    harness::Options opt;
    opt.seed = 1234;
    harness::Harness h(opt);
    ASSERT_TRUE(h.booted());
    engine::resetLogCounts();
    ASSERT_TRUE(h.load(info.buildIndex));
    randomTouches(h, touchSeed(), 300, [] {});
    h.world().loadScene(0);
    h.step(3);
    EXPECT_EQ(h.world().activeScene()->buildIndex(), 0);
    EXPECT_EQ(engine::logCounts().errors, 0) << info.name;
}

// The same seed and the same touches give the same dump, to the bit. Every component in
// it says whether it is enabled.
TEST_P(SceneSmoke, TwoRunsWithTheSameSeedAndTouchesDumpTheSame) {
    const engine::SceneInfo& info = GetParam();
    engine::setLogQuiet(true);
    auto run = [&] {
        harness::Options opt;
        opt.seed = 77;
        harness::Harness h(opt);
        EXPECT_TRUE(h.booted());
        EXPECT_TRUE(h.load(info.buildIndex));
        randomTouches(h, touchSeed(), 240, [] {});
        return engine::dumpWorld(h.world());
    };
    const nlohmann::json first = run();
    const nlohmann::json second = run();
    ASSERT_EQ(first.dump(), second.dump()) << info.name;

    int components = 0;
    std::function<void(const nlohmann::json&)> visit = [&](const nlohmann::json& object) {
        for (const auto& c : object["components"]) {
            ++components;
            EXPECT_TRUE(c["fields"].contains("enabled")) << c["type"] << " in " << object["path"];
        }
        for (const auto& child : object["children"]) visit(child);
    };
    for (const auto& scene : first["scenes"])
        for (const auto& object : scene["objects"]) visit(object);
    EXPECT_GT(components, 0);
}

// With the overlay's sound switch off, touching the scene all over plays nothing, unless
// its entry says its rules never read the switch.
TEST_P(SceneSmoke, IsSilentWithTheOverlaySoundOff) {
    const engine::SceneInfo& info = GetParam();
    if (info.ignoresSoundSwitch) GTEST_SKIP() << info.name << " plays whatever the switch says";
    engine::setLogQuiet(true);
    harness::Harness h;
    ASSERT_TRUE(h.booted());
    engine::preferences().setInt("Key_Sound", 0);
    ASSERT_TRUE(h.load(info.buildIndex));
    int loudest = 0;
    randomTouches(h, touchSeed(), 300, [&] {
        loudest = std::max(loudest, h.world().system<engine::AudioSystem>().mixer().voicesInUse());
    });
    EXPECT_EQ(loudest, 0) << info.name;
}

INSTANTIATE_TEST_SUITE_P(AllScenes, SceneSmoke, ::testing::ValuesIn(app::sceneTable()),
                         [](const ::testing::TestParamInfo<engine::SceneInfo>& p) {
                             std::string n = std::to_string(p.param.buildIndex) + "_" + p.param.name;
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

}  // namespace

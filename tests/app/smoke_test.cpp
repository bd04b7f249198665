// Walks the whole scene table: builds each scene headless, feeds it a few hundred frames
// of seeded random touches, leaves for the hub, and checks nothing crashed or logged an
// error. Every scene added to the table is covered here.
#include <gtest/gtest.h>

#include <string>

#include "app/scene_table.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "tests/support/harness.h"

namespace engine {
// Names the scene in test output instead of printing its bytes.
void PrintTo(const SceneInfo& info, std::ostream* os) { *os << info.buildIndex << " " << info.name; }
}  // namespace engine

namespace {

class SceneSmoke : public ::testing::TestWithParam<engine::SceneInfo> {};

TEST_P(SceneSmoke, SurvivesRandomTouchesAndReturnsToTheHub) {
    const engine::SceneInfo& info = GetParam();
    engine::setLogQuiet(true);
    harness::Options opt;
    opt.seed = 1234;
    harness::Harness h(opt);
    ASSERT_TRUE(h.booted());
    engine::resetLogCounts();
    ASSERT_TRUE(h.load(info.buildIndex));

    engine::Random touches(static_cast<uint64_t>(info.buildIndex) + 1);
    int w = h.world().screen.width, ht = h.world().screen.height;
    bool down = false;
    for (int frame = 0; frame < 300; ++frame) {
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
    }
    if (down) h.up(0, 1, 1);
    h.step();
    h.world().loadScene(0);
    h.step(3);
    EXPECT_EQ(h.world().activeScene()->buildIndex(), 0);
    EXPECT_EQ(engine::logCounts().errors, 0) << info.name;
    engine::setLogQuiet(false);
}

INSTANTIATE_TEST_SUITE_P(AllScenes, SceneSmoke, ::testing::ValuesIn(app::sceneTable()),
                         [](const ::testing::TestParamInfo<engine::SceneInfo>& p) {
                             std::string n = std::to_string(p.param.buildIndex) + "_" + p.param.name;
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

}  // namespace

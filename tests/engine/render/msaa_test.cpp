// Multisampling as a setting: the command line fixes it, otherwise it follows the frame time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/msaa_governor.h"
#include "engine/runtime/options.h"

using namespace engine;

namespace {

// Draws `seconds` of 60 fps frames that each take `share` of the frame budget.
double drawFor(MsaaGovernor& g, double start, double seconds, double share) {
    const double budget = 1.0 / 60.0;
    double t = start;
    for (; t < start + seconds; t += budget) g.frameDrawn(t, share * budget, budget);
    return t;
}

TEST(Msaa, TheCommandLineTakesZeroTwoOrFour) {
    for (const char* good : {"0", "2", "4"}) {
        RunOptions o;
        std::string msg;
        const char* argv[] = {"calmbox", "--msaa", good};
        ASSERT_EQ(parseCommandLine(3, argv, o, msg), ParseResult::Run) << good;
        EXPECT_EQ(o.msaa, std::stoi(good));
    }
    for (const char* bad : {"1", "3", "8", "-1", "four", ""}) {
        RunOptions o;
        std::string msg;
        const char* argv[] = {"calmbox", "--msaa", bad};
        EXPECT_EQ(parseCommandLine(3, argv, o, msg), ParseResult::Error) << bad;
        EXPECT_EQ(msg.find('\n'), std::string::npos) << msg;
    }
    RunOptions o;
    EXPECT_EQ(o.msaa, -1) << "automatic unless asked";
}

TEST(Msaa, AFixedSettingNeverMoves) {
    MsaaGovernor g(2);
    drawFor(g, 0, 5, 3.0);
    EXPECT_EQ(g.samples(), 2);
}

TEST(Msaa, SlowFramesStepDownOneLevelASecondAndRoomyOnesStepBackUp) {
    MsaaGovernor g;
    EXPECT_EQ(g.samples(), 4);
    double t = drawFor(g, 0, 1.05, 0.95);
    EXPECT_EQ(g.samples(), 2);
    t = drawFor(g, t, 1.05, 0.95);
    EXPECT_EQ(g.samples(), 0);
    t = drawFor(g, t, 3, 0.95);
    EXPECT_EQ(g.samples(), 0) << "the floor";
    // Frames that would have headroom, but 2 was too slow only moments ago.
    t = drawFor(g, t, 3, 0.3);
    EXPECT_EQ(g.samples(), 0);
    // Long after, it is tried again.
    drawFor(g, t + MsaaGovernor::kRemember, 1.05, 0.3);
    EXPECT_EQ(g.samples(), 2);
}

TEST(Msaa, VerySlowFramesStepDownToo) {
    MsaaGovernor g;
    double t = 0;
    const double budget = 1.0 / 60.0;
    for (int i = 0; i < 12; ++i) {
        t += 0.4;  // each frame takes 24 budgets
        g.frameDrawn(t, 0.4, budget);
    }
    EXPECT_EQ(g.samples(), 0);
}

TEST(Msaa, MiddlingFramesKeepTheLevelAndPausesDoNotCount) {
    MsaaGovernor g;
    double t = drawFor(g, 0, 3, 0.7);
    EXPECT_EQ(g.samples(), 4);
    // A few slow frames, then a still scene draws nothing for a while: no second of
    // slow frames was seen.
    t = drawFor(g, t, 0.5, 0.95);
    drawFor(g, t + 2, 0.5, 0.95);
    EXPECT_EQ(g.samples(), 4);
}

}  // namespace

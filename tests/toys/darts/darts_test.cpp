// The darts toy: swipes in window pixels (top-left origin) throw the dart at the board.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/ui/ui_system.h"
#include "tests/support/harness.h"
#include "toys/darts/Dart.h"
#include "toys/darts/DartController.h"
#include "toys/darts/Dartboard.h"
#include "toys/darts/scene.h"

namespace {

using Game_24::Dart;
using Game_24::DartController;
using Game_24::Dartboard;
using engine::Vec3;

// A plain struct and not a fixture, so one test can build several worlds at different frame rates.
// The constructor uses EXPECT because ASSERT returns from its function, which a constructor does
// not allow.
struct Darts {
    explicit Darts(float fps = 60.0f) : h(harness::atFrameRate(fps)) {
        EXPECT_TRUE(h.load(Game_24::entry().buildIndex));
        h.step();
        controller = h.component<DartController>();
        dart = h.component<Dart>();
    }
    // A swipe from (x, y) by (dx, dy) window pixels (dy < 0 is up) lasting `seconds`.
    void swipe(float x, float y, float dx, float dy, float seconds = 1.0f / 6.0f) {
        // No move is sent in between: the distance comes from where the finger lifts and the time
        // from the wait. The last step lets the controller see the release.
        h.down(0, x, y);
        h.wait(seconds);
        h.up(0, x + dx, y + dy);
        h.step();
    }
    // Up the middle of the screen toward the bull, then time to land.
    void throwAtBoard(float seconds = 1.0f / 6.0f) {
        // 350 pixels in a sixth of a second is 2100 pixels a second, the speed that the force
        // table below also uses.
        swipe(270, 800, 0, -350, seconds);
        h.wait(1.5f);
    }
    harness::Harness h;
    DartController* controller = nullptr;
    Dart* dart = nullptr;
};

TEST(Darts, AnUpwardSwipeSticksTheDartInTheBoardInTheSamePlaceAtEveryFrameRate) {
    std::vector<Vec3> tips;
    std::vector<float> forces;
    for (float fps : {30.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(fps);
        Darts d(fps);
        d.throwAtBoard();
        EXPECT_TRUE(d.dart->stuck);
        EXPECT_EQ(d.dart->stuckIn, "Hit Zone");
        // The dump must tell the same story as the members, as it is read by field name.
        const nlohmann::json dumped = harness::dumpedFields(*d.dart->gameObject(), "Game_24::Dart");
        EXPECT_EQ(dumped["stuck"], true);
        EXPECT_EQ(dumped["stuckIn"], "Hit Zone");
        EXPECT_NE(d.dart->hitLabel, "Miss");
        // IsFly stays true while the dart hangs in the board; it turns false only once the dart
        // lies on the ground, as the next test shows.
        EXPECT_TRUE(d.controller->IsFly());
        // Kinematic, so gravity no longer pulls on the dart.
        EXPECT_TRUE(d.dart->rigid->isKinematic());
        EXPECT_NEAR(d.dart->tip().z, 2.40f, 0.003f) << "the point stands in the face";
        EXPECT_EQ(d.controller->textCall->text, DartController::callFor(d.dart->hitLabel)) << "the landing is called";
        tips.push_back(d.dart->tip());
        forces.push_back(d.controller->lastForce);
    }
    // The first run, at 30 frames a second, is the reference: force within a thousandth of its
    // value, tip within 0.001 units.
    for (size_t i = 1; i < tips.size(); ++i) {
        EXPECT_NEAR(forces[i], forces[0], 1e-3f * forces[0]) << "a slow frame throws no harder";
        EXPECT_LT((tips[i] - tips[0]).length(), 1e-3f);
    }
}

TEST(Darts, DownwardSwipesThrowOnlyOnceTheDartLiesOnTheGround) {
    Darts d;
    d.throwAtBoard();
    ASSERT_TRUE(d.dart->stuck);
    const Vec3 inBoard = d.dart->tip();
    d.swipe(270, 400, 0, 300);  // down: ignored while the dart is in the board
    d.h.wait(1.0f);
    EXPECT_EQ(d.controller->throws, 1);
    // Compared exactly: an ignored swipe must not nudge the dart at all.
    EXPECT_EQ(d.dart->tip(), inBoard);

    d.swipe(270, 800, 0, 0, 0.05f);  // a tap: the weakest throw, which drops to the floor
    d.h.wait(1.5f);
    EXPECT_EQ(d.controller->throws, 2);
    EXPECT_FLOAT_EQ(d.controller->lastForce, d.controller->minForce);
    EXPECT_EQ(d.dart->stuckIn, "Ground");
    // This is what opens the way for a downward swipe; the same one was refused above while IsFly
    // was true.
    EXPECT_FALSE(d.controller->IsFly());

    d.swipe(270, 400, 0, 300);  // down again: now it throws
    d.h.step();
    EXPECT_EQ(d.controller->throws, 3);
    EXPECT_TRUE(d.controller->IsFly());
}

// The strength grows with the swipe's height, however long the swipe took.
TEST(Darts, TheForceGrowsWithTheSwipesLengthBetweenItsLimits) {
    Darts d;
    const DartController& c = *d.controller;
    const float perPixel = c.speed * DartController::kReferenceFrameTime;
    const float reachesMax = c.maxForce / perPixel, reachesMin = c.minForce / perPixel;
    struct Case {
        float pixels, force;
    };
    const Case cases[] = {
        {0, c.minForce},
        {reachesMin - 1, c.minForce},
        {reachesMin + 1, perPixel * (reachesMin + 1)},
        {350, perPixel * 350},
        {-350, perPixel * 350},
        {reachesMax - 1, perPixel * (reachesMax - 1)},
        {reachesMax + 1, c.maxForce},
        {5000, c.maxForce},
    };
    for (const Case& k : cases) EXPECT_FLOAT_EQ(c.forceFor(k.pixels), k.force) << k.pixels;
    EXPECT_LT(reachesMax, 960.0f) << "a long swipe up the screen reaches the strongest throw";

    // Through the screen: a long slow swipe throws harder than a short quick one, and a tap
    // throws with the least, finitely.
    d.swipe(270, 850, 0, -600, 1.0f);
    const float longSlow = c.lastForce;
    d.h.wait(1.5f);
    d.swipe(270, 850, 0, -150, 0.12f);
    EXPECT_GT(longSlow, c.lastForce);
    d.h.wait(1.5f);
    d.h.tap(270, 850);
    d.h.step();
    EXPECT_FLOAT_EQ(c.lastForce, c.minForce);
    EXPECT_TRUE(std::isfinite(d.dart->rigid->velocity().length()));
}

// The dart flies along its own forward direction: where on the screen the swipe is made
// and where it ends change nothing but its strength.
TEST(Darts, TheDartFliesStraightAheadWhereverTheSwipeEnds) {
    std::vector<Vec3> tips;
    for (float x : {80.0f, 270.0f, 460.0f}) {
        SCOPED_TRACE(x);
        Darts d;
        d.swipe(x, 800, x < 200 ? 150.0f : -150.0f, -350);
        d.h.wait(1.5f);
        EXPECT_TRUE(d.dart->stuck);
        tips.push_back(d.dart->tip());
    }
    for (size_t i = 1; i < tips.size(); ++i) EXPECT_LT((tips[i] - tips[0]).length(), 1e-3f);
}

// A throw of no length, or one set up by hand, flies at a finite speed.
TEST(Darts, ASwipeOfNoTimeThrowsAtAFiniteSpeed) {
    for (float pixels : {0.0f, -350.0f}) {
        SCOPED_TRACE(pixels);
        Darts d;
        d.controller->rangeInput = {0, pixels, 0};
        d.controller->OnDrag_Dart();
        EXPECT_TRUE(std::isfinite(d.controller->lastForce));
        const Vec3 v = d.dart->rigid->velocity();
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
        EXPECT_NEAR(v.length(), d.controller->lastForce, 1e-3f);
        d.h.step();
        EXPECT_TRUE(std::isfinite(d.dart->tip().z));
    }
}

// A swipe whose finger ends on the overlay's bar is hidden from the toy from there on: the
// toy lets that press go, and the next swipe throws from its own press, as hard as ever.
TEST(Darts, ASwipeEndingOnTheBarLeavesTheNextThrowItsOwn) {
    Darts usual;
    usual.throwAtBoard();
    Darts d;
    const std::optional<engine::Vec2> bar = d.h.screenPoint("Bar");  // the overlay's card
    ASSERT_TRUE(bar);
    const engine::Vec2 onBar = *bar;
    const float windowHeight = static_cast<float>(d.h.input().windowHeight());
    ASSERT_TRUE(d.h.world().system<engine::UISystem>().pointerOverUI(engine::Vec2{onBar.x, windowHeight - onBar.y}));
    d.h.down(0, 270, 800);
    d.h.step();
    d.h.move(0, onBar.x, onBar.y);
    d.h.step();
    d.h.up(0, onBar.x, onBar.y);
    d.h.step(2);
    EXPECT_EQ(d.controller->throws, 0);
    d.h.wait(1.0f);
    d.throwAtBoard();
    EXPECT_EQ(d.controller->throws, 1);
    EXPECT_FLOAT_EQ(d.controller->lastForce, usual.controller->lastForce);
    EXPECT_TRUE(d.dart->stuck);
}

TEST(Darts, TheBoardReadsSectorsRingsAndTheBull) {
    using B = Dartboard;
    struct Case {
        float x, y;
        const char* label;
        int score;
    };
    // Offsets from the centre, with y upward. Going up from the middle, 0.05 is a plain 20, 0.103
    // its triple and 0.166 its double; the same 0.05 to the right reads 6, to the left 11 and
    // downward 3. The last row lies just outside the double ring.
    const Case cases[] = {
        {0, 0, "Bull", 50},         {0.01f, 0, "25", 25},       {0, 0.103f, "T20", 60},
        {0, 0.166f, "D20", 40},     {0, 0.05f, "20", 20},       {0.05f, 0, "6", 6},
        {-0.05f, 0, "11", 11},      {0, -0.05f, "3", 3},        {0, -0.103f, "T3", 9},
        {0, B::kDoubleOuter + 0.005f, "Miss", 0},
    };
    for (const Case& k : cases) {
        const Game_24::BoardHit hit = Dartboard::read(k.x, k.y);
        EXPECT_EQ(hit.label, k.label) << k.x << ", " << k.y;
        EXPECT_EQ(hit.score, k.score) << k.label;
    }
}

}  // namespace

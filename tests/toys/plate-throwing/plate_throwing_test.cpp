#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/harness.h"
#include "toys/plate-throwing/DragPlate.h"
#include "toys/plate-throwing/Plate.h"
#include "toys/plate-throwing/scene.h"

namespace {

using Game_26::DragPlate;

// The middle of the tiled wall and a spot on the floor, in window pixels at 540 x 960.
constexpr float kWallX = 270, kWallY = 350;
constexpr float kFloorX = 400, kFloorY = 650;

DragPlate* open(harness::Harness& h) {
    if (!h.load(Game_26::entry().buildIndex)) return nullptr;
    h.step();
    return h.component<DragPlate>();
}

int shardCount(harness::Harness& h) {
    int n = 0;
    // A piece is a body named "Shard" with its look drawn on a child.
    for (engine::MeshRenderer* r : h.world().findObjectsOfType<engine::MeshRenderer>()) {
        const engine::GameObject* piece = r->gameObject()->parent();
        n += piece && piece->name == "Shard" ? 1 : 0;
    }
    return n;
}

}  // namespace

TEST(PlateThrowing, ATapThrowsAPlateThatSmashesWhereItWasAimed) {
    struct Case {
        const char* what;
        float x, y;
    };
    const Case cases[] = {{"the wall", kWallX, kWallY}, {"the floor", kFloorX, kFloorY}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        harness::Harness h;
        DragPlate* thrower = open(h);
        ASSERT_TRUE(thrower);
        h.tap(c.x, c.y);
        EXPECT_EQ(thrower->thrown, 1);
        EXPECT_EQ(thrower->platesInFlight().size(), 1u);
        const engine::Vec3 aim = thrower->raycastHit.point;
        h.wait(1.0f);
        EXPECT_EQ(thrower->broken, 1);
        EXPECT_TRUE(thrower->platesInFlight().empty()) << "the smashed plate went back to its pool";
        EXPECT_LT((thrower->lastSmashPoint - aim).length(), 0.45f) << "it smashed where the finger pointed";
        EXPECT_GE(shardCount(h), 5);
        h.wait(3.0f);
        EXPECT_EQ(shardCount(h), 0) << "the shards are swept away";
    }
}

TEST(PlateThrowing, ATapThatMissesEverySurfaceThrowsNothing) {
    harness::Harness h;
    DragPlate* thrower = open(h);
    ASSERT_TRUE(thrower);
    thrower->rangeCheck = 2.0f;  // nothing to aim at that close
    h.tap(kWallX, kWallY);
    EXPECT_EQ(thrower->thrown, 0);
    EXPECT_TRUE(thrower->platesInFlight().empty());
}

TEST(PlateThrowing, EveryPlateVanishesFiveSecondsAfterItsOwnThrow) {
    harness::Harness h;
    DragPlate* thrower = open(h);
    ASSERT_TRUE(thrower);
    for (int i = 0; i < 3; ++i) {
        h.tap(kFloorX - 60.0f * static_cast<float>(i), kFloorY);
        // Unbreakable, so only the five seconds take them away.
        for (engine::GameObject* p : thrower->platesInFlight()) p->getComponent<Game_26::Plate>()->breakSpeed = 1e9f;
        h.wait(0.5f);
    }
    EXPECT_EQ(thrower->thrown, 3);
    EXPECT_EQ(thrower->broken, 0);
    // Thrown at about 0, 0.53 and 1.07 s; now it is about 1.6 s.
    const size_t expected[] = {3, 2, 1, 0};
    h.wait(5.0f - 1.6f - 0.2f);
    for (size_t left : expected) {
        EXPECT_EQ(thrower->platesInFlight().size(), left);
        h.wait(0.535f);
    }
}

// A plate that smashed went back to its pool then; its five seconds running out later must
// not hand it back a second time.
TEST(PlateThrowing, ASmashedPlateIsNotGivenBackAgainWhenItsFiveSecondsEnd) {
    harness::Harness h;
    DragPlate* thrower = open(h);
    ASSERT_TRUE(thrower);
    h.tap(kWallX, kWallY);
    h.wait(1.0f);
    ASSERT_EQ(thrower->broken, 1);
    engine::resetLogCounts();
    h.wait(4.5f);
    EXPECT_EQ(engine::logCounts().warnings, 0);
    EXPECT_TRUE(thrower->platesInFlight().empty());
}

// Throw, let the plate smash and come back, throw it again: the first throw's five seconds
// running out leave the second throw alone, which keeps its own.
TEST(PlateThrowing, AReusedPlateKeepsItsOwnFiveSecondsWhenTheEarlierThrowsEnd) {
    harness::Harness h;
    DragPlate* thrower = open(h);
    ASSERT_TRUE(thrower);
    h.tap(kWallX, kWallY);
    const double firstThrow = h.world().time.time;
    ASSERT_EQ(thrower->platesInFlight().size(), 1u);
    engine::GameObject* plate = thrower->platesInFlight()[0];
    h.wait(1.0f);
    ASSERT_EQ(thrower->broken, 1);
    // Each throw takes a design at random; the smashed plate is taken again by its design's next.
    auto inFlight = [&] {
        const std::vector<engine::GameObject*> out = thrower->platesInFlight();
        return std::find(out.begin(), out.end(), plate) != out.end();
    };
    for (int i = 0; i < 40 && !inFlight(); ++i) {
        h.tap(kFloorX, kFloorY);
        h.wait(0.05f);
    }
    ASSERT_TRUE(inFlight()) << "the plate was never thrown again";
    const double secondThrow = h.world().time.time;
    ASSERT_LT(secondThrow, firstThrow + 4.0);
    plate->getComponent<Game_26::Plate>()->breakSpeed = 1e9f;  // only its five seconds take it away
    h.wait(static_cast<float>(firstThrow + 5.2 - h.world().time.time));
    EXPECT_TRUE(inFlight()) << "taken back by the first throw's five seconds";
    h.wait(static_cast<float>(secondThrow + 5.2 - h.world().time.time));
    EXPECT_FALSE(inFlight()) << "its own five seconds took it away";
}

// Frame time plays no part in a throw: the same tap lands on the same spot.
TEST(PlateThrowing, TheSameThrowLandsInTheSamePlaceAt30And144FramesASecond) {
    struct Case {
        float fps;
    };
    const Case cases[] = {{30}, {60}, {144}};
    engine::Vec3 smashed[3];
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(cases[i].fps);
        harness::Options o;
        o.dt = 1.0f / cases[i].fps;
        harness::Harness h(o);
        DragPlate* thrower = open(h);
        ASSERT_TRUE(thrower);
        h.tap(kWallX, kWallY);
        h.wait(1.0f);
        ASSERT_EQ(thrower->broken, 1);
        smashed[i] = thrower->lastSmashPoint;
    }
    for (int i = 1; i < 3; ++i) EXPECT_LT((smashed[i] - smashed[0]).length(), 0.05f) << cases[i].fps;
}

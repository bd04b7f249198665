// Plate Smash, Barrel Shot and Dominoes answer the first finger only, and however fast it
// taps, each keeps a bounded number of throws in flight.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/world.h"
#include "tests/support/harness.h"
#include "toys/barrel-shooting/MetalController.h"
#include "toys/barrel-shooting/scene.h"
#include "toys/dominoes/DominoController.h"
#include "toys/dominoes/scene.h"
#include "toys/plate-throwing/DragPlate.h"
#include "toys/plate-throwing/scene.h"

namespace {

struct Toy {
    const char* name;
    engine::SceneInfo entry;
    float x, y;  // a point a throw aims at (window pixels, top left)
    int cap;
    std::function<int(engine::World&)> thrown, inFlight;
};

std::vector<Toy> toys() {
    return {
        {"plates", Game_26::entry(), 270, 350, Game_26::DragPlate::kMaxInFlight,
         [](engine::World& w) { return w.findObjectOfType<Game_26::DragPlate>()->thrown; },
         [](engine::World& w) { return static_cast<int>(w.findObjectOfType<Game_26::DragPlate>()->platesInFlight().size()); }},
        {"barrels", Game_32::entry(), 270, 300, Game_32::MetalController::kMaxBalls,
         [](engine::World& w) { return w.findObjectOfType<Game_32::MetalController>()->shots; },
         [](engine::World& w) { return w.findObjectOfType<Game_32::MetalController>()->listOP.outCount(); }},
        {"dominoes", Game_39::entry(), 270, 520, Game_39::DominoController::kMaxBalls,
         [](engine::World& w) { return w.findObjectOfType<Game_39::DominoController>()->shots; },
         [](engine::World& w) { return w.findObjectOfType<Game_39::DominoController>()->poolBullet.outCount(); }},
    };
}

TEST(ThrowFingers, OnlyTheFirstFingerThrows) {
    for (const Toy& toy : toys()) {
        SCOPED_TRACE(toy.name);
        harness::Harness h;
        ASSERT_TRUE(h.load(toy.entry.buildIndex));
        h.step(2);
        // A hundred fingers landing together: one throw.
        for (int id = 0; id < 100; ++id) h.down(id, toy.x + static_cast<float>(id % 10), toy.y);
        h.step();
        EXPECT_EQ(toy.thrown(h.world()), 1);
        // Another landing while the first is held: none.
        h.down(100, toy.x, toy.y);
        h.step();
        EXPECT_EQ(toy.thrown(h.world()), 1);
        // The first lifts and the others stay: none; once all are up, the next to land throws.
        h.up(0, toy.x, toy.y);
        h.step();
        EXPECT_EQ(toy.thrown(h.world()), 1);
        for (int id = 1; id <= 100; ++id) h.up(id, toy.x, toy.y);
        h.step();
        h.down(7, toy.x, toy.y);
        h.step();
        EXPECT_EQ(toy.thrown(h.world()), 2);
        h.up(7, toy.x, toy.y);
        h.step();
    }
}

TEST(ThrowFingers, RapidTapsThrowEachTimeButKeepTheCap) {
    for (const Toy& toy : toys()) {
        SCOPED_TRACE(toy.name);
        harness::Harness h;
        ASSERT_TRUE(h.load(toy.entry.buildIndex));
        h.step(2);
        const int taps = toy.cap * 3;
        int most = 0;
        for (int i = 0; i < taps; ++i) {
            h.down(0, toy.x, toy.y);
            h.step();
            h.up(0, toy.x, toy.y);
            h.step();
            most = std::max(most, toy.inFlight(h.world()));
        }
        EXPECT_EQ(toy.thrown(h.world()), taps);
        EXPECT_LE(most, toy.cap);
        EXPECT_GT(most, 1);
    }
}

TEST(ThrowFingers, ADominoBallTakenBackEarlyKeepsItsNewLife) {
    harness::Harness h;
    ASSERT_TRUE(h.load(Game_39::entry().buildIndex));
    h.step(2);
    auto* controller = h.component<Game_39::DominoController>();
    ASSERT_NE(controller, nullptr);
    // One past the cap: the first ball is taken back and shot again.
    for (int i = 0; i <= Game_39::DominoController::kMaxBalls; ++i) {
        h.down(0, 270, 520);
        h.step();
        h.up(0, 270, 520);
        h.step();
    }
    engine::GameObject* newest = controller->poolBullet.takenCopies().back();
    // Past the first shot's four seconds, well before the newest's.
    h.wait(Game_39::DominoController::kBallLife + 0.3f - 0.7f);
    EXPECT_TRUE(controller->poolBullet.isOut(newest));
    EXPECT_FLOAT_EQ(newest->transform().localScale().x, 1.0f);
}

}  // namespace

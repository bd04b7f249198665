// The number tray: the deal, sliding a block under a finger, knocks, and the mended faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "games/number-puzzle/NumberPuzzle.h"
#include "games/number-puzzle/scene.h"
#include "kit/kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/harness.h"

namespace {

using Game_27::NumberPuzzle;

harness::Options seeded(uint64_t seed) {
    harness::Options o;
    o.seed = seed;
    return o;
}

std::vector<std::string> labels(NumberPuzzle& p) {
    std::vector<std::string> out;
    engine::GameObject* blocks = p.numberPuzzles.get();
    for (int i = 0; i < blocks->childCount(); ++i) out.push_back(NumberPuzzle::labelOf(*blocks->child(i)));
    return out;
}

class NumberPuzzleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.load(Game_27::entry().buildIndex));
        h.step();
        p = h.component<NumberPuzzle>();
        ASSERT_NE(p, nullptr);
    }
    engine::GameObject* block(int i) { return p->numberPuzzles->child(i); }
    engine::Rigidbody* body(int i) { return block(i)->getComponent<engine::Rigidbody>(); }
    // Window pixels (top-left) of a point on the tray's floor.
    engine::Vec2 floorPoint(engine::Vec3 world) {
        engine::Vec3 s = p->mainCamera->worldToScreenPoint(world);
        return {s.x, static_cast<float>(h.input().windowHeight()) - s.y};
    }
    int voices() { return h.world().system<engine::AudioSystem>().mixer().voicesInUse(); }

    harness::Harness h;
    NumberPuzzle* p = nullptr;
};

TEST(NumberPuzzleDeal, EveryVisitShowsOneToFifteenOnceInAFreshOrder) {
    std::set<std::vector<std::string>> deals;
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        harness::Harness h(seeded(seed));
        ASSERT_TRUE(h.load(Game_27::entry().buildIndex));
        h.step();
        auto* p = h.component<NumberPuzzle>();
        std::vector<std::string> got = labels(*p);
        deals.insert(got);
        std::vector<std::string> sorted = got, expected;
        for (int i = 1; i <= 15; ++i) expected.push_back(std::to_string(i));
        std::sort(sorted.begin(), sorted.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(sorted, expected) << seed;
        EXPECT_TRUE(p->lstNumber.empty());
    }
    EXPECT_GE(deals.size(), 4u);
}

// More blocks than labels would draw from an empty list: the deal is refused whole.
TEST(NumberPuzzleDeal, ATrayWithSixteenBlocksIsRefused) {
    harness::Options o;
    o.setup = [](engine::World& world) {
        engine::SceneInfo hub;
        hub.buildIndex = 0;
        hub.name = "Hub";
        hub.build = [](engine::World&) {};
        world.addScene(hub);
        engine::SceneInfo tray;
        tray.buildIndex = 1;
        tray.name = "Tray";
        tray.build = [](engine::World& w) { Game_27::buildNumberPuzzleTray(w, 16); };
        world.addScene(tray);
    };
    harness::Harness h(o);
    LogCapture log;
    ASSERT_TRUE(h.load(1));
    h.step(3);
    auto* p = h.component<NumberPuzzle>();
    ASSERT_NE(p, nullptr);
    for (const std::string& l : labels(*p)) EXPECT_EQ(l, "");
    EXPECT_EQ(p->lstNumber.size(), 15u);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("16 blocks"), std::string::npos);
}

// The block beside the free cell (the bottom right) follows the finger into it and stops
// on the finger's point, with no swing back and forth.
TEST_F(NumberPuzzleTest, ABlockSlidesIntoTheFreeCellAndLandsExactly) {
    engine::GameObject* moving = block(14);
    const engine::Vec3 from = moving->transform().position();
    ASSERT_NEAR(from.x, 0.5f, 1e-4);
    const engine::Vec2 grab = floorPoint(from);
    const engine::Vec2 drop = floorPoint({1.5f, 0, -1.5f});
    h.down(0, grab.x, grab.y);
    h.step();
    ASSERT_EQ(p->rigidActivities.get(), body(14));
    for (int i = 1; i <= 6; ++i) {
        h.move(0, grab.x + (drop.x - grab.x) * i / 6.0f, grab.y + (drop.y - grab.y) * i / 6.0f);
        h.step();
    }
    const engine::Vec3 target = p->MovePos({drop.x, static_cast<float>(h.input().windowHeight()) - drop.y}).value();
    float last = 1e9f;
    bool arrived = false;
    for (int i = 0; i < 90; ++i) {
        h.step();
        const engine::Vec3 at = moving->transform().position();
        const float d = std::hypot(at.x - target.x, at.z - target.z);
        EXPECT_LE(d, last + 1e-5f) << "frame " << i;  // never moves away from the finger
        last = d;
        arrived = arrived || d < 1e-4f;
    }
    EXPECT_TRUE(arrived);
    EXPECT_NEAR(moving->transform().position().x, 1.5f, 0.05f);
    EXPECT_NEAR(moving->transform().position().z, -1.5f, 0.05f);
    EXPECT_NEAR(body(14)->velocity().length(), 0.0f, 1e-4f);
    h.up(0, drop.x, drop.y);
    h.step();
    EXPECT_FALSE(p->rigidActivities);
}

// Drags one after another: each press takes the block under it, so the second finger's
// block moves as the first one did.
TEST_F(NumberPuzzleTest, EachOfTwoDragsInTurnMovesItsOwnBlock) {
    struct Drag {
        int block;
        engine::Vec3 to;
    };
    // Block 14 into the free cell, then block 13 into the cell it left.
    const Drag drags[] = {{14, {1.5f, 0, -1.5f}}, {13, {0.5f, 0, -1.5f}}};
    for (const Drag& d : drags) {
        SCOPED_TRACE(d.block);
        const engine::Vec2 grab = floorPoint(block(d.block)->transform().position());
        const engine::Vec2 drop = floorPoint(d.to);
        h.down(0, grab.x, grab.y);
        h.step();
        EXPECT_EQ(p->rigidActivities.get(), body(d.block));
        for (int i = 1; i <= 6; ++i) {
            h.move(0, grab.x + (drop.x - grab.x) * i / 6.0f, grab.y + (drop.y - grab.y) * i / 6.0f);
            h.step();
        }
        h.wait(1.0f);
        h.up(0, drop.x, drop.y);
        h.step();
        EXPECT_FALSE(p->rigidActivities);
        EXPECT_NEAR(block(d.block)->transform().position().x, d.to.x, 0.05f);
        EXPECT_NEAR(block(d.block)->transform().position().z, d.to.z, 0.05f);
        h.wait(2.0f);
    }
}

// A finger that leaves the tray floor holds its block where it is (it used to head for
// the world origin).
TEST_F(NumberPuzzleTest, AFingerOffTheTrayFloorMovesNothing) {
    const engine::Vec3 from = block(14)->transform().position();
    const engine::Vec2 grab = floorPoint(from);
    h.down(0, grab.x, grab.y);
    h.step();
    h.move(0, grab.x, 950);
    h.step(2);
    const engine::Vec3 held = block(14)->transform().position();
    EXPECT_LT(engine::Vec3::distance(held, from), 0.15f);  // at most the first frame's start
    h.step(40);
    const engine::Vec3 at = block(14)->transform().position();
    // Heading for the origin would have carried it units away in this time; contacts settling
    // may still ease it a hair.
    EXPECT_LT(engine::Vec3::distance(at, held), 0.05f);
    h.up(0, grab.x, 950);
    h.step();
}

TEST_F(NumberPuzzleTest, APressOnTheFeltHoldsNothing) {
    const engine::Vec2 freeCell = floorPoint({1.5f, 0, -1.5f});
    h.down(0, freeCell.x, freeCell.y);
    h.step();
    EXPECT_FALSE(p->rigidActivities);
    h.up(0, freeCell.x, freeCell.y);
    h.step();
}

TEST_F(NumberPuzzleTest, APressAnswersAtOnceAndAHeldBlockGlowsUntilLetGo) {
    const int before = voices();
    const engine::Vec2 grab = floorPoint(block(3)->transform().position());
    h.down(0, grab.x, grab.y);
    h.step();
    EXPECT_GT(voices(), before);
    auto* look = block(3)->getComponent<engine::MeshRenderer>();
    EXPECT_GT(look->material->emission.r, 0.0f);
    h.up(0, grab.x, grab.y);
    h.step();
    EXPECT_EQ(look->material->emission.r, 0.0f);
}

// Hard knocks click, gentle nudges are silent, and two knocks in quick succession overlap.
TEST_F(NumberPuzzleTest, OnlyHardKnocksClick) {
    struct Case {
        float speed;
        bool heard;
    } cases[] = {{1.0f, false}, {4.0f, false}, {8.0f, true}};
    for (const Case& c : cases) {
        ASSERT_TRUE(h.load(Game_27::entry().buildIndex));
        h.step();
        p = h.component<NumberPuzzle>();
        h.step(20);
        const int before = voices();
        body(0)->setVelocity({c.speed, 0, 0});  // into its right-hand neighbour
        h.step(6);
        EXPECT_EQ(voices() > before, c.heard) << c.speed;
    }
    h.step(30);
    const int before = voices();
    body(0)->setVelocity({8, 0, 0});
    h.step(3);
    body(8)->setVelocity({8, 0, 0});
    h.step(3);
    EXPECT_GE(voices(), before + 2);
}

TEST_F(NumberPuzzleTest, ALetGoBlockGlidesThenComesToRest) {
    const engine::Vec3 from = block(11)->transform().position();  // above the free cell
    const engine::Vec2 grab = floorPoint(from);
    const engine::Vec2 below = floorPoint({1.5f, 0, -1.5f});
    h.down(0, grab.x, grab.y);
    h.step();
    h.move(0, below.x, below.y);
    h.step(4);
    h.up(0, below.x, below.y);
    h.step();
    EXPECT_GT(body(11)->velocity().length(), 0.5f);
    h.wait(3.0f);
    EXPECT_LT(body(11)->velocity().length(), 0.01f);
    EXPECT_LT(block(11)->transform().position().z, from.z);
}

// A tall screen shows every tile of the hub at once.
TEST(NumberPuzzleHub, OpensFromItsTile) {
    harness::Options o;
    o.height = 2600;
    harness::Harness h(o);
    h.wait(4.2f);
    ASSERT_TRUE(h.tapOn("HubCanvas/HomePanel/Viewport/Content/Number Puzzle"));
    h.step(2);
    EXPECT_EQ(h.world().activeScene()->buildIndex(), Game_27::entry().buildIndex);
}

}  // namespace

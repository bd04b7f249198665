// The plank and its nails, hammered with taps in window pixels (top-left origin).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/services/preferences.h"
#include "tests/support/harness.h"
#include "toys/hammer-nails/HammerController.h"
#include "toys/hammer-nails/HammerSwing.h"
#include "toys/hammer-nails/Nails.h"
#include "toys/hammer-nails/scene.h"

namespace {

using Game_42::HammerController;
using Game_42::Nails;

class HammerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.booted());
        open();
    }
    void open() {
        ASSERT_TRUE(h.load(hammer_nails::entry().buildIndex));
        h.step();
        controller = h.component<HammerController>();
        ASSERT_NE(controller, nullptr);
        ASSERT_FALSE(controller->nails.empty());
    }
    Nails& nail(size_t i) { return *controller->nails[i].get(); }
    // A tap on the nail's head where it stands now.
    void blow(Nails& n) {
        ASSERT_TRUE(h.tapOn(n.gameObject()));
        h.step();
    }
    std::vector<engine::Vec3> spots() {
        std::vector<engine::Vec3> out;
        for (auto& n : controller->nails) out.push_back(n->transform().position());
        return out;
    }
    int voices() { return h.world().system<engine::AudioSystem>().mixer().voicesInUse(); }

    harness::Harness h;
    HammerController* controller = nullptr;
};

// Every set stands inside the drawing area at the nails' depth, no two nails closer than
// the spacing (random draws alone put some heads on top of each other).
void expectASpreadSet(const std::vector<engine::Vec3>& set) {
    for (size_t i = 0; i < set.size(); ++i) {
        EXPECT_GE(set[i].x, HammerController::kMinX);
        EXPECT_LE(set[i].x, HammerController::kMaxX);
        EXPECT_GE(set[i].y, HammerController::kMinY);
        EXPECT_LE(set[i].y, HammerController::kMaxY);
        EXPECT_FLOAT_EQ(set[i].z, HammerController::kNailZ);
        for (size_t j = 0; j < i; ++j)
            EXPECT_GE(std::hypot(set[i].x - set[j].x, set[i].y - set[j].y), HammerController::kMinSpacing)
                << "nails " << j << " and " << i;
    }
}

TEST_F(HammerTest, AFreshSetStandsApartWithNothingDriven) {
    EXPECT_EQ(controller->number, 0);
    EXPECT_EQ(controller->numberText->text, "0");
    for (auto& n : controller->nails) {
        EXPECT_FALSE(n->isDone);
        EXPECT_EQ(n->numberState, 0);
    }
    expectASpreadSet(spots());
    for (int set = 0; set < 60; ++set) {
        controller->OnReset();
        expectASpreadSet(spots());
    }
}

// Each blow drives the nail a step; the third makes it flush, counts it and takes its
// collider away, so a fourth tap there lands on the plank and counts nothing.
TEST_F(HammerTest, ANailTakesExactlyThreeBlows) {
    Nails& n = nail(0);
    const engine::Vec3 start = n.transform().position();
    for (int blows = 1; blows <= Nails::kBlows; ++blows) {
        blow(n);
        EXPECT_EQ(n.numberState, blows);
        EXPECT_EQ(controller->lastHitTag, "Item");
        EXPECT_NEAR(n.transform().position().z, start.z + 1.5f * static_cast<float>(blows), 1e-4);
        EXPECT_EQ(n.isDone, blows == Nails::kBlows);
        EXPECT_EQ(controller->number, blows == Nails::kBlows ? 1 : 0);
    }
    EXPECT_FALSE(n.boxCollider->enabled());
    EXPECT_EQ(controller->numberText->text, "1");
    blow(n);
    EXPECT_EQ(controller->lastHitTag, "Board");
    EXPECT_EQ(controller->taps, Nails::kBlows + 1);
    EXPECT_EQ(n.numberState, Nails::kBlows);
    EXPECT_EQ(controller->number, 1);
}

TEST_F(HammerTest, EveryBlowSwingsTheHammerOverWhatItHitAndSounds) {
    auto* swing = h.component<Game_42::HammerSwing>();
    for (bool onNail : {true, false}) {
        const int swings = swing->swings, playing = voices();
        const engine::Vec3 target = onNail ? nail(1).transform().position() : engine::Vec3{};
        if (onNail) {
            blow(nail(1));
        } else {
            h.tap(30, 800);  // the plank beside the nails
            h.step();
        }
        EXPECT_EQ(swing->swings, swings + 1);
        EXPECT_GT(voices(), playing);
        if (onNail) {
            EXPECT_NEAR(swing->transform().position().x, target.x, 1e-4);
            EXPECT_NEAR(swing->transform().position().y, target.y, 1e-4);
        } else {
            EXPECT_EQ(controller->lastHitTag, "Board");
        }
        h.wait(1.0f);  // the sound has ended
    }
}

// The blow that drives the last nail counts it, then the whole set stands again at once.
TEST_F(HammerTest, TheLastNailOfASetBringsANewSet) {
    const std::vector<engine::Vec3> before = spots();
    for (size_t i = 0; i < controller->nails.size(); ++i)
        for (int b = 0; b < Nails::kBlows; ++b) {
            if (i + 1 == controller->nails.size() && b + 1 == Nails::kBlows) break;
            blow(nail(i));
        }
    const int last = static_cast<int>(controller->nails.size()) - 1;
    EXPECT_EQ(controller->number, last);
    EXPECT_EQ(nail(static_cast<size_t>(last)).numberState, Nails::kBlows - 1);
    blow(nail(static_cast<size_t>(last)));
    EXPECT_EQ(controller->number, last + 1);
    for (auto& n : controller->nails) {
        EXPECT_FALSE(n->isDone);
        EXPECT_EQ(n->numberState, 0);
        EXPECT_TRUE(n->boxCollider->enabled());
    }
    const std::vector<engine::Vec3> after = spots();
    expectASpreadSet(after);
    EXPECT_NE(after[0].x, before[0].x);
    // And the new nails take blows again.
    blow(nail(0));
    EXPECT_EQ(nail(0).numberState, 1);
}

// What a tap hit is detail for a verbose run, not a line per tap in a normal one.
TEST_F(HammerTest, ATapWritesNothingToTheLog) {
    std::vector<std::string> lines;
    engine::setLogSink([&](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
    blow(nail(0));
    h.tap(30, 800);
    h.step();
    engine::setLogSink({});
    EXPECT_EQ(controller->taps, 2);
    EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(HammerTest, TheOverlayIsNotThePlankAndItsHomeButtonLeaves) {
    auto* swing = h.component<Game_42::HammerSwing>();
    const engine::Vec2 bar = h.screenPoint("MainCanvas/Bar").value();
    h.tap(bar.x, bar.y);
    h.step();
    EXPECT_EQ(controller->taps, 0);
    EXPECT_EQ(swing->swings, 0);
    ASSERT_TRUE(h.tapOn("MainCanvas/Bar/HomeBtn"));
    h.step(2);
    EXPECT_EQ(h.world().activeScene()->buildIndex(), 0);
}

TEST_F(HammerTest, WithTheSoundOffBlowsStillDriveInSilence) {
    engine::preferences().setInt("Key_Sound", 0);
    open();
    const int playing = voices();
    blow(nail(0));
    blow(nail(0));
    EXPECT_EQ(nail(0).numberState, 2);
    EXPECT_EQ(voices(), playing);
}

}  // namespace

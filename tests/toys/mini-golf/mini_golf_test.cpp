// The putting green: touches in window pixels (top-left origin) drop, aim and putt balls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/gameplay/drag_body.h"
#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "tests/support/log_capture.h"
#include "tests/support/harness.h"
#include "toys/mini-golf/GolfBall.h"
#include "toys/mini-golf/GolfController.h"
#include "toys/mini-golf/scene.h"

namespace {

using engine::Vec2;
using engine::Vec3;

struct Green {
    Green() {
        EXPECT_TRUE(h.load(mini_golf::entry().buildIndex));
        h.step();
        controller = h.component<mini_golf::GolfController>();
    }
    // The ball being aimed or the last one out.
    engine::GameObject* lastBall() {
        const std::vector<engine::GameObject*> out = controller->list_PoolGolfs.takenCopies();
        return out.empty() ? nullptr : out.back();
    }
    engine::Rigidbody* body(engine::GameObject* b) { return b->getComponent<engine::Rigidbody>(); }
    // Drops a ball at `at` on the green and pulls back to `to` (both on the ground), then lets go.
    engine::GameObject* putt(Vec3 at, Vec3 to) {
        const Vec2 a = h.windowPoint(at), b = h.windowPoint(to);
        h.down(0, a.x, a.y);
        h.step();
        engine::GameObject* ball = lastBall();
        for (int s = 1; s <= 5; ++s) {
            h.move(0, a.x + (b.x - a.x) * static_cast<float>(s) / 5.0f, a.y + (b.y - a.y) * static_cast<float>(s) / 5.0f);
            h.step();
        }
        h.up(0, b.x, b.y);
        h.step();
        return ball;
    }
    harness::Harness h;
    mini_golf::GolfController* controller = nullptr;
};

TEST(MiniGolf, ATouchOnTheGreenDropsABallThatAPullBackPuttsAwayAsHardAsThePullIsLong) {
    struct Case {
        float pull;  // metres behind the ball, towards the camera
    };
    float speeds[2] = {};
    const Case cases[] = {{0.5f}, {1.0f}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(cases[i].pull);
        Green g;
        const Vec3 at{0.8f, 0, -2.0f};
        const Vec2 w = g.h.windowPoint(at);
        g.h.down(0, w.x, w.y);
        g.h.step();
        engine::GameObject* ball = g.lastBall();
        ASSERT_NE(ball, nullptr);
        EXPECT_TRUE(g.body(ball)->isKinematic()) << "resting where it was dropped";
        EXPECT_NEAR(ball->transform().position().x, at.x, 0.02f);
        EXPECT_NEAR(ball->transform().position().z, at.z, 0.02f);
        g.h.up(0, w.x, w.y);  // on the ball itself: hardly a putt
        g.h.step(30);
        ball = g.putt({0.8f, 0, -1.0f}, {0.8f, 0, -1.0f - cases[i].pull});
        g.h.step();
        const Vec3 v = g.body(ball)->velocity();
        EXPECT_FALSE(g.body(ball)->isKinematic());
        EXPECT_GT(v.z, 0.1f) << "away from the finger";
        EXPECT_NEAR(v.x, 0.0f, 0.05f * v.z);
        speeds[i] = v.length();
    }
    EXPECT_NEAR(speeds[1] / speeds[0], 2.0f, 0.15f);
}

TEST(MiniGolf, ATouchOffTheGreenDropsNothing) {
    Green g;
    const Vec2 rough = g.h.windowPoint({0, 0, 6.0f});  // the grass beyond the far edge
    g.h.tap(rough.x, rough.y);
    g.h.step();
    EXPECT_EQ(g.controller->list_PoolGolfs.outCount(), 0);
    EXPECT_FALSE(g.controller->_nowBallSellect);
}

TEST(MiniGolf, AReleaseWhoseRayMeetsNothingPuttsNothing) {
    Green g;
    const Vec2 at = g.h.windowPoint({0, 0, -1.0f});
    g.h.down(0, at.x, at.y);
    g.h.step();
    ASSERT_EQ(g.controller->list_PoolGolfs.outCount(), 1);
    // Up past the top of the green, over open grass no ray meets, and let go there.
    g.h.move(0, at.x, 120);
    g.h.step();
    g.h.up(0, at.x, 120);
    g.h.step(5);
    EXPECT_EQ(g.controller->putts, 0);
    EXPECT_EQ(g.controller->list_PoolGolfs.outCount(), 0) << "the ball, never hit, went back";
    EXPECT_FALSE(g.controller->_nowBallSellect);
}

TEST(MiniGolf, AHoledBallCountsOnceEvenWhereTwoTriggersMeet) {
    Green g;
    // A second trigger on the third hole, as a hole of two colliders would have.
    engine::GameObject* hole = g.h.find("Hole 3");
    auto* extra = g.h.world().createObject("Hole 3 Rim", hole);
    extra->tag = "Hole";
    extra->transform().setPosition(hole->transform().position());
    auto* trigger = extra->addComponent<engine::SphereCollider>();
    trigger->setRadius(0.2f);
    trigger->setTrigger(true);
    g.h.step();
    const Vec3 holeAt{-0.6f, 0, -0.9f};
    engine::GameObject* ball = g.putt(holeAt + Vec3{0, 0, -1.2f}, holeAt + Vec3{0, 0, -1.9f});
    g.h.wait(3.0f);
    EXPECT_EQ(g.controller->numberGolf, 1);
    EXPECT_EQ(g.controller->_txtNumber->text, "1");
    EXPECT_FALSE(ball->activeSelf()) << "gone into the hole";
    EXPECT_EQ(g.controller->list_PoolGolfs.outCount(), 0);
}

TEST(MiniGolf, ABallShrinksAwayEightSecondsAfterItsPuttAndOneHoledWhileShrinkingCountsOnce) {
    struct Case {
        const char* what;
        bool holeWhileShrinking;
    };
    for (const Case c : {Case{"missed", false}, Case{"holed while shrinking", true}}) {
        SCOPED_TRACE(c.what);
        Green g;
        LogCapture log;
        engine::GameObject* ball = g.putt({1.5f, 0, -3.0f}, {1.5f, 0, -3.15f});
        g.h.wait(7.9f);
        EXPECT_TRUE(ball->activeSelf());
        g.h.wait(0.15f);
        auto* golf = ball->getComponent<mini_golf::GolfBall>();
        ASSERT_TRUE(golf->shrinking);
        if (c.holeWhileShrinking) {
            // Rolling onto the second hole.
            g.body(ball)->setPosition({1.2f, 0.1f, 0.7f});
            g.body(ball)->setVelocity({0, 0, 1.5f});
            g.h.step(6);
        }
        g.h.wait(0.5f);
        EXPECT_FALSE(ball->activeSelf());
        EXPECT_EQ(g.controller->numberGolf, c.holeWhileShrinking ? 1 : 0);
        EXPECT_EQ(g.controller->list_PoolGolfs.outCount(), 0);
        EXPECT_TRUE(log.lines.empty()) << "no second return refused: " << log.lines.front();
        // The next ball is the same one, whole again.
        const Vec2 at = g.h.windowPoint({0, 0, -1.0f});
        g.h.down(0, at.x, at.y);
        g.h.step();
        EXPECT_EQ(g.lastBall(), ball);
        EXPECT_NEAR(ball->transform().localScale().x, 1.0f, 1e-4f);
        EXPECT_EQ(g.controller->list_PoolGolfs.size(), 1);
    }
}

}  // namespace

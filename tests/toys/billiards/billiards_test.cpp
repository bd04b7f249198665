// The pool table: drags in window pixels (top-left origin) from the white ball shoot it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "tests/support/harness.h"
#include "toys/billiards/Ball.h"
#include "toys/billiards/SnookerController.h"
#include "toys/billiards/WhiteBall.h"
#include "toys/billiards/scene.h"

namespace {

using engine::Vec2;
using engine::Vec3;

struct Table {
    explicit Table(harness::Options options = {}) : h(options) {
        EXPECT_TRUE(h.load(billiards::entry().buildIndex));
        h.step();
        controller = h.component<billiards::SnookerController>();
        white = h.find("White Ball")->getComponent<engine::Rigidbody>();
    }
    engine::Rigidbody* ball(int number) {
        return h.find("Ball " + std::to_string(number))->getComponent<engine::Rigidbody>();
    }
    // Pixels of a 960-pixel-tall window, as the pull is measured.
    float scale() { return static_cast<float>(h.world().screen.height) / 960.0f; }
    // Presses on the white ball, pulls by (dx, dy) reference pixels (dy > 0 down the
    // screen) and lets go; one frame later.
    void shoot(float dx, float dy) {
        const Vec2 at = h.windowPoint(white->position());
        const Vec2 to{at.x + dx * scale(), at.y + dy * scale()};
        h.down(0, at.x, at.y);
        h.step();
        for (int s = 1; s <= 5; ++s) {
            h.move(0, at.x + (to.x - at.x) * static_cast<float>(s) / 5.0f, at.y + (to.y - at.y) * static_cast<float>(s) / 5.0f);
            h.step();
        }
        h.up(0, to.x, to.y);
        h.step(2);
    }
    // Puts a ball somewhere at rest.
    static void place(engine::Rigidbody* b, Vec3 at) {
        b->setPosition(at);
        b->setVelocity({});
        b->setAngularVelocity({});
    }
    harness::Harness h;
    billiards::SnookerController* controller = nullptr;
    engine::Rigidbody* white = nullptr;
};

harness::Options wide() {
    harness::Options o;
    o.width = 1280;
    o.height = 720;
    return o;
}

TEST(Billiards, AShotGoesAwayFromThePullAndGrowsWithItUpToTheLimit) {
    struct Case {
        float pull;    // reference pixels straight down the screen from the white ball
        bool shoots;
    };
    const Case cases[] = {{19, false}, {21, true}, {60, true}, {200, true}, {300, true}, {500, true}};
    for (const harness::Options& options : {harness::Options{}, wide()}) {
        SCOPED_TRACE(options.width);
        float last = 0;
        float atLimit = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.pull);
            Table t(options);
            t.shoot(0, c.pull);
            const Vec3 v = t.white->velocity();
            EXPECT_EQ(t.controller->shots, c.shoots ? 1 : 0);
            if (!c.shoots) {
                EXPECT_LT(v.length(), 1e-3f);
                continue;
            }
            EXPECT_GT(v.z, 0.0f) << "up the table, away from the finger below";
            EXPECT_NEAR(v.x, 0.0f, 0.05f * v.length());
            if (c.pull <= 300) {
                EXPECT_GT(v.length(), last * 1.05f) << "a longer pull shoots harder";
                last = v.length();
                atLimit = v.length();
            } else {
                EXPECT_NEAR(v.length(), atLimit, 0.02f * atLimit) << "no harder past the limit";
            }
        }
        EXPECT_GT(atLimit, 6.0f);
    }
}

TEST(Billiards, TheAimLineFollowsTheFingerOnTheTableAndHidesAtTheShot) {
    Table t;
    const Vec2 at = t.h.windowPoint(t.white->position());
    t.h.down(0, at.x, at.y);
    t.h.step();
    t.h.move(0, at.x + 80, at.y + 120);
    t.h.step();
    const auto* line = t.h.find("Aim Line")->getComponent<engine::LineRenderer>();
    ASSERT_TRUE(line->enabled());
    ASSERT_EQ(line->points.size(), 2u);
    // The far end lies under the finger on the table, not on the camera's near plane.
    EXPECT_NEAR(line->points[1].y, t.white->position().y, 1e-3f);
    const Vec2 seen = t.h.windowPoint(line->points[1]);
    EXPECT_NEAR(seen.x, at.x + 80, 1.0f);
    EXPECT_NEAR(seen.y, at.y + 120, 1.0f);
    t.h.up(0, at.x + 80, at.y + 120);
    t.h.step();
    EXPECT_FALSE(line->enabled());
}

TEST(Billiards, APressThatMissesTheWhiteBallShootsNothing) {
    Table t;
    const Vec2 at = t.h.windowPoint(t.white->position() + Vec3{1.2f, 0, 0});
    t.h.drag(at.x, at.y, at.x, at.y + 200);
    t.h.step(5);
    EXPECT_EQ(t.controller->shots, 0);
    EXPECT_LT(t.white->velocity().length(), 1e-3f);
}

TEST(Billiards, ABallKnockedIntoAPocketLeavesTheTableAndIsCountedOnce) {
    Table t;
    // A ball just out from the bottom-left corner pocket, the white ball behind it in line.
    engine::Rigidbody* target = t.ball(3);
    Table::place(target, {-1.3f, 0.12f, -3.0f});
    Table::place(t.white, {-0.7f, 0.12f, -2.4f});
    t.h.step();
    const int before = t.controller->NumberTotal();
    // Pulled up and right, so the shot runs down and left.
    t.shoot(110, -110);
    t.h.wait(2.0f);
    EXPECT_FALSE(target->gameObject()->activeSelf()) << "gone into the pocket";
    EXPECT_EQ(t.controller->NumberTotal(), before - 1);
    EXPECT_TRUE(t.white->gameObject()->activeSelf());
    EXPECT_GE(t.controller->clicks, 1) << "the knock was heard";
}

TEST(Billiards, APocketedWhiteBallComesBackToWhereItWasShotFromOrTheNearestFreeSpot) {
    struct Case {
        const char* what;
        bool spotTaken;
    };
    for (const Case c : {Case{"free", false}, Case{"taken by another ball", true}}) {
        SCOPED_TRACE(c.what);
        Table t;
        const Vec3 from{-1.3f, 0.12f, -3.0f};
        Table::place(t.white, from);
        t.h.step();
        t.shoot(110, -110);
        // While it rolls to the pocket another ball comes to rest where it was shot from.
        if (c.spotTaken) Table::place(t.ball(5), from);
        t.h.wait(1.5f);
        auto* whiteBall = t.white->gameObject()->getComponent<billiards::WhiteBall>();
        ASSERT_EQ(whiteBall->returns, 1);
        EXPECT_TRUE(t.white->gameObject()->activeSelf());
        EXPECT_LT(t.white->velocity().length(), 0.05f) << "at rest";
        const float away = (t.white->position() - from).length();
        if (!c.spotTaken) {
            EXPECT_LT(away, 0.02f);
        } else {
            EXPECT_GE((t.white->position() - t.ball(5)->position()).length(), 2 * 0.12f) << "not on top of it";
            EXPECT_LT(away, 0.5f) << "close by";
        }
    }
}

TEST(Billiards, TheTableRacksItselfTwoSecondsAfterTheLastBallIsDown) {
    Table t;
    engine::Rigidbody* target = t.ball(3);
    Table::place(target, {-1.3f, 0.12f, -3.0f});
    Table::place(t.white, {-0.7f, 0.12f, -2.4f});
    t.h.step();
    t.controller->SetNumberTotal(1);  // as if the other fourteen were down already
    t.shoot(110, -110);
    // Wait until it drops, then time the rack from there.
    int frames = 0;
    while (target->gameObject()->activeSelf() && frames++ < 180) t.h.step();
    ASSERT_FALSE(target->gameObject()->activeSelf());
    EXPECT_EQ(t.controller->NumberTotal(), 0);
    t.h.wait(1.9f);
    EXPECT_FALSE(target->gameObject()->activeSelf()) << "not yet";
    t.h.wait(0.2f);
    EXPECT_TRUE(target->gameObject()->activeSelf());
    EXPECT_EQ(t.controller->NumberTotal(), 15);
    const Vec3 rackedAt = target->position();
    EXPECT_NEAR(rackedAt.z, target->gameObject()->getComponent<billiards::Ball>()->_defaultPos.z, 1e-3f);
    EXPECT_NEAR(t.white->position().z, t.white->gameObject()->getComponent<billiards::WhiteBall>()->_defaultPos.z, 1e-3f);
}

TEST(Billiards, ASlowTouchBetweenBallsMakesNoClick) {
    struct Case {
        float pull;
        bool clicks;
    };
    const Case cases[] = {{24, false}, {150, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pull);
        Table t;
        Table::place(t.ball(3), {0, 0.12f, -1.2f});  // just up the table from the white ball
        t.h.step();
        t.shoot(0, c.pull);
        t.h.wait(1.5f);
        EXPECT_GT((t.ball(3)->position() - Vec3{0, 0.12f, -1.2f}).length(), 0.01f) << "it was touched";
        EXPECT_EQ(t.controller->clicks > 0, c.clicks);
    }
}

}  // namespace

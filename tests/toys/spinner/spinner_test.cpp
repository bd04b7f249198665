// The spinner, swirled, held and tinted with fingers in window pixels (top-left origin).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "kit/kit.h"
#include "tests/support/harness.h"
#include "toys/spinner/SpinBlur.h"
#include "toys/spinner/SpinnerController.h"
#include "toys/spinner/art.h"
#include "toys/spinner/scene.h"

namespace {

using Game_12::SpinnerController;
using engine::Vec2;

class SpinnerTest : public ::testing::Test {
protected:
    void boot(float dt = 1.0f / 60.0f) {
        dt_ = dt;
        harness::Options o;
        o.dt = dt;
        h = std::make_unique<harness::Harness>(o);
        ASSERT_TRUE(h->load(Game_12::entry().buildIndex));
        h->step();
        spinner = h->component<SpinnerController>();
        ASSERT_NE(spinner, nullptr);
    }
    void SetUp() override { boot(); }

    Vec2 centre() { return *h->screenPoint(spinner->m_tran_Spinner.get()); }
    // Pixels per world unit on the window.
    float scale() { return 960.0f / 10.0f; }
    // A point at `degrees` (counter-clockwise from the right, as seen) about the spinner's
    // centre, `radius` world units out, in window pixels.
    Vec2 around(float degrees, float radius) {
        const Vec2 c = centre();
        const float a = degrees * engine::kDeg2Rad;
        return {c.x + std::cos(a) * radius * scale(), c.y - std::sin(a) * radius * scale()};
    }
    // Grabs the arm at `fromDegrees` (the lower one at rest) and swirls round the centre by
    // `degrees` over `seconds`.
    void swirl(float degrees, float seconds, float fromDegrees = -90) {
        const int frames = std::max(1, static_cast<int>(std::lround(seconds / dt_)));
        Vec2 p = around(fromDegrees, Game_12::art::kArmDistance);
        h->down(0, p.x, p.y);
        h->step();
        for (int i = 1; i <= frames; ++i) {
            p = around(fromDegrees + degrees * static_cast<float>(i) / static_cast<float>(frames),
                       Game_12::art::kArmDistance);
            h->move(0, p.x, p.y);
            h->step();
        }
        h->up(0, p.x, p.y);
        h->step();
    }
    float turn() { return spinner->m_tran_Spinner->transform().localEulerAngles().z; }

    std::unique_ptr<harness::Harness> h;
    SpinnerController* spinner = nullptr;
    float dt_ = 1.0f / 60.0f;
};

TEST_F(SpinnerTest, ASwirlSpinsItAtTheGesturesAverageSpeedInItsDirection) {
    struct Case {
        float degrees, seconds;
        int direction;
    };
    const Case cases[] = {{360, 1.0f, 1}, {-270, 0.5f, -1}, {180, 1.0f, 1}};
    for (const Case& c : cases) {
        boot();
        swirl(c.degrees, c.seconds);
        // Measured about the spinner's own centre on the screen: the whole sweep counts.
        const float expected = std::fabs(c.degrees) / (c.seconds + dt_);
        EXPECT_NEAR(spinner->_speed, expected, expected * 0.06f) << c.degrees;
        EXPECT_EQ(spinner->direction, c.direction) << c.degrees;
        EXPECT_FALSE(spinner->isClickSpinner);
        // It turns the way the finger went: the arm that was grabbed at the bottom moves
        // right on the screen for a counter-clockwise swirl, left for a clockwise one.
        h->step(3);
        const Vec2 arm = *h->screenPoint("Spinner/Body/Arm 1");
        EXPECT_EQ(arm.x > centre().x, c.direction > 0) << c.degrees;
    }
}

// The same swirl, again and again, spins it as fast each time: each grab times only itself.
TEST_F(SpinnerTest, TheSameSwirlThreeTimesGivesTheSameSpeedEachTime) {
    const float expected = 360 / (1.0f + dt_);
    for (int i = 0; i < 3; ++i) {
        // Taken by the first arm wherever the last spin left it.
        const Vec2 arm = *h->screenPoint("Spinner/Body/Arm 1");
        const float at = std::atan2(centre().y - arm.y, arm.x - centre().x) * engine::kRad2Deg;
        swirl(360, 1.0f, at);
        ASSERT_FALSE(spinner->isClickSpinner);
        EXPECT_NEAR(spinner->_speed, expected, expected * 0.06f) << "swirl " << i + 1;
        EXPECT_EQ(spinner->timeClick, 0.0f) << "swirl " << i + 1;
        h->wait(0.5f);
    }
}

TEST_F(SpinnerTest, ItTurnsAsFarEachSecondAtAnyFrameRate) {
    float turned[3] = {};
    const float rates[3] = {30, 60, 144};
    for (int k = 0; k < 3; ++k) {
        boot(1.0f / rates[k]);
        spinner->_speed = 180;
        spinner->direction = 1;
        const float before = turn();
        h->wait(0.5f);
        turned[k] = std::remainder(turn() - before, 360.0f);
    }
    // 180 a second for half a second, less a little slowing: about 87 degrees, the same at
    // every rate (not 87 a frame).
    for (float t : turned) EXPECT_NEAR(t, 87.5f, 2.0f);
}

TEST_F(SpinnerTest, ASpinSlowsSteadilyToRest) {
    spinner->_speed = 360;  // six degrees a frame at 60 frames a second
    spinner->direction = -1;
    h->wait(9.0f);
    EXPECT_NEAR(spinner->_speed, 180, 2);
    h->wait(9.1f);
    EXPECT_EQ(spinner->_speed, 0);
    const float still = turn();
    h->wait(1.0f);
    EXPECT_EQ(turn(), still);
}

TEST_F(SpinnerTest, AScriptedSwirlSpinsItAndItComesToRest) {
    swirl(540, 1.0f);
    ASSERT_GT(spinner->_speed, 400);
    const float start = turn();
    h->wait(0.25f);
    EXPECT_GT(std::fabs(std::remainder(turn() - start, 360.0f)), 50);
    h->wait(30.0f);
    EXPECT_EQ(spinner->_speed, 0);
}

TEST_F(SpinnerTest, GrabbingAnArmStopsItAndHoldingTheCentreDragsItTurning) {
    spinner->_speed = 300;
    const Vec2 c = centre();
    h->down(0, c.x, c.y);
    h->step();
    EXPECT_TRUE(spinner->isClickMid);
    h->move(0, c.x + 60, c.y + 90);
    h->step(3);
    EXPECT_GT(spinner->_speed, 290);
    const Vec2 moved = centre();
    EXPECT_NEAR(moved.x, c.x + 60, 1.5f);
    EXPECT_NEAR(moved.y, c.y + 90, 1.5f);
    h->up(0, c.x + 60, c.y + 90);
    h->step();
    EXPECT_FALSE(spinner->isClickMid);

    const Vec2 arm = around(-90, Game_12::art::kArmDistance);
    h->down(0, arm.x, arm.y);
    h->step();
    EXPECT_TRUE(spinner->isClickSpinner);
    EXPECT_EQ(spinner->_speed, 0);
    h->up(0, arm.x, arm.y);
    h->step();
}

TEST_F(SpinnerTest, GrabsThatSpinNothing) {
    // Let go without moving: no angle, no spin.
    const Vec2 arm = around(-90, Game_12::art::kArmDistance);
    h->tap(arm.x, arm.y);
    h->step();
    EXPECT_EQ(spinner->_speed, 0);
    // A grab let go in no time at all: no spin, and no 0 / 0.
    for (float angle : {0.0f, 45.0f}) {
        spinner->isClickSpinner = true;
        spinner->timeClick = 0;
        spinner->_angle = angle;
        spinner->OnReset();
        EXPECT_EQ(spinner->_speed, 0) << angle;
        EXPECT_FALSE(std::isnan(spinner->_speed));
    }
    // A press that misses, or a spinner out of the ray's reach, does nothing.
    spinner->_speed = 100;
    h->tap(30, 900);
    h->step();
    EXPECT_FALSE(spinner->isClickSpinner || spinner->isClickMid);
    spinner->_rangeCheck = 5;  // the camera stands 10 units away
    h->down(0, arm.x, arm.y);
    h->step();
    EXPECT_FALSE(spinner->isClickSpinner);
    EXPECT_GT(spinner->_speed, 95);
    h->up(0, arm.x, arm.y);
    h->step();
}

// A fast turn leaves a smear in the spinner's own colour; slow, held or still, none.
TEST_F(SpinnerTest, AFastTurnSmearsAndASlowOneDoesNot) {
    auto* blur = h->component<Game_12::SpinBlur>();
    ASSERT_NE(blur, nullptr);
    ASSERT_FALSE(blur->ghosts.empty());
    auto seen = [&] {
        float alpha = 0;
        for (const auto& g : blur->ghosts)
            if (g->enabled()) alpha = std::max(alpha, g->color.a);
        return alpha;
    };
    spinner->SetColor(3);
    struct Case {
        float speed;
        bool smeared;
    };
    for (const Case c : {Case{2000, true}, Case{600, true}, Case{120, false}, Case{0, false}}) {
        spinner->_speed = c.speed;
        h->step();
        EXPECT_EQ(seen() > 0, c.smeared) << c.speed;
    }
    spinner->_speed = 2000;
    h->step();
    EXPECT_EQ(blur->ghosts[0]->color.g, 0.0f);  // magenta, as the frame
    // Grabbing an arm stops it, and the smear with it.
    const Vec2 arm = *h->screenPoint("Spinner/Body/Arm 1");
    h->down(0, arm.x, arm.y);
    h->step();
    ASSERT_TRUE(spinner->isClickSpinner);
    EXPECT_EQ(seen(), 0.0f);
    h->up(0, arm.x, arm.y);
    h->step();
}

TEST_F(SpinnerTest, ColoursTintTheSpinner) {
    struct Case {
        int type;
        engine::Color color;
    };
    const Case cases[] = {{1, {0, 0, 0}}, {2, {1, 0.92f, 0.016f}}, {3, {1, 0, 1}},
                          {4, {0, 1, 1}}, {7, {1, 1, 1}},          {0, {1, 1, 1}}};
    for (const Case& c : cases) {
        spinner->SetColor(c.type);
        const engine::Color got = spinner->spriteRenderer->color;
        EXPECT_NEAR(got.r, c.color.r, 1e-4f) << c.type;
        EXPECT_NEAR(got.g, c.color.g, 1e-4f) << c.type;
        EXPECT_NEAR(got.b, c.color.b, 1e-4f) << c.type;
        EXPECT_EQ(got.a, 1.0f);
    }
    // The buttons below it.
    ASSERT_TRUE(h->tapOn("Colours/Colour 3"));
    h->step();
    EXPECT_EQ(spinner->spriteRenderer->color.g, 0.0f);
}

}  // namespace

// In a wide window the spinner plays in the portrait column; dragged by its centre off the
// column's side (or up under the overlay's bar), it stops at the edge, where a finger can
// still take hold of it.
TEST(SpinnerColumn, ADragOffTheColumnLeavesItWithinReach) {
    harness::Options o;
    o.width = 1280;
    o.height = 720;
    harness::Harness h(o);
    ASSERT_TRUE(h.load(Game_12::entry().buildIndex));
    h.step();
    auto* spinner = h.component<SpinnerController>();
    ASSERT_NE(spinner, nullptr);
    const engine::Rect column = h.world().playArea();
    ASSERT_LT(column.width, 1280.0f);
    struct Case {
        float x, y;
    };
    for (const Case c : {Case{1270, 700}, Case{5, 10}}) {
        const Vec2 from = *h.screenPoint(spinner->m_tran_Spinner.get());
        h.down(0, from.x, from.y);
        h.step();
        ASSERT_TRUE(spinner->isClickMid);
        h.move(0, c.x, c.y);
        h.step(2);
        h.up(0, c.x, c.y);
        h.step();
        const Vec2 at = *h.screenPoint(spinner->m_tran_Spinner.get());
        EXPECT_GE(at.x, column.x - 0.5f) << c.x;
        EXPECT_LE(at.x, column.xMax() + 0.5f) << c.x;
        EXPECT_GE(at.y, -0.5f) << c.y;
        EXPECT_LE(at.y, 720.5f) << c.y;
        // Back where a press reaches it: just inside the column and below the bar, on its hub.
        const float below = static_cast<float>(kit::barBottomPixels(h.world()));
        EXPECT_GE(at.y, below - 0.5f) << c.y;
        const Vec2 grip{std::clamp(at.x, column.x + 10, column.xMax() - 10), std::clamp(at.y, below + 10, 710.0f)};
        h.down(0, grip.x, grip.y);
        h.step();
        EXPECT_TRUE(spinner->isClickMid) << c.x;
        h.up(0, grip.x, grip.y);
        h.step();
    }
}

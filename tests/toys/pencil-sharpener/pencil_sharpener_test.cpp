// The pencil sharpener, cranked by a finger circling the pencil, in window pixels
// (top-left origin).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/services/preferences.h"
#include "tests/support/harness.h"
#include "toys/pencil-sharpener/GotButController.h"
#include "toys/pencil-sharpener/scene.h"

namespace {

using Game_48::GotButController;

class Sharpener {
public:
    explicit Sharpener(harness::Options options = {}) : h(options) {
        EXPECT_TRUE(h.booted());
        open();
    }
    void open() {
        EXPECT_TRUE(h.load(pencil_sharpener::entry().buildIndex));
        h.step();
        c = h.component<GotButController>();
        centre = middle();
    }
    // The middle of what is left of the pencil, in window pixels.
    engine::Vec2 middle() {
        const auto* look = c->pencilScale->children().front()->getComponent<engine::MeshRenderer>();
        return h.windowPoint(look->bounds().center);
    }
    // The window point `radius` from the pencil at `degrees` clockwise from straight up.
    engine::Vec2 at(float degrees, float radius = 0) const {
        if (radius == 0) radius = circle;
        const float r = degrees * std::numbers::pi_v<float> / 180.0f;
        return {centre.x + radius * std::sin(r), centre.y - radius * std::cos(r)};
    }
    // A finger lands; the pencil (which rises as it shortens) is the centre from now on.
    void press(float degrees, float radius = 0) {
        centre = middle();
        const engine::Vec2 p = at(degrees, radius);
        h.down(0, p.x, p.y);
        h.step();
        last = degrees;
    }
    // Moves the held finger from where it is to `to` degrees, `step` degrees a frame.
    void turnTo(float to, float step = 10, float radius = 0) {
        const int n = static_cast<int>(std::round(std::abs(to - last) / step));
        for (int i = 1; i <= n; ++i) {
            const engine::Vec2 p = at(last + (to - last) * static_cast<float>(i) / static_cast<float>(n), radius);
            h.move(0, p.x, p.y);
            h.step();
        }
        last = to;
    }
    void lift() {
        const engine::Vec2 p = at(last);
        h.up(0, p.x, p.y);
        h.step();
    }
    float scale() { return c->pencilScale->transform().localScale().y; }
    float holderY() { return c->pencilTr->parent()->transform().position().y; }
    float tipTop() { return c->pencilTip->transform().position().y; }
    int voices() { return h.world().system<engine::AudioSystem>().mixer().voicesInUse(); }

    harness::Harness h;
    GotButController* c = nullptr;
    engine::Vec2 centre;
    float last = 0;
    float circle = 150;  // the finger's usual distance from the pencil, pixels
};

TEST(PencilSharpener, StartsWithAWholePencilAtRest) {
    Sharpener s;
    EXPECT_TRUE(s.c->isShatter);
    EXPECT_EQ(s.c->number, 0);
    EXPECT_FLOAT_EQ(s.scale(), 1.0f);
    EXPECT_NEAR(s.holderY(), GotButController::kRestY, 1e-4);
    EXPECT_EQ(s.c->numberText->text, "0");
}

// One circle turns the pencil once, at any frame rate and in steps of any size; an
// anticlockwise circle turns it back.
TEST(PencilSharpener, ACircleTurnsThePencilOnceAtAnyFrameRate) {
    struct Case {
        float fps, step, to, turned;
    } cases[] = {{60, 10, 360, 360}, {30, 20, 360, 360}, {60, 5, 360, 360}, {60, 10, -360, -360}};
    for (const Case& k : cases) {
        Sharpener s(harness::atFrameRate(k.fps));
        s.press(0);
        s.turnTo(k.to, k.step);
        s.lift();
        EXPECT_NEAR(s.c->wheelAngle, k.turned, 0.05) << k.fps << " fps, " << k.step << " degree steps";
        const engine::Vec3 turn = s.c->pencilTr->parent()->transform().localRotation() * engine::Vec3{1, 0, 0};
        EXPECT_NEAR(turn.x, 1.0f, 1e-3);  // a whole turn brings the holder round
        EXPECT_FALSE(s.c->wheelBeingHeld);
    }
}

TEST(PencilSharpener, TheRightHalfTurnsWithoutSharpening) {
    Sharpener s;
    s.press(20);
    s.turnTo(160);
    s.turnTo(40);
    EXPECT_NEAR(s.c->wheelAngle, 20, 0.05);
    EXPECT_FLOAT_EQ(s.scale(), 1.0f);
    EXPECT_EQ(s.c->sharpenings, 0);
    const engine::Vec3 euler = s.c->pencilTr->parent()->transform().localEulerAngles();
    EXPECT_NEAR(std::fmod(euler.y + 360.0f, 360.0f), 340.0f, 0.05);  // turned to -wheelAngle
}

// On the left half each moving frame shortens the pencil by a frame time of scale; the
// holder rises by what was cut, so the point stays in the blade.
TEST(PencilSharpener, TheLeftHalfShortensThePencilAndKeepsItsPointInTheBlade) {
    Sharpener s;
    const float tip = s.tipTop(), rest = s.holderY();
    s.press(190);
    s.turnTo(290);  // ten moving frames
    EXPECT_EQ(s.c->sharpenings, 10);
    EXPECT_NEAR(s.scale(), 1.0f - 10.0f / 60.0f, 1e-4);
    EXPECT_NEAR(s.holderY() - rest, s.c->pencilLength * 10.0f / 60.0f, 1e-3);
    EXPECT_NEAR(s.tipTop(), tip, 1e-3);
    EXPECT_TRUE(s.c->par->isPlaying());
}

TEST(PencilSharpener, NearTheMiddleNothingTurnsOrSharpens) {
    Sharpener s;
    s.press(0, 15);
    s.turnTo(270, 10, 15);
    EXPECT_EQ(s.c->wheelAngle, 0);
    EXPECT_EQ(s.c->sharpenings, 0);
    // Stepping out again counts only from the direction taken inside.
    s.turnTo(280, 10, 150);
    EXPECT_NEAR(s.c->wheelAngle, 10, 0.05);
}

// A whole pencil lasts about 55 cuts at 60 frames a second; then it drops away and comes
// back new a second later. Turning meanwhile does nothing, and turning on afterwards
// starts from where the finger is, not with a jump.
TEST(PencilSharpener, AWornPencilIsReplacedAndTurningWaitsForIt) {
    Sharpener s;
    s.circle = 60;  // a worn pencil stands high: a small circle stays on the screen
    s.press(190);
    while (s.c->isShatter && s.c->sharpenings < 100) {
        if (s.last >= 350) {  // round the left half again
            s.lift();
            s.press(190);
        }
        s.turnTo(s.last + 10);
    }
    const int cuts = s.c->sharpenings;
    EXPECT_GE(cuts, 54);
    EXPECT_LE(cuts, 56);
    EXPECT_EQ(s.c->number, 1);
    EXPECT_EQ(s.c->numberText->text, "1");
    EXPECT_FALSE(s.c->isShatter);
    const float angle = s.c->wheelAngle;
    const engine::Quat turn = s.c->pencilTr->parent()->transform().localRotation();
    s.turnTo(s.last + 60);
    EXPECT_EQ(s.c->wheelAngle, angle);
    EXPECT_EQ(s.c->sharpenings, cuts);
    EXPECT_TRUE((s.c->pencilTr->parent()->transform().localRotation() * engine::Vec3{1, 0, 0} -
                 turn * engine::Vec3{1, 0, 0}).length() < 1e-5f);
    s.h.wait(1.05f);
    EXPECT_TRUE(s.c->isShatter);
    EXPECT_FLOAT_EQ(s.scale(), 1.0f);
    EXPECT_NEAR(s.holderY(), GotButController::kRestY, 1e-4);
    s.turnTo(s.last + 10);
    EXPECT_NEAR(s.c->wheelAngle, angle + 10, 0.05);
}

// However long a frame is, a cut never takes the pencil to or past nothing: it stops at
// the smallest stub and the pencil is replaced.
TEST(PencilSharpener, ALongFrameNeverTurnsThePencilInsideOut) {
    Sharpener s(harness::atFrameRate(4));
    s.c->pencilScale->transform().setLocalScale({1, 0.2f, 1});
    s.press(190);
    s.turnTo(200);
    EXPECT_EQ(s.c->sharpenings, 1);
    EXPECT_FLOAT_EQ(s.scale(), GotButController::kMinScale);
    EXPECT_EQ(s.c->number, 1);
    EXPECT_FALSE(s.c->isShatter);
    EXPECT_GT(s.tipTop(), s.c->pencilScale->transform().position().y);
}

TEST(PencilSharpener, WithTheSoundOffItStillSharpensInSilence) {
    Sharpener s;
    engine::preferences().setInt("Key_Sound", 0);
    s.open();
    const int playing = s.voices();
    s.press(190);
    s.turnTo(350);
    EXPECT_EQ(s.c->sharpenings, 16);
    EXPECT_EQ(s.voices(), playing);
}

TEST(PencilSharpener, ATurnIsHeardAtOnce) {
    Sharpener s;
    const int playing = s.voices();
    s.press(190);
    s.turnTo(200);
    EXPECT_GT(s.voices(), playing);
}

}  // namespace

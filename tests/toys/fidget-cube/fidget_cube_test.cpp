// The fidget cube, turned and played with through touches in window pixels (top-left
// origin).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/services/preferences.h"
#include "tests/support/harness.h"
#include "toys/fidget-cube/ButtonClick.h"
#include "toys/fidget-cube/ButtonRotate.h"
#include "toys/fidget-cube/Button_2.h"
#include "toys/fidget-cube/FixgetCubeController.h"
#include "toys/fidget-cube/scene.h"

namespace {

using namespace Game_46;

// Below the cube, on nothing.
constexpr float kBackgroundX = 270, kBackgroundY = 860;

class FidgetCubeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.booted());
        open();
    }
    void open() {
        ASSERT_TRUE(h.load(fidget_cube::entry().buildIndex));
        h.step();
        c = h.component<FixgetCubeController>();
        ASSERT_NE(c, nullptr);
    }
    engine::GameObject& cube() { return *c->fixgetTrans.get(); }
    template <class T>
    T& gadget(const std::string& name) {
        return *h.find(name)->getComponent<T>();
    }
    void press(const std::string& name) {
        ASSERT_TRUE(h.tapOn(h.find(name)));
    }
    // Down at (x, y), then `steps` frames each moving by (dx, dy), then up.
    void drag(float x, float y, float dx, float dy, int steps) {
        h.down(0, x, y);
        h.step();
        for (int i = 1; i <= steps; ++i) {
            h.move(0, x + dx * static_cast<float>(i), y + dy * static_cast<float>(i));
            h.step();
        }
        h.up(0, x + dx * static_cast<float>(steps), y + dy * static_cast<float>(steps));
        h.step();
    }
    int voices() { return h.world().system<engine::AudioSystem>().mixer().voicesInUse(); }

    harness::Harness h;
    FixgetCubeController* c = nullptr;
};

// Every frame the finger moves turns the cube the same 2 degrees, however far it moved;
// a still finger turns nothing.
TEST_F(FidgetCubeTest, ADragTurnsTheCubeTwoDegreesAMovingFrame) {
    struct Case {
        float dx, dy;
        int steps;
    } cases[] = {{3, 0, 10}, {40, 0, 10}, {0, -25, 6}, {0, 0, 8}};
    for (const Case& k : cases) {
        const engine::Quat before = cube().transform().rotation();
        drag(kBackgroundX, kBackgroundY, k.dx, k.dy, k.steps);
        const bool moving = k.dx != 0 || k.dy != 0;
        EXPECT_NEAR(engine::Quat::angle(before, cube().transform().rotation()), moving ? 2.0f * k.steps : 0.0f, 0.05)
            << k.dx << "," << k.dy;
        EXPECT_FALSE(c->isRotate);
    }
}

// A finger moving up rolls the cube's front upwards (about x); one moving right turns it
// about y.
TEST_F(FidgetCubeTest, TheCubeTurnsTheWayTheFingerGoes) {
    const engine::Quat before = cube().transform().rotation();
    drag(kBackgroundX, kBackgroundY, 0, -10, 5);  // up the screen
    const engine::Quat turn = cube().transform().rotation() * before.inverse();
    EXPECT_NEAR(std::abs(turn.x), std::sin(5.0f * std::numbers::pi_v<float> / 180.0f), 1e-3);
    EXPECT_NEAR(turn.y, 0, 1e-4);
}

// A new drag measures its first step from where it lands, not from where the last drag
// ended: a drag straight up after one far to the right turns only about x.
TEST_F(FidgetCubeTest, ANewDragStartsFromWhereItLands) {
    drag(60, kBackgroundY, 40, 0, 10);  // ends far to the right
    const engine::Quat before = cube().transform().rotation();
    h.down(0, 60, 900);
    h.step();
    h.move(0, 60, 895);
    h.step();
    const engine::Quat turn = cube().transform().rotation() * before.inverse();
    EXPECT_NEAR(engine::Quat::angle(before, cube().transform().rotation()), 2.0f, 0.05);
    EXPECT_NEAR(turn.y, 0, 1e-4);
    h.up(0, 60, 895);
    h.step();
}

// A press on a gadget works it and does not turn the cube.
TEST_F(FidgetCubeTest, APressOnAGadgetDoesNotTurnTheCube) {
    const engine::Quat before = cube().transform().rotation();
    const engine::Vec2 at = h.screenPoint(h.find("Rocker 1")).value();
    drag(at.x, at.y, 5, 0, 5);
    EXPECT_TRUE(cube().transform().rotation() == before);
    EXPECT_FALSE(gadget<Button_2>("Rocker 1").isOpen);
}

TEST_F(FidgetCubeTest, TheSwitchSlidesOncePerPressAndClicksAtTheEnd) {
    auto& s = gadget<ButtonClick>("Switch");
    EXPECT_TRUE(s.isOpen);
    EXPECT_FLOAT_EQ(s.transform().localPosition().x, ButtonClick::kClosedX);
    const int playing = voices();
    press("Switch");
    EXPECT_TRUE(s.isChange);
    press("Switch");  // within the 0.1 s slide: ignored
    EXPECT_EQ(voices(), playing);
    h.wait(ButtonClick::kSlideSeconds);
    EXPECT_FALSE(s.isChange);
    EXPECT_FALSE(s.isOpen);
    EXPECT_FLOAT_EQ(s.transform().localPosition().x, ButtonClick::kOpenX);
    EXPECT_GT(voices(), playing);
    press("Switch");
    h.wait(ButtonClick::kSlideSeconds + 0.02f);
    EXPECT_TRUE(s.isOpen);
    EXPECT_FLOAT_EQ(s.transform().localPosition().x, ButtonClick::kClosedX);
}

// Three presses leave a knob 90 degrees further, on a notch, whether each waits for the
// last turn to end or they come during it.
TEST_F(FidgetCubeTest, AKnobTurnsANotchAPressAndRestsOnANotch) {
    for (float gap : {0.6f, 0.05f}) {
        open();
        auto& k = gadget<ButtonClick>("Knob 2");
        const float start = k.transform().localEulerAngles().z;
        for (int i = 0; i < 3; ++i) {
            press("Knob 2");
            h.wait(gap);
        }
        h.wait(ButtonClick::kTurnSeconds + 0.05f);
        EXPECT_EQ(k.notches, 3) << gap;
        const float turned = std::fmod(k.transform().localEulerAngles().z - start + 360.0f, 360.0f);
        EXPECT_NEAR(turned, 90.0f, 0.05) << "presses " << gap << " s apart";
    }
}

TEST_F(FidgetCubeTest, ARockerFlipsBetweenItsTwoPosesWithAClack) {
    auto& r = gadget<Button_2>("Rocker 2");
    const int playing = voices();
    press("Rocker 2");
    EXPECT_FALSE(r.isOpen);
    EXPECT_TRUE(r.transform().localRotation() == engine::Quat::euler(r.stateClose));
    EXPECT_GT(voices(), playing);
    press("Rocker 2");
    EXPECT_TRUE(r.isOpen);
    EXPECT_TRUE(r.transform().localRotation() == engine::Quat::euler(r.stateOpen));
}

// A finger circling the dial once clockwise, more than 20 pixels out, turns it one whole
// turn; within 20 pixels it turns nothing.
TEST_F(FidgetCubeTest, CirclingTheDialTurnsItOnce) {
    auto& d = gadget<ButtonRotate>("Dial");
    const engine::Vec2 centre = h.screenPoint(d.pencilTr.get()).value();
    for (float radius : {45.0f, 12.0f}) {
        const float before = d.wheelAngle;
        auto at = [&](float degrees, float r) {
            const float a = degrees * std::numbers::pi_v<float> / 180.0f;
            return engine::Vec2{centre.x + r * std::sin(a), centre.y - r * std::cos(a)};
        };
        // Land on the dial beside the marker, then circle.
        const engine::Vec2 start = at(90, 40);
        h.down(0, start.x, start.y);
        h.step();
        ASSERT_TRUE(d.isCheck);
        for (int deg = 90; deg <= 90 + 360; deg += 10) {
            const engine::Vec2 p = at(static_cast<float>(deg), radius);
            h.move(0, p.x, p.y);
            h.step();
        }
        const engine::Vec2 end = at(90, radius);
        h.up(0, end.x, end.y);
        h.step();
        EXPECT_FALSE(d.isCheck);
        EXPECT_NEAR(d.wheelAngle - before, radius > 20 ? 360.0f : 0.0f, 0.1) << radius;
    }
    EXPECT_TRUE(d.transform().localRotation() == engine::Quat::euler(90, 0, -d.wheelAngle));
}

TEST_F(FidgetCubeTest, WithTheSoundOffGadgetsMoveWithoutClicks) {
    engine::preferences().setInt("Key_Sound", 0);
    open();
    const int playing = voices();
    press("Rocker 1");
    press("Knob 1");
    press("Switch");
    h.wait(0.6f);
    EXPECT_FALSE(gadget<Button_2>("Rocker 1").isOpen);
    EXPECT_EQ(gadget<ButtonClick>("Knob 1").notches, 1);
    EXPECT_FALSE(gadget<ButtonClick>("Switch").isOpen);
    EXPECT_EQ(voices(), playing);
}

}  // namespace

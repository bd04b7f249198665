// The thumb pad: it appears under the finger, reads the same share of the screen the same
// at every window size, holds still inside its dead zone, keeps off the buttons, and goes
// when the finger lifts.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/thumb_pad.h"
#include "engine/ui/ui_factory.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using namespace engine;

struct ThumbPadTest : uitest::UIFixture {
    ThumbPad* pad = nullptr;
    Button* button = nullptr;
    int presses = 0, releases = 0;
    void build() {
        Canvas* canvas = createCanvas(world, "Canvas");
        pad = addThumbPad(world, canvas->gameObject());
        pad->onPressed = [this] { ++presses; };
        pad->onReleased = [this] { ++releases; };
        button = createButton(world, "Button", canvas->gameObject());
        rectOf(button)->place({0, 1}, {100, -100}, {150, 150});
        frame();
    }
};

TEST_F(ThumbPadTest, TheSameShareOfTheScreenReadsTheSameAtEverySize) {
    struct Size {
        int w, h;
    };
    for (Size s : {Size{540, 960}, Size{1080, 1920}, Size{720, 1280}}) {
        setScreen(s.w, s.h);
        build();
        const Vec2 at{s.w * 0.5f, s.h * 0.6f};
        down(at);
        frame();
        ASSERT_TRUE(pad->held()) << s.w;
        EXPECT_TRUE(pad->base.get()->gameObject()->activeSelf());
        move({at.x + s.w * 0.08f, at.y - s.h * 0.03f});
        frame();
        // 8 % of 1080 reference pixels right, 3 % of 1920 up (screen y grows upwards).
        EXPECT_NEAR(pad->offset().x, 86.4f, 0.5f) << s.w;
        EXPECT_NEAR(pad->offset().y, 57.6f, 0.5f) << s.w;
        up({at.x + s.w * 0.08f, at.y - s.h * 0.03f});
        frame();
        EXPECT_FALSE(pad->held());
        world.destroy(pad->gameObject()->parent());
        frame();
    }
}

TEST_F(ThumbPadTest, TheKnobStopsAtTheRimAndRestsInsideTheDeadZone) {
    build();
    down({270, 500});
    frame();
    struct Case {
        float dx;
        float value;
    };
    const float toRef = 1080.0f / 540.0f;
    const Case cases[] = {
        {0, 0},
        {pad->radius * pad->deadZone * 0.9f / toRef, 0},  // inside the dead zone
        {pad->radius * 0.5f / toRef, 0.5f},
        {pad->radius * 3 / toRef, 1},  // beyond the rim: held at it
    };
    for (const Case& c : cases) {
        move({270 + c.dx, 500});
        frame();
        EXPECT_NEAR(pad->value().x, c.value, 1e-3f) << c.dx;
        EXPECT_LE(pad->offset().length(), pad->radius + 1e-3f);
    }
    EXPECT_EQ(presses, 1);
    up({270, 500});
    frame();
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(pad->value(), Vec2{});
    EXPECT_FALSE(pad->base.get()->gameObject()->activeSelf());
}

TEST_F(ThumbPadTest, APressOnAButtonIsTheButtonsAndASecondFingerIsIgnored) {
    build();
    down(tapPoint(button->gameObject()));
    frame();
    EXPECT_FALSE(pad->held());
    up(tapPoint(button->gameObject()));
    frame();
    down({270, 500}, 0);
    frame();
    down({400, 700}, 1);
    frame();
    move({300, 500}, 0);
    frame();
    EXPECT_NEAR(pad->offset().x, 60.0f, 0.5f);  // finger 0 still steers
    up({400, 700}, 1);
    frame();
    EXPECT_TRUE(pad->held());
    EXPECT_EQ(presses, 1);
}

}  // namespace

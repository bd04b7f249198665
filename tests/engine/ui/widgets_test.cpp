/*
 * Drives scroll views, sliders, toggles and UI tweens with simulated fingers and checks their
 * state frame by frame. Each test builds its widgets on a canvas in a 540 x 960 window, where one
 * pixel is two canvas units; gestures are given in pixels and most expected positions in units.
 * Input takes effect as frames run, so a press, move or lift is followed by a frame before
 * anything is checked. Listeners record changes into vectors, which shows both the order of
 * notifications and the absence of extra ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/dump.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image_view.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_tween.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

class ScrollTest : public uitest::UIFixture {
protected:
    Canvas* canvas = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    float lowest = 0, highest = 0;  // content positions seen after any frame

    void SetUp() override {
        uitest::UIFixture::SetUp();
        canvas = createCanvas(world, "Canvas");
        scroll = createScrollView(world, "Scroll", canvas->gameObject());
        rectOf(scroll)->stretch();
        scroll->movementType = ScrollRect::MovementType::Clamped;
        content = scroll->content.get();
        content->sizeDelta = {0, 4000};  // 2080 units more than the 1920 of the view
        frame();
    }
    float y() const { return content->anchoredPosition.y; }
    // Scroll tests advance through this rather than frame(), so that an overshoot lasting a single
    // frame still shows in `lowest` or `highest`.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            frame();
            lowest = std::min(lowest, y());
            highest = std::max(highest, y());
        }
    }
    // A finger drag in window pixels (top-left origin) of `steps` frames.
    void swipe(float fromY, float toY, int steps) {
        // Takes steps + 2 frames: one for the press, one for each move and one for the lift.
        // Window y grows downward, so a finger going from 900 to 50 raises y() and brings later
        // content into view.
        down({270, fromY});
        step();
        for (int i = 1; i <= steps; ++i) {
            move({270, fromY + (toY - fromY) * static_cast<float>(i) / static_cast<float>(steps)});
            step();
        }
        up({270, toY});
        step();
    }
};

TEST_F(ScrollTest, ClampedStopsExactlyAtBothEnds) {
    // Fast flicks up, far past the bottom of the list.
    for (int i = 0; i < 3; ++i) {
        // Each flick covers 850 px, or 1700 units, in five frames, so three of them ask for far
        // more than the 2080 units there are. The 120 frames after it are two seconds for the
        // glide to end.
        swipe(900, 50, 5);
        step(120);
    }
    EXPECT_FLOAT_EQ(y(), 2080.0f);
    EXPECT_LE(highest, 2080.0f + 1e-3f) << "never past the end, not even for a frame";
    // The normalized position runs against y(): 1 at the top, 0 at the bottom.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-5f);
    EXPECT_EQ(scroll->velocity.y, 0.0f);

    for (int i = 0; i < 3; ++i) {
        swipe(50, 900, 5);
        step(120);
    }
    EXPECT_FLOAT_EQ(y(), 0.0f);
    EXPECT_GE(lowest, -1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-5f);
}

TEST_F(ScrollTest, InertiaGlidesOnAndDecays) {
    swipe(600, 560, 4);  // 10 px a frame, then lift
    float atRelease = y();
    EXPECT_GT(scroll->velocity.y, 0.0f);
    std::vector<float> steps;
    float last = y();
    // `steps.empty()` makes the loop run at least once, and the limit of 400 frames turns a list
    // that never rests into a failed check below instead of a hang.
    for (int i = 0; i < 400 && (scroll->velocity.y != 0 || steps.empty()); ++i) {
        step();
        steps.push_back(y() - last);
        last = y();
    }
    EXPECT_GT(y(), atRelease + 50) << "it glides after the finger lifts";
    EXPECT_EQ(scroll->velocity.y, 0.0f) << "and comes to rest";
    // Compares each frame's glide with the one before it; the small tolerance absorbs float
    // rounding in the differences.
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_LE(steps[i], steps[i - 1] + 1e-4f) << "slowing at step " << i;
    float rest = y();
    step(30);
    EXPECT_FLOAT_EQ(y(), rest);

    // A finger landing on the moving list stops it.
    swipe(600, 500, 4);
    // This press comes one frame after the lift, while the list still has speed. The ten frames
    // that follow hold the finger still, so any movement in them would be leftover inertia.
    down({270, 500});
    step();
    EXPECT_EQ(scroll->velocity.y, 0.0f);
    float held = y();
    step(10);
    EXPECT_FLOAT_EQ(y(), held);
    up({270, 500});
    step();
}

TEST_F(ScrollTest, ElasticStretchesPastTheEndAndSpringsBack) {
    scroll->movementType = ScrollRect::MovementType::Elastic;
    down({270, 300});
    step();
    for (int i = 1; i <= 10; ++i) {
        move({270, 300.0f + 20.0f * static_cast<float>(i)});  // pulling down at the top
        step();
    }
    float stretched = y();
    EXPECT_LT(stretched, -10.0f);
    // The bound is 380 units: 190 of the 200 px the finger moved, at 2 units a pixel.
    EXPECT_GT(stretched, -2.0f * 190) << "resists: less than the finger's travel";
    up({270, 500});
    step(90);
    EXPECT_NEAR(y(), 0.0f, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
}

TEST_F(ScrollTest, ShortContentStaysAndNormalizedPositionsMapToTheEnds) {
    std::vector<Vec2> changes;
    scroll->onValueChanged.addListener([&](Vec2 v) { changes.push_back(v); });
    // The setters move the content at once, without a frame. The listener has run just once by the
    // end of the next frame, with the final position, although two calls were made.
    scroll->setVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(y(), 2080.0f);
    scroll->setVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(y(), 1040.0f);
    step();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0].y, 0.5f, 1e-5f);
    nlohmann::json fields = dumpObject(*scroll->gameObject())["components"][2]["fields"];
    EXPECT_NEAR(fields["normalizedPosition"][1].get<float>(), 0.5f, 1e-5f);

    // The list stands at 1040 when its content shrinks below the 1920 units of the view, so the
    // position has to be corrected without any input.
    content->sizeDelta = {0, 500};
    step(2);
    EXPECT_FLOAT_EQ(y(), 0.0f) << "content shorter than the view snaps back to its top";
    swipe(800, 100, 5);
    step(60);
    EXPECT_FLOAT_EQ(y(), 0.0f);
}

TEST_F(ScrollTest, HorizontalListClampsAtItsLeftAndRightEnds) {
    scroll->vertical = false;
    scroll->horizontal = true;
    // Pins the content to the view's left edge at full height: sizeDelta.x is then the width
    // itself, and a sizeDelta.y of 0 keeps the view's height. With the pivot on the left edge, x
    // runs from 0 down to 1080 - 3000 = -1920.
    content->setAnchors({0, 0}, {0, 1});
    content->pivot = {0, 0.5f};
    content->anchoredPosition = {};
    content->sizeDelta = {3000, 0};  // 1920 units hidden to the right
    step();
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.0f, 1e-5f);
    for (int i = 0; i < 3; ++i) {
        // swipe() moves along y only, so this gesture is spelled out. Each one goes 450 px, or 900
        // units, to the left; three make 2700, more than the 1920 hidden.
        down({500, 480});
        step();
        for (int s = 1; s <= 5; ++s) {
            move({500.0f - 90.0f * static_cast<float>(s), 480});
            step();
        }
        up({50, 480});
        step(120);
    }
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, -1920.0f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(y(), 0.0f) << "the vertical axis stays put";
}

class SliderTest : public uitest::UIFixture {
protected:
    Canvas* canvas = nullptr;
    Slider* slider = nullptr;
    std::vector<float> values;
    // The slider spans x 120..420 px at y 480 (600 x 60 units at half scale).
    void SetUp() override {
        uitest::UIFixture::SetUp();
        canvas = createCanvas(world, "Canvas");
        // A range of 0 to 10 over 300 px makes 30 px one unit of value.
        slider = createSlider(world, "Volume", canvas->gameObject(), 0, 10, 0);
        slider->onValueChanged.addListener([this](float v) { values.push_back(v); });
        frame();
    }
};

TEST_F(SliderTest, PressJumpsAndDragFollowsToTheEnds) {
    // 195 is 75 px into the track, a quarter of it, hence 2.5; 300 is 180 px in, hence 6. The
    // later moves to 470 and 60 lie beyond the ends and clamp to 10 and 0.
    down({195, 480});
    frame();
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    EXPECT_NEAR(rectOf(slider->fillRect.get())->anchorMax.x, 0.25f, 1e-6f);
    move({300, 480});
    frame();
    EXPECT_FLOAT_EQ(slider->value(), 6.0f) << "no drag threshold for a slider";
    move({470, 480});
    frame();
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    move({60, 480});
    frame();
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    up({60, 480});
    frame();
    // The lift at the last point adds no fifth entry, since the value did not change.
    EXPECT_EQ(values, (std::vector<float>{2.5f, 6.0f, 10.0f, 0.0f}));

    slider->wholeNumbers = true;
    tap({219, 480});  // 3.3
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
    nlohmann::json fields = dumpObject(*slider->gameObject())["components"][1]["fields"];
    EXPECT_FLOAT_EQ(fields["value"].get<float>(), 3.0f);
}

TEST_F(SliderTest, GrabbingTheHandleKeepsItUnderTheFinger) {
    // A value of 5 puts the handle's centre at x 270. Whatever setValue itself reports is cleared,
    // so `values` holds just what the finger causes.
    slider->setValue(5);
    values.clear();
    frame();
    down({280, 480});  // 10 px right of the handle's centre, still on it
    frame();
    EXPECT_FLOAT_EQ(slider->value(), 5.0f);
    EXPECT_TRUE(values.empty());
    // The 30 px moved are a tenth of the track, so 5 becomes 6. Jumping to the finger instead
    // would give (310 - 120) / 30 = 6.33.
    move({310, 480});
    frame();
    EXPECT_NEAR(slider->value(), 6.0f, 1e-4f);
    up({310, 480});
    frame();
}

TEST_F(SliderTest, DirectionsMapThePressAlongTheirAxis) {
    rectOf(slider)->sizeDelta = {600, 600};  // x 120..420, y 330..630 px
    struct Case {
        Slider::Direction direction;
        float want;
    } cases[] = {{Slider::Direction::LeftToRight, 2.5f},
                 {Slider::Direction::RightToLeft, 7.5f},
                 {Slider::Direction::BottomToTop, 2.5f},
                 {Slider::Direction::TopToBottom, 7.5f}};
    for (const Case& c : cases) {
        slider->direction = c.direction;
        // None of the wanted values is 0, so a tap that does nothing fails in every direction.
        slider->setValue(0);
        frame();
        tap({195, 555});  // a quarter in from the left and from the bottom
        EXPECT_FLOAT_EQ(slider->value(), c.want) << static_cast<int>(c.direction);
    }
}

class ToggleTest : public uitest::UIFixture {
protected:
    Canvas* canvas = nullptr;
    void SetUp() override {
        uitest::UIFixture::SetUp();
        canvas = createCanvas(world, "Canvas");
    }
};

TEST_F(ToggleTest, ClickFlipsAndShowsTheCheckmarkOnlyWhenOn) {
    Toggle* sound = createToggle(world, "Sound", canvas->gameObject(), true);
    std::vector<bool> seen;
    sound->onValueChanged.addListener([&](bool on) { seen.push_back(on); });
    frame();
    Vec2 p = tapPoint(sound->gameObject());
    tap(p);
    EXPECT_FALSE(sound->isOn());
    EXPECT_FALSE(sound->graphic->enabled());
    tap(p);
    EXPECT_TRUE(sound->isOn());
    EXPECT_TRUE(sound->graphic->enabled());
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    sound->setIsOnWithoutNotify(false);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_FALSE(dumpObject(*sound->gameObject())["components"][1]["fields"]["isOn"].get<bool>());
}

TEST_F(ToggleTest, GroupKeepsOneOn) {
    auto* group = canvas->gameObject()->addComponent<ToggleGroup>();
    Toggle* a = createToggle(world, "A", canvas->gameObject(), true);
    Toggle* b = createToggle(world, "B", canvas->gameObject(), false);
    // Puts b 300 units, or 150 px, lower, so that a tap at its centre does not meet a.
    rectOf(b)->anchoredPosition = {0, -300};
    // Both toggles join the group before the listeners are added, so the log holds only what the
    // taps cause.
    a->setGroup(group);
    b->setGroup(group);
    std::vector<std::string> log;
    a->onValueChanged.addListener([&](bool on) { log.push_back(on ? "a on" : "a off"); });
    b->onValueChanged.addListener([&](bool on) { log.push_back(on ? "b on" : "b off"); });
    frame();
    tap(tapPoint(b->gameObject()));
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->isOn());
    // The toggle that gives way reports before the one that was tapped.
    EXPECT_EQ(log, (std::vector<std::string>{"a off", "b on"}));
    tap(tapPoint(b->gameObject()));
    EXPECT_TRUE(b->isOn()) << "the last one on stays on";
    EXPECT_EQ(log.size(), 2u);
    group->allowSwitchOff = true;
    tap(tapPoint(b->gameObject()));
    EXPECT_FALSE(group->anyTogglesOn());
}

TEST_F(ToggleTest, UiTweensLandOnTheirEndValues) {
    auto* group = canvas->gameObject()->addComponent<CanvasGroup>();
    ImageView* panel = createImage(world, "Panel", canvas->gameObject(), Color{1, 0, 0, 1});
    bool faded = false;
    tween::fade(group, 0.0f, 0.5f).onComplete([&] { faded = true; });
    tween::fade(panel, 0.25f, 0.5f);
    tween::sizeTo(rectOf(panel), {300, 40}, 0.5f);
    tween::moveAnchoredTo(rectOf(panel), {10, 20}, 0.5f);
    // Half a second is 30 frames: 15 stop about midway, and the 20 after them run past the end.
    frame(15);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f);
    frame(20);
    EXPECT_TRUE(faded);
    // These comparisons are exact because a finished tween has to leave the end value itself, not
    // one a rounding error away.
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(panel->color.a, 0.25f);
    EXPECT_EQ(rectOf(panel)->sizeDelta, (Vec2{300, 40}));
    EXPECT_EQ(rectOf(panel)->anchoredPosition, (Vec2{10, 20}));
    // A tween of a component that goes away stops quietly.
    tween::fade(panel, 1.0f, 0.5f);
    world.destroy(panel);
    // 40 frames outlast the 30 of the tween, so it gets its chance to touch the destroyed
    // component.
    frame(40);
}

}  // namespace

/*
 * Checks which element, if any, receives a touch, and that the scene behind the UI hears only the
 * touches the UI leaves alone. Each test places buttons on a canvas, plays finger moves through
 * the fixture and runs frames to have them handled, then compares click counters with those of a
 * probe that stands in for game code. Where a finger lands decides who owns it until it lifts. A
 * frame is needed between finger steps, because the counters change only while frames run.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image_view.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_factory.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

// Game code behind the UI: reacts to presses the UI did not take, as a touch ray would.
class SceneProbe : public Component {
public:
    int presses = 0, pressesOnUI = 0;
    // Keeps the answer from the latest press until the next one, so a test can read it after the
    // finger has gone.
    bool primaryOverUI = false;
    void update() override {
        UISystem& ui = world().system<UISystem>();
        for (const Touch& t : world().system<Input>().touches()) {
            // A touch is in this phase for a single frame, so a held finger is counted once.
            if (t.phase != TouchPhase::Began) continue;
            if (ui.pointerOverUI(t.fingerId))
                ++pressesOnUI;
            else
                ++presses;
            primaryOverUI = ui.pointerOverUI();
        }
    }
};

class RoutingTest : public uitest::UIFixture {
protected:
    Canvas* canvas = nullptr;
    Button* button = nullptr;
    SceneProbe* scene = nullptr;
    int clicks = 0;

    // Derived fixtures call this first and then build on the canvas, button and probe made here.
    void SetUp() override {
        uitest::UIFixture::SetUp();
        scene = world.createObject("Scene")->addComponent<SceneProbe>();
        canvas = createCanvas(world, "Canvas");
        button = createButton(world, "Play", canvas->gameObject(), Color::white(), "Play");
        rectOf(button)->sizeDelta = {400, 200};  // canvas centre: 170..370 x 430..530 px
        button->onClick.addListener([this] { ++clicks; });
    }
};

TEST_F(RoutingTest, PressOnAButtonClicksOnceAndNeverReachesTheScene) {
    Vec2 p = tapPoint(button->gameObject());
    down(p);
    frame();
    EXPECT_TRUE(ui().pointerOverUI(0));
    // Tap points count y from the top, this query from the bottom, hence the flip against the
    // window height of 960.
    EXPECT_TRUE(ui().pointerOverUI(Vec2{p.x, 960 - p.y}));
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(clicks, 0) << "a click waits for the lift";
    up(p);
    frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(ui().pointerOverUI(0)) << "still answers in the frame the finger lifts";
    frame(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(scene->presses, 0);
    EXPECT_EQ(scene->pressesOnUI, 1);
    EXPECT_TRUE(scene->primaryOverUI);
    EXPECT_FALSE(ui().pointerOverUI(0)) << "a lifted finger is gone";

    // Beside the button the scene gets the press; the label is not a target of its own.
    tap({20, 20});
    EXPECT_EQ(scene->presses, 1);
    EXPECT_FALSE(scene->primaryOverUI);
    EXPECT_EQ(clicks, 1);
}

TEST_F(RoutingTest, ClickNeedsTheLiftOverTheSameButton) {
    Vec2 p = tapPoint(button->gameObject());
    // Slides off and lifts outside: no click, and the press tint goes when the finger leaves.
    down(p);
    frame();
    // The button's top edge is at 430 pixels, so 100 is well clear of it.
    move({p.x, 100});
    frame();
    EXPECT_FALSE(button->isPressed());
    up({p.x, 100});
    frame();
    EXPECT_EQ(clicks, 0);

    // Slides off and back on: clicks.
    drag(p, {p.x, 100}, 2, false);
    // The drag before this leaves the finger down, so it is still the same press that returns to
    // the button.
    move(p);
    frame();
    EXPECT_TRUE(button->isPressed());
    up(p);
    frame();
    EXPECT_EQ(clicks, 1);

    // Lands beside it and slides on: the press was the scene's.
    drag({20, p.y}, p, 3);
    // The count stays at 1 from the press before, and that press did not reach the scene, so the
    // one counted there is this landing.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(scene->presses, 1);
}

TEST_F(RoutingTest, TwoFingersOnTwoButtonsClickEach) {
    Button* other = createButton(world, "Other", canvas->gameObject());
    // Centred 200 units above the bottom edge, it covers 810 to 910 pixels from the top and does
    // not overlap the first button at 430 to 530.
    rectOf(other)->place({0.5f, 0}, {0, 200}, {300, 200}, Vec2{0.5f, 0.5f});
    int otherClicks = 0;
    other->onClick.addListener([&] { ++otherClicks; });
    Vec2 a = tapPoint(button->gameObject()), b = tapPoint(other->gameObject());
    down(a, 0);
    down(b, 1);
    frame();
    // The second finger lifts first, so a press tracked for the UI as a whole, not per finger,
    // would click the wrong button or lose one.
    up(b, 1);
    frame();
    EXPECT_EQ(otherClicks, 1);
    EXPECT_EQ(clicks, 0);
    up(a, 0);
    frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(scene->presses, 0);
}

// Being interactable and blocking touches are separate: the first decides whether a click happens,
// the second whether the UI takes the touch at all.
TEST_F(RoutingTest, InteractableFlagsAndGroupsStopClicksButStillCoverTheScene) {
    Vec2 p = tapPoint(button->gameObject());
    button->interactable = false;
    tap(p);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(scene->presses, 0) << "a disabled button still covers the scene";
    EXPECT_EQ(button->graphic()->tint(), button->colors.disabled);

    button->interactable = true;
    // The group sits on the canvas, so this also shows that its flags reach the elements below it.
    auto* group = canvas->gameObject()->addComponent<CanvasGroup>();
    group->interactable = false;
    tap(p);
    EXPECT_EQ(clicks, 0);
    group->interactable = true;
    tap(p);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->graphic()->tint(), button->colors.normal);

    // A group that does not block lets the touch through to the scene.
    group->blocksRaycasts = false;
    tap(p);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(scene->presses, 1);
    EXPECT_FALSE(ui().pointerOverUI(Vec2{p.x, 960 - p.y}));
}

TEST_F(RoutingTest, TheTopCanvasTakesTheTouch) {
    Canvas* top = createCanvas(world, "Popup", 5);
    Button* cover = createButton(world, "Cover", top->gameObject());
    rectOf(cover)->stretch();
    int coverClicks = 0;
    cover->onClick.addListener([&] { ++coverClicks; });
    Vec2 p = tapPoint(button->gameObject());
    tap(p);
    EXPECT_EQ(coverClicks, 1);
    EXPECT_EQ(clicks, 0);
    // Below the first canvas, the cover no longer gets the touch, though it still fills the
    // screen.
    top->sortingOrder = -1;
    tap(p);
    EXPECT_EQ(clicks, 1);
    top->gameObject()->setActive(false);
    // With the cover active this point would hit it; switched off, it lets the press through to
    // the scene.
    tap({10, 10});
    EXPECT_EQ(coverClicks, 1);
    EXPECT_EQ(scene->presses, 1);
}

// The hidden button spans 400 to 600 units above the window's centre, while the window reaches
// only 300, so it is wholly cut off.
TEST_F(RoutingTest, MaskedPartsCatchNoTouches) {
    RectTransform* window = createElement(world, "Window", canvas->gameObject());
    window->sizeDelta = {600, 600};  // px 120..420 x 330..630 (top-left)
    window->gameObject()->addComponent<RectMask2D>();
    Button* hidden = createButton(world, "Hidden", window->gameObject());
    rectOf(hidden)->place({0.5f, 0.5f}, {0, 500}, {200, 200}, Vec2{0.5f, 0.5f});  // above the window
    int hiddenClicks = 0;
    hidden->onClick.addListener([&] { ++hiddenClicks; });
    // Switched off so that it cannot take a touch meant for the masked button or the scene.
    button->gameObject()->setActive(false);
    Vec2 p = tapPoint(hidden->gameObject());
    tap(p);
    EXPECT_EQ(hiddenClicks, 0);
    EXPECT_EQ(scene->presses, 1);
    // Slid into view, it works.
    rectOf(hidden)->anchoredPosition = {0, 100};
    // The tap point is worked out again because the button has moved. It now spans 0 to 200 units
    // above the centre, inside the mask.
    tap(tapPoint(hidden->gameObject()));
    EXPECT_EQ(hiddenClicks, 1);
}

TEST_F(RoutingTest, HandlersMayHideOrDestroyWhatWasPressed) {
    // Added after the counting listener, and hides the canvas while the click is still being
    // handled.
    button->onClick.addListener([this] { canvas->gameObject()->setActive(false); });
    Vec2 p = tapPoint(button->gameObject());
    tap(p);
    EXPECT_EQ(clicks, 1);
    tap(p);
    EXPECT_EQ(scene->presses, 1);

    canvas->gameObject()->setActive(true);
    auto* events = button->gameObject()->addComponent<PointerEvents>();
    // Destroys the button while its press is being delivered, so the later lift has to cope with a
    // target that is gone.
    events->onDown.addListener([this](const PointerEvent&) { world.destroy(button->gameObject()); });
    down(p);
    frame();
    up(p);
    frame();
    frame();
    EXPECT_EQ(world.find("Canvas/Play"), nullptr);
}

TEST_F(RoutingTest, PointerEventsReportDownUpAndClick) {
    auto* events = button->gameObject()->addComponent<PointerEvents>();
    std::string log;
    events->onDown.addListener([&](const PointerEvent& e) { log += "down" + std::to_string(e.fingerId) + " "; });
    events->onUp.addListener([&](const PointerEvent&) { log += "up "; });
    events->onClick.addListener([&](const PointerEvent&) { log += "click "; });
    events->onEnter.addListener([&](const PointerEvent&) { log += "enter "; });
    events->onExit.addListener([&](const PointerEvent&) { log += "exit "; });
    tap(tapPoint(button->gameObject()));
    // The order is part of the check: the finger enters before it presses, and the click comes
    // after the lift but before the exit.
    EXPECT_EQ(log, "enter down0 up click exit ");
    EXPECT_EQ(clicks, 1) << "the button on the same object still clicks";
}

class ScrollRoutingTest : public RoutingTest {
protected:
    ScrollRect* scroll = nullptr;
    Button* tile = nullptr;
    int tileClicks = 0;

    // Hides the inherited button, so that the scroll view and its tile are the only targets, and
    // settles the layout before a test asks for tap points.
    void SetUp() override {
        RoutingTest::SetUp();
        button->gameObject()->setActive(false);
        scroll = createScrollView(world, "Scroll", canvas->gameObject());
        rectOf(scroll)->stretch();
        scroll->movementType = ScrollRect::MovementType::Clamped;
        // The content is 4000 units tall in a view of 1920, so the clamped movement has 2080 units
        // of room and the drag below never reaches the end.
        scroll->content->sizeDelta = {0, 4000};
        tile = createButton(world, "Tile", scroll->content->gameObject());
        rectOf(tile)->place({0.5f, 1}, {0, -400}, {800, 600}, Vec2{0.5f, 0.5f});
        tile->onClick.addListener([this] { ++tileClicks; });
        frame();
    }
};

// The drag ends at 100 pixels from the top, where the tile has followed the finger, so only the
// cancelled press can explain the missing click.
TEST_F(ScrollRoutingTest, DragPastTheThresholdScrollsAndCancelsTheClick) {
    Vec2 p = tapPoint(tile->gameObject());
    // A small wobble stays a tap.
    drag(p, {p.x, p.y - 4}, 2);
    EXPECT_EQ(tileClicks, 1);
    EXPECT_NEAR(scroll->content->anchoredPosition.y, 0, 1e-3f);

    // Dragging up by 100 px moves the content up 200 units (the canvas is at half scale)
    // once the finger has passed the 10 px threshold.
    drag(p, {p.x, p.y - 100}, 10, false);
    EXPECT_FALSE(tile->isPressed());
    float moved = scroll->content->anchoredPosition.y;
    // The first 10 pixels are used up by the threshold. The remaining 90 count double at half
    // scale, 180 units, with some tolerance for the step in which the threshold is passed.
    EXPECT_NEAR(moved, 2 * (100 - 10), 2.0f);
    up({p.x, p.y - 100});
    frame();
    EXPECT_EQ(tileClicks, 1) << "the drag took the press";
    EXPECT_EQ(scene->presses, 0);
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "engine/render/draw_list_2d.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/imgui.h"
#include "engine/ui/ui_factory.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

// A component that runs an immediate-mode pass every frame.
class GuiProbe : public Component {
public:
    std::function<void()> pass;
    void update() override {
        if (pass) pass();
    }
};

class ImguiTest : public uitest::UIFixture {
protected:
    DrawList2D& list = world.system<DrawList2D>();
    GuiProbe* probe = world.createObject("Gui")->addComponent<GuiProbe>();
};

TEST_F(ImguiTest, InvisibleButtonAnswersOnTheLiftInsideIt) {
    int clicks = 0, framesWithClick = 0;
    const Rect sustain{100, 50, 80, 80};  // top-left origin
    probe->pass = [&] {
        bool b = gui::button(sustain);
        clicks += b ? 1 : 0;
        framesWithClick += b ? 1 : 0;
    };
    tap({140, 90});
    frame(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(framesWithClick, 1);
    // Lands inside, lifts outside; lands outside, lifts inside.
    drag({140, 90}, {300, 90}, 3);
    drag({300, 90}, {140, 90}, 3);
    EXPECT_EQ(clicks, 1);
    // A finger that landed on canvas UI belongs to it.
    Canvas* canvas = createCanvas(world, "Overlay");
    Button* home = createButton(world, "Home", canvas->gameObject());
    rectOf(home)->place({0, 1}, {280, -180}, {200, 200}, Vec2{0.5f, 0.5f});  // over the sustain area
    int homeClicks = 0;
    home->onClick.addListener([&] { ++homeClicks; });
    tap({140, 90});
    EXPECT_EQ(homeClicks, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ImguiTest, HorizontalSliderFollowsTheFingerAndDraws) {
    float value = 10;
    const Rect track{40, 20, 220, 40};  // thumb 40 wide: its centre travels 60..240
    probe->pass = [&] { value = gui::horizontalSlider(track, value, 5, 20); };
    frame();
    ASSERT_EQ(list.items().size(), 2u) << "track and thumb";
    // Value 10 of 5..20 sits a third along: centre 120, left edge 100.
    EXPECT_NEAR(list.items()[1].corners[0].x, 100, 1e-3f);

    // Landing on the track away from the thumb jumps there, then drags.
    down({240, 40});
    frame();
    EXPECT_NEAR(value, 20, 1e-4f);
    move({150, 40});
    frame();
    EXPECT_NEAR(value, 5 + 15 * 90.0f / 180.0f, 1e-4f);
    move({0, 40});
    frame();
    EXPECT_NEAR(value, 5, 1e-4f);
    up({0, 40});
    frame();

    // Grabbing the thumb off-centre keeps the grab point under the finger.
    value = 12.5f;  // centre at 150
    frame();
    down({160, 40});
    frame();
    EXPECT_NEAR(value, 12.5f, 1e-4f);
    move({196, 40});
    frame();
    EXPECT_NEAR(value, 12.5f + 15 * 36.0f / 180.0f, 1e-4f);
    up({196, 40});
    frame();
    // Other fingers elsewhere leave it alone.
    tap({400, 500});
    EXPECT_NEAR(value, 12.5f + 3.0f, 1e-4f);
}

TEST_F(ImguiTest, DrawTextureAndLabelUseTopLeftPixels) {
    auto tex = std::make_shared<Texture>(Image(4, 4, Color::white()));
    probe->pass = [&] {
        gui::drawTexture({10, 20, 100, 50}, tex);
        gui::label({0, 100, 300, 40}, "Sustain");
    };
    frame();
    ASSERT_GE(list.items().size(), 1u + 7u);
    const DrawItem2D& d = list.items()[0];
    EXPECT_EQ(d.texture, tex);
    EXPECT_NEAR(d.corners[0].x, 10, 1e-4f);
    EXPECT_NEAR(d.corners[0].y, 960 - 70, 1e-4f);  // bottom edge, bottom-left origin
    EXPECT_NEAR(d.corners[2].y, 960 - 20, 1e-4f);
    for (size_t i = 1; i < list.items().size(); ++i) {
        EXPECT_LE(list.items()[i].corners[2].y, 960 - 100 + 1) << "label glyphs hang below y = 100";
        EXPECT_NE(list.items()[i].texture, nullptr);
    }
}

// Labels keep their layouts from frame to frame: what is drawn still follows the text,
// the size, the alignment and the box of this frame's call, and where it is drawn.
TEST_F(ImguiTest, AKeptLabelLayoutFollowsEveryChange) {
    std::string text = "Do";
    Rect box{0, 100, 300, 40};
    TextAnchor align = TextAnchor::UpperLeft;
    probe->pass = [&] { gui::label(box, text, align); };
    auto glyphsAndLeft = [&] {
        frame();
        float left = 1e9f;
        for (const DrawItem2D& d : list.items()) left = std::min(left, d.corners[0].x);
        return std::pair<size_t, float>{list.items().size(), left};
    };
    auto [count, left] = glyphsAndLeft();
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(glyphsAndLeft().first, 2u);  // the same label again
    text = "Do Re Mi";
    EXPECT_EQ(glyphsAndLeft().first, 6u);
    align = TextAnchor::UpperRight;
    auto [rightCount, rightLeft] = glyphsAndLeft();
    EXPECT_EQ(rightCount, 6u);
    EXPECT_GT(rightLeft, left + 100);
    box.x = -100;  // moved, same size: the kept layout is drawn at the new place
    EXPECT_NEAR(glyphsAndLeft().second, rightLeft - 100, 1e-3f);
    auto tallest = [&](float size) {
        gui::skin().fontSize = size;
        frame();
        float most = 0;
        for (const DrawItem2D& d : list.items()) most = std::max(most, d.corners[2].y - d.corners[0].y);
        return most;
    };
    EXPECT_GT(tallest(32), tallest(16) * 1.5f);
}

}  // namespace

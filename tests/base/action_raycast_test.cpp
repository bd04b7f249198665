/*
 * Checks which presses reach the 3D scene and which belong to the UI, using a world with one wall
 * behind one button. Touches go into the input system, a world frame then runs, and the Switcher
 * component casts its ray from update, so an outcome can be read only after a frame. Hits on the
 * wall and clicks on the button are counted separately, which shows who got each press.
 */
#include <gtest/gtest.h>

#include <optional>

#include "base/gameplay/action_raycast.h"
#include "engine/core/dump.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_system.h"

using namespace VelkKit::Base::GamePlay;

namespace {

// Stands in for a game script: it casts on a press and records what the callback is given. A miss
// leaves both hits and lastHit as they were.
struct Switcher : Action_Raycast {
    int hits = 0;
    engine::GameObject* lastHit = nullptr;
    bool whileHeld = false;  // casts every frame the pointer is held, not only as it lands
    void update() override {
        const engine::Input& input = world().system<engine::Input>();
        // By default this passes only in the frame the pointer lands, so a tap casts once. With
        // whileHeld it passes in every held frame, which gives a leak through the UI many chances
        // to show.
        if (!(whileHeld ? input.pointerHeld() : input.pointerDown())) return;
        Raycast_Check([this](const RaycastHit& hit) {
            ++hits;
            lastHit = hit.gameObject();
        });
    }
};

constexpr int kWallLayer = 8;

// A camera looking down +z at a wall that fills its view, and a button in the middle
// of the screen in front of the wall.
class ActionRaycastTest : public ::testing::Test {
protected:
    engine::World world;
    // Bound from world, so world must stay declared above it: members are initialised in order of
    // declaration.
    engine::Input& input = world.system<engine::Input>();
    Switcher* switcher = nullptr;
    engine::GameObject* wall = nullptr;
    engine::Button* button = nullptr;
    int clicks = 0;

    void SetUp() override {
        world.screen = {540, 960};
        input.setWindowSize(540, 960);
        engine::GameObject* cam = world.createObject("Main Camera");
        cam->tag = "MainCamera";
        cam->addComponent<engine::Camera>();
        // The wall is 1 thick and centred on the origin, so its near face is at z = -0.5, which is
        // 9.5 in front of the camera.
        cam->transform().setPosition({0, 0, -10});
        wall = world.createObject("Wall");
        wall->layer = kWallLayer;
        wall->addComponent<engine::BoxCollider>()->setSize({100, 100, 1});

        switcher = world.createObject("Switcher")->addComponent<Switcher>();
        switcher->m_Distance_Check = 50;
        // The mask holds one bit per layer: layer 8 is the bit 1 << 8, or 256.
        switcher->m_layerCheck = 1u << kWallLayer;
        engine::Canvas* canvas = engine::createCanvas(world, "Canvas");
        button = engine::createButton(world, "Button", canvas->gameObject(), engine::Color::white(), "Tap");
        engine::rectOf(button)->sizeDelta = {400, 200};
        button->onClick.addListener([this] { ++clicks; });
        world.frame(1.0f / 60.0f);
    }

    // Press and lift each get a frame of their own, so update sees the pointer down before it goes
    // up. Coordinates count from the top left of the window.
    void tap(engine::Vec2 topLeft) {
        input.pointerDown(0, topLeft.x, topLeft.y);
        world.frame(1.0f / 60.0f);
        input.pointerUp(0, topLeft.x, topLeft.y);
        world.frame(1.0f / 60.0f);
    }
    // 360 pixels above the middle of the 960 pixel high window, over the wall alone.
    const engine::Vec2 clearOfTheButton{270, 120};
};

}  // namespace

TEST_F(ActionRaycastTest, NeverFiresThroughAUIButton) {
    std::optional<engine::Vec2> onButton = engine::screenPointOf(*button->gameObject());
    ASSERT_TRUE(onButton);
    tap(*onButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(switcher->hits, 0) << "the wall lies right behind the button";
}

TEST_F(ActionRaycastTest, OffTheUIItHitsWhatLiesUnderThePointer) {
    tap(clearOfTheButton);
    EXPECT_EQ(clicks, 0);
    ASSERT_EQ(switcher->hits, 1);
    EXPECT_EQ(switcher->lastHit, wall);
    // The hit is on the near face, not at the wall's centre, where z is 0.
    EXPECT_NEAR(switcher->_raycasthit.point.z, -0.5f, 1e-3f);
    EXPECT_GT(switcher->_raycasthit.point.y, 0) << "the upper half of the screen";
    // The tolerance is wide because the ray leans upward to reach a point above the middle of the
    // screen.
    EXPECT_NEAR(switcher->_ray.direction.z, 1.0f, 0.2f);
}

TEST_F(ActionRaycastTest, RangeAndLayersLimitTheRay) {
    struct Case {
        float distance;
        uint32_t mask;
        int hits;
    };
    const Case cases[] = {
        {50, 1u << kWallLayer, 1},
        {5, 1u << kWallLayer, 0},        // the wall is about 9.5 away
        {50, 1u << (kWallLayer + 1), 0},  // another layer
        {50, 0, 0},
    };
    // All cases share one switcher, so its count is cleared before each tap.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        switcher->hits = 0;
        switcher->m_Distance_Check = c.distance;
        switcher->m_layerCheck = c.mask;
        tap(clearOfTheButton);
        EXPECT_EQ(switcher->hits, c.hits);
        // The stored hit must be emptied by a miss: the first case fills it, and the second would
        // fail if that result stayed.
        EXPECT_EQ(static_cast<bool>(switcher->_raycasthit), c.hits > 0);
    }
}

TEST_F(ActionRaycastTest, APressThatSlidesOffAButtonStaysTheUIsUntilItLifts) {
    std::optional<engine::Vec2> onButton = engine::screenPointOf(*button->gameObject());
    ASSERT_TRUE(onButton);
    const engine::UISystem& ui = world.system<engine::UISystem>();
    // Casts in each of the 12 held frames below: the press, ten moves and the rest.
    switcher->whileHeld = true;
    input.pointerDown(0, onButton->x, onButton->y);
    world.frame(1.0f / 60.0f);
    EXPECT_TRUE(ui.pointerOverUI());
    // Slide down onto the wall in small steps, then rest there.
    for (int i = 1; i <= 10; ++i) {
        // Goes a tenth of the way each time: from a button centre at y = 480 to y = 120, that is
        // 36 pixels a step, with step 5 at 300.
        engine::Vec2 p = *onButton + (clearOfTheButton - *onButton) * (static_cast<float>(i) / 10.0f);
        input.pointerMove(0, p.x, p.y);
        world.frame(1.0f / 60.0f);
        EXPECT_TRUE(ui.pointerOverUI()) << "step " << i;
    }
    world.frame(1.0f / 60.0f);
    EXPECT_TRUE(ui.pointerOverUI()) << "resting on the wall";
    // Asking about a point ignores who owns the press. This overload counts y from the bottom, so
    // 120 from the top becomes 840.
    EXPECT_FALSE(ui.pointerOverUI(engine::Vec2{clearOfTheButton.x, 960 - clearOfTheButton.y})) << "no UI lies there";
    EXPECT_EQ(switcher->hits, 0) << "the press began on the button";
    input.pointerUp(0, clearOfTheButton.x, clearOfTheButton.y);
    world.frame(1.0f / 60.0f);
    EXPECT_EQ(clicks, 0) << "lifted off the button";
    EXPECT_EQ(switcher->hits, 0);
    // The next press there is the scene's.
    input.pointerDown(0, clearOfTheButton.x, clearOfTheButton.y);
    // One held frame, so exactly one cast even with whileHeld still on.
    world.frame(1.0f / 60.0f);
    EXPECT_FALSE(ui.pointerOverUI());
    EXPECT_EQ(switcher->hits, 1);
    EXPECT_EQ(switcher->lastHit, wall);
}

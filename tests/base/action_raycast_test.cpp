#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "base/gameplay/action_raycast.h"
#include "engine/core/dump.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"

using namespace VelkKit::Base::GamePlay;

namespace {

// A collider everywhere: every ray that is cast hits it.
struct WallEverywhere : TouchRaySource {
    engine::Ref<engine::GameObject> wall;
    bool hits = true;
    float lastDistance = -1;
    uint32_t lastMask = 0;
    std::vector<engine::Vec2> rayPoints;

    std::optional<engine::Ray> rayThroughScreenPoint(engine::World&, engine::Vec2 p) override {
        rayPoints.push_back(p);
        return engine::Ray({p.x, p.y, -10}, {0, 0, 1});
    }
    RaycastHit raycast(engine::World&, const engine::Ray& ray, float maxDistance, uint32_t mask) override {
        lastDistance = maxDistance;
        lastMask = mask;
        RaycastHit hit;
        if (!hits) return hit;
        hit.object = wall;
        hit.point = ray.getPoint(10);
        hit.normal = {0, 0, -1};
        hit.distance = 10;
        return hit;
    }
};

struct Switcher : Action_Raycast {
    int hits = 0;
    void update() override {
        if (!world().system<engine::Input>().pointerDown()) return;
        Raycast_Check([this](const RaycastHit& hit) {
            ASSERT_TRUE(hit);
            ++hits;
        });
    }
};

class ActionRaycastTest : public ::testing::Test {
protected:
    engine::World world;
    engine::Input& input = world.system<engine::Input>();
    std::shared_ptr<WallEverywhere> source = std::make_shared<WallEverywhere>();
    Switcher* switcher = nullptr;
    engine::Button* button = nullptr;
    int clicks = 0;

    void SetUp() override {
        world.screen = {540, 960};
        input.setWindowSize(540, 960);
        source->wall = world.createObject("Wall")->ref();
        setTouchRaySource(source);
        switcher = world.createObject("Switcher")->addComponent<Switcher>();
        switcher->m_Distance_Check = 50;
        switcher->m_layerCheck = 1u << 8;
        engine::Canvas* canvas = engine::createCanvas(world, "Canvas");
        button = engine::createButton(world, "Button", canvas->gameObject(), engine::Color::white(), "Tap");
        engine::rectOf(button)->sizeDelta = {400, 200};
        button->onClick.addListener([this] { ++clicks; });
        world.frame(1.0f / 60.0f);
    }
    void TearDown() override { setTouchRaySource(nullptr); }

    void tap(engine::Vec2 topLeft) {
        input.pointerDown(0, topLeft.x, topLeft.y);
        world.frame(1.0f / 60.0f);
        input.pointerUp(0, topLeft.x, topLeft.y);
        world.frame(1.0f / 60.0f);
    }
};

}  // namespace

TEST_F(ActionRaycastTest, NeverFiresThroughAUIButton) {
    std::optional<engine::Vec2> onButton = engine::screenPointOf(*button->gameObject());
    ASSERT_TRUE(onButton);
    tap(*onButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(switcher->hits, 0);
    EXPECT_TRUE(source->rayPoints.empty()) << "no ray is even cast";
}

TEST_F(ActionRaycastTest, OffTheUIItCastsWithItsRangeAndLayers) {
    tap({270, 60});  // near the top, clear of the button
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(switcher->hits, 1);
    EXPECT_EQ(source->lastDistance, 50);
    EXPECT_EQ(source->lastMask, 1u << 8);
    ASSERT_EQ(source->rayPoints.size(), 1u);
    EXPECT_EQ(source->rayPoints[0].y, 900);  // bottom-left origin, like touches
    EXPECT_EQ(switcher->_raycasthit.distance, 10);
    EXPECT_EQ(switcher->_ray.origin.x, 270);
}

TEST_F(ActionRaycastTest, NothingHitCallsNothing) {
    source->hits = false;
    tap({270, 60});
    EXPECT_EQ(switcher->hits, 0);
    EXPECT_FALSE(switcher->_raycasthit);
}

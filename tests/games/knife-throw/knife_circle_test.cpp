// The target circle on its own: rim placement, the rotation chain, apple chances and the
// wood it shows and bursts into.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics2d/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/knife-throw/Apple.h"
#include "games/knife-throw/art.h"
#include "knife_fixture.h"

using namespace knife_test;
using namespace Knife;

namespace {

using CircleTest = PlayTest;

// A bare circle in the play scene: radius 1, the given steps and one layout.
Circle* makeCircle(engine::World& world, std::vector<RotationVariation> steps, LevelVariation layout = {0, {}, {}}) {
    // The fields are filled in after addComponent, so the circle has to read its steps, layout and
    // sprites later than its creation. The tests that need its steps or apples therefore call
    // h.step() once before looking at it.
    engine::GameObject* o = world.createObject("TestCircle");
    o->tag = "Wood";
    o->addComponent<engine::SpriteRenderer>()->sprite = art::woodCircle();
    o->addComponent<engine::CircleCollider2D>()->setRadius(1.0f);
    auto* c = o->addComponent<Circle>();
    c->RandomRotation = std::move(steps);
    c->RandomLevels = {std::move(layout)};
    c->woodSprite = art::woodCircle();
    c->blueWoodSprite = art::blueWoodCircle();
    return c;
}

// Each direction is the unit vector for its angle, measured clockwise: 90 is straight down.
// makeCircle gives radius 1, so with a space of 0.28 the object at 90 belongs at (0, -1.28).
TEST_F(CircleTest, RimPlacementGoesClockwiseFromTheRight) {
    startAt(1);
    Circle* c = makeCircle(h.world(), {});
    struct Case {
        float angle;
        engine::Vec2 direction;
    } cases[] = {{0, {1, 0}}, {90, {0, -1}}, {180, {-1, 0}}, {270, {0, 1}}, {45, {0.7071f, -0.7071f}}, {-90, {0, 1}}};
    for (const Case& k : cases) {
        for (auto [space, offset] : {std::pair{0.28f, -90.0f}, std::pair{0.12f, 90.0f}}) {
            engine::GameObject* obj = h.world().createObject("Obj");
            Circle::setPosInCircle(c->gameObject(), obj, k.angle, space, offset);
            EXPECT_EQ(obj->parent(), c->gameObject());
            engine::Vec3 p = obj->transform().localPosition();
            float distance = 1.0f + space;
            EXPECT_NEAR(p.x, k.direction.x * distance, 1e-4f) << k.angle;
            EXPECT_NEAR(p.y, k.direction.y * distance, 1e-4f) << k.angle;
            EXPECT_NEAR(p.z, 0, 1e-6f);
            // Turned by -angle + offset: the blade (+y) of a knife at offset 90 points at the centre.
            engine::Vec3 up = obj->transform().localRotation() * engine::Vec3::up();
            // Turning +y by an angle t gives (-sin t, cos t), the vector checked below. At angle
            // 90 with offset 90, t is 0 and up stays (0, 1), which from the bottom of the rim
            // points at the centre.
            float expected = (-k.angle + offset) * 0.017453292f;
            EXPECT_NEAR(up.x, -std::sin(expected), 1e-4f) << k.angle;
            EXPECT_NEAR(up.y, std::cos(expected), 1e-4f) << k.angle;
            if (offset == 90) {
                EXPECT_NEAR(up.x, -k.direction.x, 1e-4f) << "points in, at " << k.angle;
                EXPECT_NEAR(up.y, -k.direction.y, 1e-4f) << "points in, at " << k.angle;
            }
        }
    }
}

TEST_F(CircleTest, TheRotationChainStartsAtTheSecondStepAndCyclesForEver) {
    startAt(1);
    auto step = [](float time, float z) { return RotationVariation{time, z, engine::AnimationCurve::linear(0, 0, 1, 1)}; };
    Circle* three = makeCircle(h.world(), {step(0.25f, 10), step(0.5f, 20), step(0.125f, -40)});
    Circle* one = makeCircle(h.world(), {step(0.25f, 30)});
    std::vector<int> order;
    float firstTurnAt = 0, seconds = 0;
    // This frame lets both circles start their chains before time is counted, which is why the
    // turned angle below adds 1/64 to seconds.
    h.step();
    while (seconds < 3.0f) {
        // Only a change of index is stored, so each stay counts once. The shortest stay, 0.125 s,
        // spans eight frames, so polling once a frame cannot skip it.
        if (order.empty() || order.back() != three->currentRoationIndex) order.push_back(three->currentRoationIndex);
        if (firstTurnAt == 0 && three->currentRoationIndex == 2) firstTurnAt = seconds;
        h.step();
        seconds += 1.0f / 64;
    }
    // The next check reads six entries from the front, which would run past the end of a shorter
    // list.
    ASSERT_GE(order.size(), 6u);
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 6), (std::vector<int>{1, 2, 0, 1, 2, 0}));
    // Entry 1 runs first, for its own 0.5 s.
    EXPECT_NEAR(firstTurnAt, 0.5f, 2.0f / 64);
    // A single entry turns by the same step again and again: 30 degrees each 0.25 s.
    EXPECT_EQ(one->currentRoationIndex, 0);
    // 30 degrees in 0.25 s is 120 degrees a second. After 3 s and one frame that makes 361.875
    // degrees, or 1.875 once whole turns are taken off.
    float z = one->transform().localEulerAngles().z;
    float turned = std::fmod(30.0f * (seconds + 1.0f / 64) / 0.25f, 360.0f);
    EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), turned, 2.0f);
}

// With a chance of 0.5, 100 of the 200 circles should have an apple. The standard deviation is
// about 7, so bounds of 70 and 130 leave over four deviations on each side for an unlucky draw.
TEST_F(CircleTest, ApplesShowWithTheirLayoutsChance) {
    startAt(1);
    struct Case {
        float chance;
        int min, max;
    } cases[] = {{0, 0, 0}, {1, 199, 200}, {0.5f, 70, 130}};
    for (const Case& k : cases) {
        std::vector<Circle*> circles;
        for (int i = 0; i < 200; ++i) circles.push_back(makeCircle(h.world(), {}, {k.chance, {270}, {}}));
        h.step();
        int withApples = 0;
        for (Circle* c : circles) {
            if (c->gameObject()->getComponentInChildren<Apple>()) ++withApples;
            h.world().destroy(c->gameObject());
        }
        // A frame runs here so that the 200 destroyed circles are cleared before the next case
        // creates its own.
        h.step();
        EXPECT_GE(withApples, k.min) << k.chance;
        EXPECT_LE(withApples, k.max) << k.chance;
    }
}

// The stage is opened afresh for each case, so no splat from the case before can be found. Bosses
// count as not blue and burst into the ordinary wood.
TEST_F(CircleTest, TheWoodAndItsBurstFollowTheStage) {
    struct Case {
        int stage;
        bool boss, blue;
    } cases[] = {{3, false, false}, {5, true, false}, {7, false, true}, {10, true, false}, {14, false, false}, {16, false, true}};
    for (const Case& k : cases) {
        startAt(k.stage);
        ASSERT_EQ(circle()->isBoss, k.boss) << k.stage;
        engine::SpritePtr shown = circle()->getComponent<engine::SpriteRenderer>()->sprite;
        if (k.boss) {
            EXPECT_NE(shown, art::woodCircle()) << "a boss keeps its own look";
            EXPECT_NE(shown, art::blueWoodCircle());
        } else {
            EXPECT_EQ(shown, k.blue ? art::blueWoodCircle() : art::woodCircle()) << k.stage;
        }
        // The burst routine is started directly, without throwing every knife. One frame is enough
        // for it to create the splat and hide the circle's sprite, while the circle itself is
        // still there to be asked.
        circle()->startRoutine(circle()->RelaseAllKnife());
        h.step();
        EXPECT_EQ(h.find("BlueWoodSplat(Clone)") != nullptr, k.blue) << k.stage;
        EXPECT_EQ(h.find("WoodSplat(Clone)") != nullptr, !k.blue) << k.stage;
        EXPECT_FALSE(circle()->getComponent<engine::SpriteRenderer>()->enabled());
    }
}

}  // namespace

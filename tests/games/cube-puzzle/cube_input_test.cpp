// Swipes, orbit, pinch and gyroscope through the scene's real input and ray casts.
#include <gtest/gtest.h>

#include "cube_fixture.h"
#include "cube_scene_fixture.h"
#include "engine/input/input.h"
#include "games/cube-puzzle/GyroController.h"

using namespace cube_test;

namespace {

using D = CubeletDirection;

// The cube after one turn on a fresh solved cube, for comparison.
std::vector<std::string> solvedThen(char axis, float angle, int layer) {
    CubeWorld reference(3, 0.05f);
    reference.turn(axis, angle, layer);
    return describeCube(*reference.cube);
}

using CubeInput = CubeScene;

TEST_F(CubeInput, StartingViewShowsTopSouthAndEast) {
    openSolved();
    for (D d : {D::Top, D::South, D::East}) {
        engine::Vec2 p = screenOf(d == D::Top ? 1 : (d == D::East ? 2 : 1), d == D::Top ? 2 : 1,
                                  d == D::South ? 0 : 1, d);
        EXPECT_GT(p.x, 0);
        EXPECT_LT(p.x, h.world().screen.width);
        EXPECT_GT(p.y, 0);
        EXPECT_LT(p.y, h.world().screen.height);
    }
}

TEST_F(CubeInput, SwipesTurnTheLayerUnderTheFingerTheWayItMoves) {
    struct Case {
        const char* what;
        int from[3];
        D fromFace;
        int to[3];
        D toFace;
        char axis;
        float angle;
        int layer;
    };
    const Case cases[] = {
        // On the east face, from a sticker to the one directly above it: +90 about Z of its z layer.
        {"east face upwards", {2, 0, 1}, D::East, {2, 1, 1}, D::East, 'Z', 90, 1},
        {"east face downwards", {2, 2, 0}, D::East, {2, 1, 0}, D::East, 'Z', -90, 0},
        {"east face toward north", {2, 1, 0}, D::East, {2, 1, 2}, D::East, 'Y', -90, 1},
        // On the top face toward +z: +90 about X of its x layer.
        {"top face toward north", {1, 2, 0}, D::Top, {1, 2, 1}, D::Top, 'X', 90, 1},
        {"top face toward east", {0, 2, 2}, D::Top, {1, 2, 2}, D::Top, 'Z', -90, 2},
        {"south face toward east", {0, 0, 0}, D::South, {2, 0, 0}, D::South, 'Y', -90, 0},
        {"south face upwards", {0, 0, 0}, D::South, {0, 1, 0}, D::South, 'X', 90, 0},
        // Over an edge: south stickers follow the finger onto the top.
        {"south onto top", {2, 1, 0}, D::South, {2, 2, 1}, D::Top, 'X', 90, 2},
        {"top onto south", {0, 2, 1}, D::Top, {0, 1, 0}, D::South, 'X', -90, 0},
        {"south onto east", {1, 2, 0}, D::South, {2, 2, 1}, D::East, 'Y', -90, 2},
        {"east onto top", {2, 0, 2}, D::East, {1, 2, 2}, D::Top, 'Z', 90, 2},
        {"top onto east", {1, 2, 1}, D::Top, {2, 1, 1}, D::East, 'Z', -90, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(h.load(kCubeScene));
        openSolved();
        swipe(screenOf(c.from[0], c.from[1], c.from[2], c.fromFace), screenOf(c.to[0], c.to[1], c.to[2], c.toFace));
        EXPECT_EQ(describeCube(*cube()), solvedThen(c.axis, c.angle, c.layer));
        EXPECT_FALSE(PlayerSettings::faceRotation);
    }
}

TEST_F(CubeInput, DiagonalSwipesAndTapsMakeNoTurn) {
    openSolved();
    auto solved = describeCube(*cube());
    swipe(screenOf(2, 0, 0, D::East), screenOf(2, 1, 1, D::East));
    swipe(screenOf(0, 2, 0, D::Top), screenOf(2, 2, 2, D::Top));
    engine::Vec2 p = screenOf(1, 1, 0, D::South);
    h.tap(p.x, p.y);
    settle();
    EXPECT_EQ(describeCube(*cube()), solved);
    EXPECT_FALSE(cube()->currentlyRotating);
}

TEST_F(CubeInput, DragFromOffTheCubeOrbitsAndMakesNoTurnWhenItEndsOnTheCube) {
    openSolved();
    auto solved = describeCube(*cube());
    engine::Quat before = pivot().rotation();
    engine::Vec3 target = input()->localRotation;
    engine::Vec2 end = screenOf(2, 1, 1, D::East);
    h.drag(20, end.y, end.x, end.y, 12);
    settle();
    EXPECT_EQ(describeCube(*cube()), solved);
    EXPECT_GT(input()->localRotation.x, target.x);  // dragged to the right: yaw grows
    EXPECT_FALSE(pivot().rotation() == before);
    EXPECT_FALSE(input()->isRotate);
}

TEST_F(CubeInput, DragThatLeavesTheCubeOrbitsFromThereAndMakesNoTurn) {
    openSolved();
    auto solved = describeCube(*cube());
    engine::Vec2 start = screenOf(1, 2, 1, D::Top);
    float yaw = input()->localRotation.x;
    h.down(0, start.x, start.y);
    h.step();
    EXPECT_TRUE(PlayerSettings::faceRotation);
    // Moving on the cube does nothing.
    engine::Vec2 onCube = screenOf(2, 2, 1, D::Top);
    h.move(0, onCube.x, onCube.y);
    h.step();
    EXPECT_FLOAT_EQ(input()->localRotation.x, yaw);
    EXPECT_FALSE(input()->isRotate);
    // Off the cube, it orbits.
    h.move(0, start.x, 10);
    h.step();
    EXPECT_TRUE(input()->isRotate);
    EXPECT_NE(input()->localRotation.y, 28.0f);
    // Back on the cube and lifted there: still an orbit, no turn.
    h.move(0, onCube.x, onCube.y);
    h.step();
    h.up(0, onCube.x, onCube.y);
    h.step();
    settle();
    EXPECT_EQ(describeCube(*cube()), solved);
    EXPECT_FALSE(input()->isRotate);
}

// A finger that lands on the overlay's bar stays the UI's: dragging it over the screen
// neither orbits nor turns.
TEST_F(CubeInput, ADragThatBeginsOnTheOverlayDoesNotOrbit) {
    openSolved();
    auto solved = describeCube(*cube());
    const engine::Vec2 bar = screenOf("MainCanvas/Bar");
    const float yaw = input()->localRotation.x, pitch = input()->localRotation.y;
    h.down(0, bar.x, bar.y);
    h.step();
    for (int i = 1; i <= 8; ++i) {
        h.move(0, bar.x + 20.0f * static_cast<float>(i), bar.y + 40.0f * static_cast<float>(i));
        h.step();
    }
    EXPECT_FALSE(input()->isRotate);
    EXPECT_FLOAT_EQ(input()->localRotation.x, yaw);
    EXPECT_FLOAT_EQ(input()->localRotation.y, pitch);
    h.up(0, bar.x + 160, bar.y + 320);
    h.step();
    settle();
    EXPECT_EQ(describeCube(*cube()), solved);
}

// In a wide window the cube sits in its portrait column: a drag that begins on the bar
// beside it orbits nothing, even when it moves into the column; one begun in the column does.
TEST(CubeWide, OnlyADragBegunInTheColumnOrbits) {
    PlayerSettings::resetToLaunchValues();
    harness::Options o;
    o.width = 1280;
    o.height = 720;
    harness::Harness h(o);
    ASSERT_TRUE(h.load(kCubeScene));
    h.component<GameManager>()->scrambleTimes = 0;
    h.wait(0.7f);
    auto* input = h.component<InputController>();
    const engine::Rect column = h.world().playArea();
    ASSERT_LT(column.width, 1280.0f);
    const float yaw = input->localRotation.x;
    h.drag(column.x - 200.0f, 680, column.x + 150.0f, 680, 10);
    h.drag(column.xMax() + 200.0f, 680, column.xMax() + 20.0f, 680, 10);
    EXPECT_FLOAT_EQ(input->localRotation.x, yaw);
    EXPECT_FALSE(input->isRotate);
    h.drag(column.x + 20.0f, 680, column.x + 200.0f, 680, 10);
    EXPECT_GT(input->localRotation.x, yaw);
    PlayerSettings::resetToLaunchValues();
}

TEST_F(CubeInput, LiftingStopsTheCameraShortOfItsTargetAndTheNextOrbitResumes) {
    openSolved();
    h.down(0, 20, 100);
    h.step();
    h.move(0, 200, 100);
    h.step();
    h.up(0, 200, 100);
    h.step();
    engine::Quat stopped = pivot().rotation();
    engine::Quat target = engine::Quat::euler(input()->localRotation.y, input()->localRotation.x, 0);
    EXPECT_GT(engine::Quat::angle(stopped, target), 1.0f);  // short of the target
    h.step(30);
    EXPECT_TRUE(pivot().rotation() == stopped);
    // A resting finger off the cube keeps it easing toward the same target.
    h.down(0, 20, 100);
    h.step(20);
    EXPECT_LT(engine::Quat::angle(pivot().rotation(), target), engine::Quat::angle(stopped, target));
    h.up(0, 20, 100);
    h.step();
}

TEST_F(CubeInput, PinchZoomsPastFivePixelsAndStaysWithinTwentyAndNinety) {
    openSolved();
    engine::Camera* cam = camera();
    float fov = cam->fieldOfView;
    // Two fingers spreading by 4 pixels a frame (2 each side) change nothing.
    h.down(0, 200, 100);
    h.down(1, 340, 100);
    h.step();
    for (int i = 1; i <= 5; ++i) {
        h.move(0, 200.0f - 2 * i, 100);
        h.move(1, 340.0f + 2 * i, 100);
        h.step();
    }
    EXPECT_FLOAT_EQ(cam->fieldOfView, fov);
    // Spreading faster zooms in, down to 20 degrees and no further.
    for (int i = 1; i <= 30; ++i) {
        h.move(0, 190.0f - 5 * i, 100);
        h.move(1, 350.0f + 5 * i, 100);
        h.step();
        EXPECT_GE(cam->fieldOfView, InputController::kMinFieldOfView);
    }
    EXPECT_FLOAT_EQ(cam->fieldOfView, InputController::kMinFieldOfView);
    // Fingers closing in zoom out, up to 90 degrees and no further.
    for (int i = 1; i <= 60; ++i) {
        float half = 250.0f - 4.0f * static_cast<float>(i);
        h.move(0, 270.0f - half, 100);
        h.move(1, 270.0f + half, 100);
        h.step();
        EXPECT_LE(cam->fieldOfView, InputController::kMaxFieldOfView);
    }
    EXPECT_FLOAT_EQ(cam->fieldOfView, InputController::kMaxFieldOfView);
    h.up(0, 0, 0);
    h.up(1, 0, 0);
    h.step();
    EXPECT_GE(cam->fieldOfView, InputController::kMinFieldOfView);
    EXPECT_LE(cam->fieldOfView, InputController::kMaxFieldOfView);
}

TEST_F(CubeInput, PinchNeverTurnsOrOrbits) {
    openSolved();
    auto solved = describeCube(*cube());
    engine::Vec2 a = screenOf(1, 2, 1, D::Top), b = screenOf(1, 0, 0, D::South);
    engine::Quat before = pivot().rotation();
    h.down(0, a.x, a.y);
    h.down(1, b.x, b.y);
    h.step();
    for (int i = 1; i <= 10; ++i) {
        h.move(0, a.x, a.y - 8 * i);
        h.move(1, b.x, b.y + 8 * i);
        h.step();
    }
    h.up(0, a.x, a.y - 80);
    h.up(1, b.x, b.y + 80);
    h.step();
    settle();
    EXPECT_EQ(describeCube(*cube()), solved);
    EXPECT_TRUE(pivot().rotation() == before);
}

TEST_F(CubeInput, AtMostTwoRayCastsAFrameAndNoneWithoutATouch) {
    openSolved();
    h.step();
    EXPECT_EQ(input()->rayCastsThisFrame(), 0);
    engine::Vec2 a = screenOf(2, 0, 1, D::East), b = screenOf(2, 1, 1, D::East);
    h.down(0, a.x, a.y);
    h.step();
    EXPECT_LE(input()->rayCastsThisFrame(), 2);
    EXPECT_GE(input()->rayCastsThisFrame(), 1);
    h.move(0, b.x, b.y);
    h.step();
    EXPECT_LE(input()->rayCastsThisFrame(), 2);
    h.up(0, b.x, b.y);
    h.step();
    EXPECT_LE(input()->rayCastsThisFrame(), 2);
    EXPECT_TRUE(cube()->currentlyRotating);
    settle();
    h.step();
    EXPECT_EQ(input()->rayCastsThisFrame(), 0);
}

TEST_F(CubeInput, WithTheGyroscopeOnDragsDoNotOrbitButSwipesAndPinchesWork) {
    openSolved();
    PlayerSettings::gyroOn = true;
    h.step();
    engine::Vec3 target = input()->localRotation;
    h.drag(20, 100, 300, 300, 10);
    EXPECT_EQ(input()->localRotation.x, target.x);
    EXPECT_EQ(input()->localRotation.y, target.y);
    swipe(screenOf(2, 0, 1, D::East), screenOf(2, 1, 1, D::East));
    EXPECT_EQ(describeCube(*cube()), solvedThen('Z', 90, 1));
    float fov = camera()->fieldOfView;
    h.down(0, 200, 100);
    h.down(1, 340, 100);
    h.step();
    h.move(0, 150, 100);
    h.move(1, 390, 100);
    h.step();
    EXPECT_LT(camera()->fieldOfView, fov);
    h.up(0, 150, 100);
    h.up(1, 390, 100);
    h.step();
}

TEST_F(CubeInput, GyroscopeSteersThePivotFromWhereItWasWhenSwitchedOn) {
    openSolved();
    auto* gyro = h.component<GyroController>();
    ASSERT_TRUE(gyro->gyroAvailable);  // the tilt stands in headless
    engine::Quat start = pivot().rotation();
    PlayerSettings::gyroOn = true;
    h.step(2);
    EXPECT_TRUE(pivot().rotation() == start);  // no jump when it goes on
    h.input().setTilt({0.5f, 0, -0.866f});
    h.step();
    EXPECT_GT(engine::Quat::angle(pivot().rotation(), start), 10.0f);
    h.input().setTilt({0, 0, -1});
    h.step();
    EXPECT_TRUE(pivot().rotation() == start);
    // A real gyroscope's turn since the switch went on steers it instead.
    PlayerSettings::gyroOn = false;
    h.step();
    h.input().setAttitude(engine::Quat::euler(0, 10, 0));
    PlayerSettings::gyroOn = true;
    h.step();
    EXPECT_TRUE(pivot().rotation() == start);
    h.input().setAttitude(engine::Quat::euler(0, 40, 0));
    h.step();
    EXPECT_NEAR(engine::Quat::angle(pivot().rotation(), start), 30.0f, 0.5f);
}

TEST_F(CubeInput, WithoutAGyroscopeSwitchingItOnOnlyStopsTouchOrbiting) {
    openSolved();
    auto* gyro = h.component<GyroController>();
    gyro->emulateWithTilt = false;
    EXPECT_FALSE(gyro->LookForGyro());
    PlayerSettings::gyroOn = true;
    engine::Quat start = pivot().rotation();
    h.input().setTilt({0.5f, 0.3f, -0.8f});
    h.drag(20, 100, 300, 300, 10);
    h.step(5);
    EXPECT_TRUE(pivot().rotation() == start);
    PlayerSettings::gyroOn = false;
    h.drag(20, 100, 300, 300, 10);
    EXPECT_FALSE(pivot().rotation() == start);
}

}  // namespace

// One visit to the cube game: start, scramble, settings, win, return and restart.
#include <gtest/gtest.h>

#include "cube_fixture.h"
#include "cube_scene_fixture.h"
#include "engine/ui/text_view.h"
#include "games/cube-puzzle/ButtonChanger.h"
#include "games/cube-puzzle/SceneLoader.h"

using namespace cube_test;

namespace {

using D = CubeletDirection;
struct CubeFlow : CubeScene {
    std::string labelOf(const std::string& button) {
        engine::GameObject* o = ui(button);
        auto* text = o ? o->getComponentInChildren<engine::TextView>(true) : nullptr;
        return text ? text->text : "<none>";
    }
};

TEST_F(CubeFlow, OpensSolvedForHalfASecondThenScramblesWithTheManagersTurns) {
    GameManager* m = manager();
    ASSERT_NE(cube(), nullptr);
    EXPECT_EQ(PlayerSettings::cubeSize, 3);
    EXPECT_EQ(cube()->smallCubes.size(), 3);
    EXPECT_TRUE(PlayerSettings::cameraDisable);
    // The scene is already loaded, but the scramble has not fired yet, so these values still reach
    // it.
    m->scrambleTimes = 6;
    m->scrambleRotationTime = 0.1f;
    // The two waits bracket the half-second mark: 0.45 s is just short of it and 0.45 + 0.1 = 0.55
    // s just past it.
    h.wait(0.45f);
    EXPECT_TRUE(cube()->CheckWinCondition());
    EXPECT_FALSE(PlayerSettings::scrambling);
    h.wait(0.1f);
    EXPECT_TRUE(PlayerSettings::scrambling);
    EXPECT_FLOAT_EQ(cube()->rotationTime, 0.1f);
    // Six turns of 0.1 s, each with its 0.1 s pause.
    float elapsed = 0;
    // The limit of 5 s turns a scramble that never ends into a failure rather than a hang.
    while (PlayerSettings::scrambling && elapsed < 5) {
        h.step();
        elapsed += 1.0f / 60.0f;
    }
    // 6 * (0.1 + 0.1) = 1.2 s. The tolerance covers turns and pauses that end on whole frames, and
    // the short stretch of scramble that ran before counting began.
    EXPECT_NEAR(elapsed, 1.2f, 0.15f);
    EXPECT_FLOAT_EQ(cube()->rotationTime, 0.3f);
    EXPECT_FALSE(PlayerSettings::gameWon);
}

TEST_F(CubeFlow, AChosenSizeIsOverwrittenByTheGameStart) {
    auto* loader = h.world().createObject("Loader")->addComponent<SceneLoader>();
    loader->LoadCube4(kCubeScene);
    EXPECT_EQ(PlayerSettings::cubeSize, 4);
    // The load takes effect on a frame, and only then does the new scene's start write 3 over the
    // chosen 4.
    h.step();
    EXPECT_EQ(cube()->smallCubes.size(), 3);
    EXPECT_EQ(PlayerSettings::cubeSize, 3);
}

TEST_F(CubeFlow, SettingsButtonIsRefusedDuringTheScrambleAndScrambleClosesThePanel) {
    manager()->scrambleTimes = 3;
    h.wait(0.6f);
    ASSERT_TRUE(PlayerSettings::scrambling);
    tapUI("CubeCanvas/SettingsButton");
    EXPECT_FALSE(PlayerSettings::settingsOn);
    EXPECT_FALSE(manager()->settings->activeSelf());
    while (PlayerSettings::scrambling) h.step();

    tapUI("CubeCanvas/SettingsButton");
    EXPECT_TRUE(PlayerSettings::settingsOn);
    EXPECT_TRUE(manager()->settings->activeSelf());
    tapUI("CubeCanvas/Settings/Panel/ScrambleButton");
    EXPECT_FALSE(PlayerSettings::settingsOn);
    EXPECT_FALSE(manager()->settings->activeSelf());
    EXPECT_TRUE(PlayerSettings::scrambling);
    EXPECT_FLOAT_EQ(manager()->time, 0.0f);
}

TEST_F(CubeFlow, NoTurnsOrbitOrZoomWhileTheSettingsAreOpen) {
    openSolved();
    tapUI("CubeCanvas/SettingsButton");
    ASSERT_TRUE(PlayerSettings::settingsOn);
    auto solved = describeCube(*cube());
    engine::Quat view = pivot().rotation();
    float fov = camera()->fieldOfView;
    // The panel covers the middle; swipe where the cube's top shows at the panel's edge.
    swipe({60, 300}, {60, 500});
    // The fingers go from 140 to 240 pixels apart in one frame, far past the five-pixel threshold,
    // so an unchanged field of view can only come from the open settings.
    h.down(0, 200, 100);
    h.down(1, 340, 100);
    h.step();
    h.move(0, 150, 100);
    h.move(1, 390, 100);
    h.step();
    h.up(0, 150, 100);
    h.up(1, 390, 100);
    h.step();
    EXPECT_EQ(describeCube(*cube()), solved);
    EXPECT_TRUE(pivot().rotation() == view);
    EXPECT_FLOAT_EQ(camera()->fieldOfView, fov);
}

TEST_F(CubeFlow, ClosingTheSettingsDisarmsATurnArmedBeforeTheyOpened) {
    openSolved();
    engine::Vec2 p = screenOf(2, 0, 1, D::East);
    h.down(0, p.x, p.y);
    h.step();
    // Touching a sticker is enough to arm a turn; the layer and direction are settled later by
    // where the finger goes.
    ASSERT_TRUE(PlayerSettings::faceRotation);
    manager()->ToggleSettings();
    // Opening leaves the turn armed; it is the closing toggle that clears it.
    EXPECT_TRUE(PlayerSettings::faceRotation);
    manager()->ToggleSettings();
    EXPECT_FALSE(PlayerSettings::faceRotation);
    // The finger is still down, and moving one sticker up the east face would normally complete a
    // +90 turn about Z of layer 1. No single quarter turn reads as solved, so the final check
    // proves that none ran.
    engine::Vec2 q = screenOf(2, 1, 1, D::East);
    h.move(0, q.x, q.y);
    h.step();
    h.up(0, q.x, q.y);
    h.step();
    settle();
    EXPECT_TRUE(cube()->CheckWinCondition());
}

TEST_F(CubeFlow, SolvingShowsTheWinMessageAndFreezesEverythingButLeaving) {
    manager()->scrambleTimes = 0;
    h.wait(0.7f);
    // One turn away from solved, made as a scramble would (no win test), then undone by a swipe.
    PlayerSettings::faceRotation = true;
    // -90 about Z on layer 1 is the exact inverse of the swipe below, which moves up the east face
    // at z = 1 and so turns that layer by +90.
    cube()->startRoutine(cube()->RotateAlongZ(-90, 1));
    settle();
    ASSERT_FALSE(cube()->CheckWinCondition());
    EXPECT_FALSE(manager()->winMessage->activeSelf());
    swipe(screenOf(2, 0, 1, D::East), screenOf(2, 1, 1, D::East));
    ASSERT_TRUE(cube()->CheckWinCondition());
    EXPECT_TRUE(PlayerSettings::gameWon);
    EXPECT_TRUE(manager()->winMessage->activeSelf());

    // After the win: no turns, no orbit, no zoom, no settings.
    auto solved = describeCube(*cube());
    engine::Quat view = pivot().rotation();
    // The same swipe that just won would now unsolve the cube if it were accepted.
    swipe(screenOf(2, 0, 1, D::East), screenOf(2, 1, 1, D::East));
    // Starting at x = 20 puts the finger off the cube, where a drag would normally orbit.
    h.drag(20, 100, 300, 100, 8);
    tapUI("CubeCanvas/SettingsButton");
    EXPECT_EQ(describeCube(*cube()), solved);
    EXPECT_TRUE(pivot().rotation() == view);
    EXPECT_FALSE(PlayerSettings::settingsOn);

    tapUI("CubeCanvas/WinMessage/ReturnButton");
    EXPECT_FALSE(PlayerSettings::gameWon);
    ASSERT_NE(h.world().activeScene(), nullptr);
    EXPECT_EQ(h.world().activeScene()->buildIndex(), 0);
}

TEST_F(CubeFlow, RestartBuildsTheCubeSceneAfresh) {
    manager()->scrambleTimes = 2;
    h.wait(0.6f);
    ASSERT_TRUE(PlayerSettings::scrambling);
    manager()->RestartGame();
    // The restart needs a frame to swap the scenes; cube() then finds the new manager's cube.
    h.step();
    ASSERT_NE(h.world().activeScene(), nullptr);
    EXPECT_EQ(h.world().activeScene()->buildIndex(), kCubeScene);
    ASSERT_NE(cube(), nullptr);
    EXPECT_TRUE(cube()->CheckWinCondition());
    EXPECT_FALSE(PlayerSettings::scrambling);  // the new game start cleared it
    // A count of one shows that the half-scrambled cube went away with its scene.
    EXPECT_EQ(h.world().findObjectsOfType<BigCube>().size(), 1u);
}

TEST_F(CubeFlow, SwitchLabelsFollowTheirSettings) {
    openSolved();
    tapUI("CubeCanvas/SettingsButton");
    // These paths are relative to CubeCanvas, as ui() expects, while tapUI() takes the full path,
    // hence the prefix added at each tap.
    const std::string timer = "Settings/Panel/TimerButton";
    const std::string gyro = "Settings/Panel/GyroButton";
    EXPECT_EQ(labelOf(timer), "Timer: OFF");
    tapUI("CubeCanvas/" + timer);
    EXPECT_TRUE(PlayerSettings::timerOn);
    EXPECT_EQ(labelOf(timer), "Timer: ON");
    tapUI("CubeCanvas/" + timer);
    EXPECT_FALSE(PlayerSettings::timerOn);
    EXPECT_EQ(labelOf(timer), "Timer: OFF");
    tapUI("CubeCanvas/" + gyro);
    EXPECT_TRUE(PlayerSettings::gyroOn);
    EXPECT_EQ(labelOf(gyro), "Gyroscope: ON");
    tapUI("CubeCanvas/" + gyro);
    EXPECT_EQ(labelOf(gyro), "Gyroscope: OFF");
}

TEST_F(CubeFlow, ReenteringClearsTheGyroscopeButKeepsTheTimer) {
    openSolved();
    PlayerSettings::timerOn = true;
    // Both are switched on after the scene has started, so whatever differs after the reload was
    // changed by entering again.
    PlayerSettings::gyroOn = true;
    manager()->ReturnToMenu();
    h.step();
    ASSERT_TRUE(h.load(kCubeScene));
    EXPECT_FALSE(PlayerSettings::gyroOn);
    EXPECT_TRUE(PlayerSettings::timerOn);
    EXPECT_EQ(labelOf("Settings/Panel/TimerButton"), "Timer: ON");
    EXPECT_EQ(labelOf("Settings/Panel/GyroButton"), "Gyroscope: OFF");
}

TEST_F(CubeFlow, PlayTimeShowsWhileTheTimerIsOnAndStopsAtTheWin) {
    openSolved();
    engine::GameObject* label = ui("TimerLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->activeSelf());
    PlayerSettings::timerOn = true;
    // Zeroed because the clock may already have run while the scene was opening.
    manager()->time = 0;
    // The extra 0.05 s keeps the clock clear of the two-second boundary despite frame rounding.
    h.wait(2.05f);
    EXPECT_TRUE(label->activeSelf());
    EXPECT_EQ(label->getComponent<engine::TextView>()->text, "00:02");
    // 61.5 s is one minute and 1.5 s; the fraction is cut off, not rounded, giving 01:01 even
    // after the next frame's 1/60 s.
    manager()->time = 61.5f;
    h.step();
    EXPECT_EQ(manager()->timeSoFar, "01:01");
    // Declares the win directly, since only the stopping of the clock matters here and the cube is
    // solved already.
    manager()->GameWasWon();
    float frozen = manager()->time;
    h.wait(1.0f);
    EXPECT_FLOAT_EQ(manager()->time, frozen);
    PlayerSettings::timerOn = false;
    h.step();
    EXPECT_FALSE(label->activeSelf());
}

TEST_F(CubeFlow, ReturnDuringTheScrambleStopsItAndLeavesForTheHub) {
    // Ten moves with a 0.1 s pause each last over a second, so the scramble is still running at
    // 0.7 s.
    manager()->scrambleTimes = 10;
    h.wait(0.7f);
    ASSERT_TRUE(PlayerSettings::scrambling);
    tapUI("CubeCanvas/SettingsButton");  // refused while scrambling
    manager()->ReturnToMenu();
    // The frames beyond the scene change would expose a scramble routine that outlived its cube.
    h.step(3);
    EXPECT_EQ(h.world().activeScene()->buildIndex(), 0);
    EXPECT_TRUE(h.world().findObjectsOfType<BigCube>().empty());
}

}  // namespace

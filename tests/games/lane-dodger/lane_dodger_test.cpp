// Lane dodger: the row, taps turning the block, falling off the end, obstacles and coins,
// objects leaving the view, the milestones (shrinking tiles, the camera's turn), the sound
// routine's limit and the stored values.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/services/preferences.h"
#include "games/lane-dodger/CameraController.h"
#include "games/lane-dodger/CoinManager.h"
#include "games/lane-dodger/GroundController.h"
#include "games/lane-dodger/GroundManager.h"
#include "games/lane-dodger/ObstacleController.h"
#include "games/lane-dodger/ObstaclesManager.h"
#include "games/lane-dodger/PlayerController.h"
#include "games/lane-dodger/ScoreManager.h"
#include "games/lane-dodger/SoundManager.h"
#include "games/lane-dodger/UIManager.h"
#include "games/lane-dodger/scene.h"
#include "kit/arcade.h"
#include "tests/support/harness.h"

using namespace Game_6;

namespace {

constexpr float kTapX = 270, kTapY = 520;  // the open table, clear of every button

struct LaneDodger : ::testing::Test {
    harness::Harness h;

    void SetUp() override { open(); }
    // ASSERT_TRUE leaves only this function, but a fatal failure during SetUp also keeps the test
    // body from running. A test that relaunches has to call this again to get a scene.
    void open() {
        ASSERT_TRUE(h.load(lane_dodger::entry().buildIndex));
        h.step();
    }
    PlayerController& player() { return *h.component<PlayerController>(); }
    GroundManager& ground() { return *h.component<GroundManager>(); }
    ObstaclesManager& obstacles() { return *ObstaclesManager::Instance; }
    // Taps are ignored until the row is finished, so tests that steer the block call this first.
    // The limit of 200 steps turns a row that never finishes into a failure instead of a hang.
    void waitForRow() {
        for (int i = 0; i < 200 && !ground().finishMoveGround; ++i) h.step();
        ASSERT_TRUE(ground().finishMoveGround);
    }
    engine::Vec3 playerAt() { return player().transform().position(); }
    // One of the obstacle templates (0..2) or the coin (3), placed on the lane origin's side.
    engine::GameObject* spawn(int which, engine::Vec3 at) {
        // The parent matters: countTagged looks through the children of this same object.
        return h.world().instantiate(obstacles().arrayObstacles[static_cast<size_t>(which)], at, engine::Quat::identity(),
                                     obstacles().obstaclesManager.get());
    }
    int countTagged(const char* tag) {
        int n = 0;
        // A destroyed object can still be listed among the children, so it is left out of the
        // count explicitly.
        for (const auto& o : obstacles().obstaclesManager.get()->children())
            if (o->tag == tag && !o->isDestroyed()) ++n;
        return n;
    }
};

TEST_F(LaneDodger, TheRowRisesIntoPlaceAndTheClockRunsWhileTheBlockStandsStill) {
    EXPECT_FALSE(ground().finishMoveGround);
    h.wait(1.0f);
    EXPECT_EQ(ScoreManager::Instance->Score, 0);  // nothing counts while the row is built
    waitForRow();
    EXPECT_EQ(ground().listGroundForWard.size(), 5u);
    EXPECT_EQ(ground().listGroundBack.size(), 5u);
    // Two full seconds are worth two points; the extra 0.05 keeps frame rounding from leaving the
    // second one just short.
    h.wait(2.05f);
    EXPECT_EQ(playerAt(), (engine::Vec3{0, 0.3f, 0}));
    EXPECT_GE(ScoreManager::Instance->Score, 2);
    EXPECT_FALSE(PlayerController::gameOver);
}

TEST_F(LaneDodger, EachTapTurnsTheBlockTheOtherWayFirstForwards) {
    // If this early tap were counted, the next one would be the second and would send the block
    // back instead of forwards.
    h.tap(kTapX, kTapY);  // before the row is ready: ignored
    h.step();
    EXPECT_EQ(player().taps, 0);
    waitForRow();
    h.tap(kTapX, kTapY);
    h.wait(0.2f);
    EXPECT_EQ(player().dir, engine::Vec3::forward());
    const float out = playerAt().z;
    // That is 7 * 0.233, about 1.63 units; the tolerance of 0.15 is a little more than the 0.117
    // covered in one frame.
    EXPECT_NEAR(out, 7 * (0.2f + 2 / 60.0f), 0.15f);  // the tap's two frames and the wait
    h.tap(kTapX, kTapY);
    h.wait(0.1f);
    EXPECT_EQ(player().dir, engine::Vec3::back());
    EXPECT_LT(playerAt().z, out);
    h.tap(kTapX, kTapY);
    h.step();
    EXPECT_EQ(player().dir, engine::Vec3::forward());
    EXPECT_EQ(player().taps, 3);
}

TEST_F(LaneDodger, RunningOffTheEndOfTheRowEndsTheGameAndTheBlockFalls) {
    waitForRow();
    h.tap(kTapX, kTapY);
    h.wait(1.2f);  // 8 units at 7 a second: past the last tile at 5.5
    EXPECT_TRUE(PlayerController::gameOver);
    EXPECT_TRUE(player().isGameOverSoundPlay);
    EXPECT_TRUE(player().touchDisable);
    // The block stands at 0.3, so a height below zero shows that it is falling and has not merely
    // stopped at the edge.
    EXPECT_LT(playerAt().y, 0.0f);
    // The buttons and the panel are checked only after this further wait, which gives them time to
    // appear once the game has ended.
    h.wait(1.6f);
    EXPECT_TRUE(h.component<UIManager>()->buttonsShown);
    EXPECT_TRUE(h.component<kit::arcade::GameOverPanel>()->shown);
    EXPECT_TRUE(h.find("UnMuteButton")->activeSelf());
}

// The coin comes first because the obstacle ends the game. Both are placed on the positive x side
// of a block that still stands at the origin.
TEST_F(LaneDodger, AnObstacleEndsTheGameAndACoinIsKept) {
    EXPECT_EQ(CoinManager::Instance->Coins, 100);  // a first start
    waitForRow();
    spawn(3, {0.5f, 0.3f, 0});
    // Stops on the very frame the count changes, since the sparkle is short-lived and is already
    // gone after the 0.6 seconds below.
    for (int i = 0; i < 20 && CoinManager::Instance->Coins == 100; ++i) h.step();
    EXPECT_NE(h.find("CoinSparkle(Clone)"), nullptr);  // the pick-up sparkles
    h.wait(0.6f);
    EXPECT_EQ(h.find("CoinSparkle(Clone)"), nullptr);
    EXPECT_EQ(countTagged("Item"), 0);
    // Still 101 after the extra wait: one coin is counted once, however many frames it touched the
    // block.
    EXPECT_EQ(CoinManager::Instance->Coins, 101);
    EXPECT_EQ(engine::preferences().getInt(CoinManager::COINS, 0), 101);
    EXPECT_FALSE(PlayerController::gameOver);
    spawn(0, {0.8f, 0.3f, 0});
    for (int i = 0; i < 20 && !PlayerController::gameOver; ++i) h.step();
    ASSERT_TRUE(PlayerController::gameOver);
    EXPECT_EQ(player().dir, engine::Vec3::left());  // carried off with it
    // Here the end of the game and its sound are separate moments: the hit sets gameOver at once,
    // while the sound follows within the next half second.
    EXPECT_FALSE(player().isGameOverSoundPlay);
    h.wait(0.5f);
    EXPECT_TRUE(player().isGameOverSoundPlay);  // off the row's side, then down
}

TEST_F(LaneDodger, AnObstacleGoesOnlyOnceItHasCrossedTheView) {
    waitForRow();
    // The Ref reads as null once the object is destroyed, where a raw pointer would be left
    // dangling for the checks below.
    engine::Ref<engine::GameObject> o = spawn(0, obstacles().listPosition.front())->ref();
    h.step(3);
    // It starts out of view: that is not leaving it.
    ASSERT_NE(o.get(), nullptr);
    EXPECT_FALSE(o.get()->getComponent<ObstacleController>()->wasSeen);
    EXPECT_EQ(obstacles().passedObstacles, 0);
    h.wait(1.5f);
    ASSERT_NE(o.get(), nullptr);
    EXPECT_TRUE(o.get()->getComponent<ObstacleController>()->wasSeen);
    h.wait(3.0f);  // across the row and out of view on the far side
    EXPECT_EQ(o.get(), nullptr);
    // At least one, not exactly one, because the manager goes on creating obstacles of its own
    // during these waits.
    EXPECT_GE(obstacles().passedObstacles, 1);
}

TEST_F(LaneDodger, ObstaclesComeEveryThreeSecondsFromTheLanes) {
    waitForRow();
    EXPECT_EQ(obstacles().listPosition.size(), 6u);
    // The lanes are stored as world positions, so the manager's own z is taken off to get the
    // offset.
    EXPECT_FLOAT_EQ(obstacles().listPosition.front().z - obstacles().obstaclesManager.get()->transform().position().z, -5);
    h.wait(3.2f);  // the first wait is counted from the start
    EXPECT_EQ(obstacles().created, 1);
    h.wait(3.0f);
    EXPECT_EQ(obstacles().created, 2);
}

TEST_F(LaneDodger, AtFifteenTheOuterTilesShrinkAwayAndStopHoldingTheBlock) {
    waitForRow();
    // Setting the score directly saves fifteen seconds of play; the 0.6 seconds that follow leave
    // time for the tiles to shrink.
    ScoreManager::Instance->Score = 15;
    h.wait(0.6f);
    // Each list runs outwards from the middle, so back() is the end tile and front() the one next
    // to the centre.
    GroundController* outer = ground().listGroundForWard.back().get()->getComponent<GroundController>();
    // One shrink takes the end tiles of both sides together, as the check on the back list below
    // confirms.
    EXPECT_EQ(ground().shrinks, 1);
    EXPECT_FALSE(outer->shown);
    // Hiding the tile is not enough: with its collider left on, it would go on holding the block
    // unseen.
    EXPECT_FALSE(outer->gameObject()->getComponent<engine::Collider>()->enabled());
    EXPECT_TRUE(ground().listGroundBack.back().get()->getComponent<GroundController>()->shown == false);
    EXPECT_TRUE(ground().listGroundForWard.front().get()->getComponent<GroundController>()->shown);
    // The block walks onto the shrunk tile's place and falls.
    player().transform().setPosition({0, 0.3f, 4.6f});
    // The first tap of a game sends the block forwards, towards the shrunk end.
    h.tap(kTapX, kTapY);
    h.wait(0.2f);
    EXPECT_TRUE(PlayerController::gameOver);
}

TEST_F(LaneDodger, AtTwentyTheCameraTurnsAndEverythingSpeedsUp) {
    waitForRow();
    // The tiles are shrunk first so that their return at twenty can be seen. The clock adds about
    // one point a second, so the 3.6 seconds of waiting bring the score to some 18 or 19, still
    // short of the turn.
    ScoreManager::Instance->Score = 15;
    h.wait(0.6f);
    ASSERT_EQ(ground().shrinks, 1);
    h.wait(3.0f);  // the shrink's check is back
    // Puts an obstacle on the table, so that the count of zero after the turn begins proves a
    // clearing and not an empty lane.
    spawn(0, obstacles().listPosition.front());
    ScoreManager::Instance->Score = 20;
    engine::Transform& cam = h.component<CameraController>()->transform();
    const engine::Vec3 before = cam.position();
    // Two frames are enough for the clearing and the regrowth, while the camera is still on its
    // way for about a second.
    h.step(2);
    EXPECT_FALSE(CameraController::isCameraRotateFinish);
    EXPECT_EQ(countTagged("Obstacle"), 0);
    EXPECT_EQ(ground().regrows, 1);
    EXPECT_TRUE(ground().listGroundForWard.back().get()->getComponent<GroundController>()->shown);
    h.wait(1.05f);
    EXPECT_TRUE(CameraController::isCameraRotateFinish);
    // A quarter turn about the up axis through the row's middle.
    const engine::Vec3 after = cam.position();
    // The row's middle is the origin, so a dot product of zero in the ground plane means a right
    // angle. It does not tell which way the camera turned.
    EXPECT_NEAR(before.x * after.x + before.z * after.z, 0.0f, 0.05f);
    EXPECT_NEAR(after.y, before.y, 1e-3f);
    // The speed rises by a tenth, from 7 to 7.7, and the pause between obstacles drops from three
    // seconds to two.
    EXPECT_NEAR(player().movingSpeedOfPlayer, 7.7f, 1e-4f);
    EXPECT_FLOAT_EQ(obstacles().timeToWaitToCreateObstacle, 2);
    EXPECT_FLOAT_EQ(obstacles().speedObstacleMoving, 5.5f);
    // The marks move on from 20 to 40 and from 15 to 30, so the next shrink again comes before the
    // next turn.
    EXPECT_EQ(h.component<UIManager>()->scoreToRotateCamera, 40);
    EXPECT_EQ(h.component<UIManager>()->scoreToScaleGround, 30);
    // Taps have to be accepted again once the turn is over, or the block could no longer be
    // steered.
    EXPECT_FALSE(player().touchDisable);
}

TEST_F(LaneDodger, ASoundAlreadyPlayingTwiceIsSkippedAndCopiesShareTheVolume) {
    SoundManager& sm = *SoundManager::Instance;
    // The probe borrows the clip but has its own counter at zero, so plays of the scene's own
    // hitItem do not count against it. It must outlive the wait below, because the counter is
    // lowered after PlaySound has returned.
    Sound probe{sm.hitItem.clip, 0};
    const float volumes[] = {1.0f, 0.5f};
    for (float v : volumes) {
        sm.PlaySound(probe);
        EXPECT_FLOAT_EQ(sm.lastVolume, v);
    }
    const int played = sm.played;
    // The third call changes neither the total nor the probe's counter; a skipped sound that still
    // counted would hold its place without being heard.
    sm.PlaySound(probe);
    EXPECT_EQ(sm.played, played);
    EXPECT_EQ(probe.simultaneousPlayCount, 2);
    // Once the clip has run its length both places are free again; otherwise the sound would stay
    // blocked after two plays.
    h.wait(static_cast<float>(probe.clip->length()));
    EXPECT_EQ(probe.simultaneousPlayCount, 0);
}

TEST_F(LaneDodger, TheMuteSwitchAndTheBestScoreAreStored) {
    EXPECT_FALSE(SoundManager::Instance->IsMuted());
    h.component<UIManager>()->SoundClick();
    EXPECT_EQ(engine::preferences().getInt(SoundManager::MUTE_PREF_KEY, 0), SoundManager::MUTED);
    waitForRow();
    h.wait(2.1f);
    // Copied into a local because the managers are read anew through Instance after the relaunch.
    const int best = ScoreManager::Instance->HighScore;
    ASSERT_GE(best, 2);
    EXPECT_EQ(engine::preferences().getInt(ScoreManager::HIGHSCORE, 0), best);
    h.relaunch();
    open();
    EXPECT_TRUE(SoundManager::Instance->IsMuted());
    EXPECT_EQ(ScoreManager::Instance->HighScore, best);
    // The score of a round is not carried over, unlike the best score and the mute switch.
    EXPECT_EQ(ScoreManager::Instance->Score, 0);
}

}  // namespace

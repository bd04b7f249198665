// Pinball: the screen halves and the flippers, the bumper's kick, stars and the score,
// the drain ending a game once, the best score across launches, the camera's shake.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/services/preferences.h"
#include "engine/ui/text_view.h"
#include "games/pinball/Ball2d.h"
#include "games/pinball/BallGenerator2d.h"
#include "games/pinball/Bumper2d.h"
#include "games/pinball/DotMatrixScore.h"
#include "games/pinball/Flipper2d.h"
#include "games/pinball/GameCamera.h"
#include "games/pinball/GameLogic2d.h"
#include "games/pinball/MusicManager.h"
#include "games/pinball/Star2d.h"
#include "games/pinball/StarGenerator2d.h"
#include "games/pinball/scene.h"
#include "games/pinball/table.h"
#include "kit/arcade.h"
#include "tests/support/harness.h"

using namespace Game_49;
using State = GameLogic2d::STATE;

namespace {

constexpr float kMiddle = 270;  // half the harness's 540-pixel window
constexpr float kLowY = 800;    // low on the screen, clear of every button

struct Pinball : ::testing::Test {
    harness::Harness h;

    void SetUp() override { open(); }
    void open() {
        ASSERT_TRUE(h.load(pinball::entry().buildIndex));
        h.step();
    }
    GameLogic2d& logic() { return *GameLogic2d::Instance; }
    void play() {
        ASSERT_EQ(logic().state, State::Menu);
        ASSERT_TRUE(h.tapOn("PlayBtn"));
        h.step();
        ASSERT_EQ(logic().state, State::Game);
    }
    Ball2d* ball() {
        auto balls = BallGenerator2d::Instance->ballsInGame();
        return balls.empty() ? nullptr : balls.front();
    }
    engine::Rigidbody2D& body(Ball2d* b) { return *b->rb.get(); }
    // Puts the ball in play at `at`, moving at `velocity`.
    void place(engine::Vec2 at, engine::Vec2 velocity = {}) {
        Ball2d* b = ball();
        ASSERT_NE(b, nullptr);
        body(b).setPosition(at);
        body(b).setVelocity(velocity);
    }
    // Drops the ball into the drain and lets the game end.
    void drain() {
        place({0, table::kDrainY + 0.6f}, {0, -12});
        h.wait(0.2f);
    }
    // Holds the ball still, out of the stars' way, so a game lasts as long as a test needs.
    void hold() {
        place({-3.6f, -1.0f});
        body(ball()).setKinematic(true);
    }
    Star2d* star() {
        auto stars = StarGenerator2d::Instance->starsInGame();
        return stars.empty() ? nullptr : stars.front();
    }
    // Waits for the first star and rolls the ball onto it.
    Star2d* hitStar() {
        h.wait(1.05f);
        Star2d* s = star();
        if (!s) return nullptr;
        const engine::Vec3 p = s->transform().position();
        place({p.x, p.y + 0.6f}, {0, -4});
        h.wait(0.15f);
        return s;
    }
    Flipper2d& flipper(const char* name) { return *h.find(name)->getComponent<Flipper2d>(); }
};

TEST_F(Pinball, OpensOnTheMenuWithNoBallInPlay) {
    EXPECT_EQ(logic().state, State::Menu);
    EXPECT_EQ(BallGenerator2d::Instance->ballsInGame().size(), 0u);
    EXPECT_EQ(BallGenerator2d::Instance->freeCount(), 5);
    EXPECT_TRUE(h.find("ArcadeMenu")->activeInHierarchy());
}

TEST_F(Pinball, EachHalfOfTheScreenHoldsItsFlipper) {
    play();
    struct Case {
        std::vector<float> fingers;
        bool left, right;
    };
    const Case cases[] = {
        {{100}, true, false},
        {{kMiddle - 1}, true, false},
        {{kMiddle + 1}, false, true},
        {{kMiddle}, false, false},  // exactly on the middle: neither
        {{100, 440}, true, true},
        {{}, false, false},
    };
    for (const Case& c : cases) {
        for (size_t i = 0; i < c.fingers.size(); ++i) h.down(static_cast<int>(i) + 1, c.fingers[i], kLowY);
        h.step(3);
        EXPECT_EQ(logic().isLeftScreenPressed, c.left) << c.fingers.size() << " fingers, first at " << (c.fingers.empty() ? 0 : c.fingers[0]);
        EXPECT_EQ(logic().isRightScreenPressed, c.right) << c.fingers.size() << " fingers";
        for (size_t i = 0; i < c.fingers.size(); ++i) h.up(static_cast<int>(i) + 1, c.fingers[i], kLowY);
        h.step(3);
    }
}

TEST_F(Pinball, AHeldFlipperRisesToItsStopAndFallsBackWhenLetGo) {
    play();
    Flipper2d& left = flipper("FlipperLeft");
    const float rest = left.rb.get()->rotation();
    h.down(1, 100, kLowY);
    h.wait(0.3f);
    EXPECT_NEAR(left.rb.get()->rotation() - rest, table::kFlipperTravelDeg, 3.0f);
    EXPECT_NEAR(flipper("FlipperRight").rb.get()->rotation(), table::kFlipperRestDeg, 2.0f);
    h.up(1, 100, kLowY);
    h.wait(0.4f);
    EXPECT_NEAR(left.rb.get()->rotation(), rest, 2.0f);
}

TEST_F(Pinball, HoldingAFlipperPlaysOneFlipSoundPerPress) {
    play();
    Flipper2d& right = flipper("FlipperRight");
    auto* source = MusicManager::Instance->audioSourceFlipper.get();
    h.down(1, 440, kLowY);
    h.wait(0.5f);  // 25 physics steps held
    EXPECT_EQ(right.flips, 1);
    EXPECT_EQ(source->clip, MusicManager::Instance->audioClipGameFlipper);
    h.up(1, 440, kLowY);
    h.step(3);
    EXPECT_EQ(right.flips, 1);
    h.down(1, 440, kLowY);
    h.step(3);
    EXPECT_EQ(right.flips, 2);
    EXPECT_EQ(flipper("FlipperLeft").flips, 0);
}

TEST_F(Pinball, ARaisedFlipperStrikesTheBallUpTheTable) {
    play();
    // Resting on the left flipper, near its tip.
    place({-1.0f, table::kHinge.y - 0.1f});
    h.wait(0.25f);
    ASSERT_LT(std::abs(body(ball()).velocity().y), 3.0f);
    h.down(1, 100, kLowY);
    float fastest = 0, highest = -10;
    for (int i = 0; i < 24; ++i) {
        h.step();
        fastest = std::max(fastest, body(ball()).velocity().y);
        highest = std::max(highest, ball()->transform().position().y);
    }
    EXPECT_GT(fastest, 15.0f);
    EXPECT_GT(highest, 0.0f);  // well up the table, among the bumpers
}

TEST_F(Pinball, ABumperFlashesDingsAndKicksTheBallAway) {
    play();
    engine::GameObject* b = h.find("Bumper3");
    auto* bumper = b->getComponent<Bumper2d>();
    const engine::Vec3 c = b->transform().position();
    place({c.x, c.y + table::kBumperRadius + table::kBallRadius + 0.3f}, {0, -6});
    h.wait(0.1f);
    EXPECT_EQ(bumper->hits, 1);
    EXPECT_TRUE(bumper->bumperSprite.get()->isPlaying("BumperHit"));
    EXPECT_EQ(MusicManager::Instance->audioSourceBall.get()->clip, MusicManager::Instance->audioClipGameBumper);
    // The kick sends it back out faster than the bounce alone would.
    EXPECT_GT(body(ball()).velocity().y, 6.0f);
    EXPECT_EQ(logic().currentScore, 0);  // bumpers light up; stars score
}

TEST_F(Pinball, AStarScoresOneShakesTheCameraAndTheNextComesASecondLater) {
    play();
    EXPECT_EQ(star(), nullptr);  // the first star comes a second after the start
    Star2d* s = hitStar();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isCollected);
    EXPECT_EQ(logic().currentScore, 1);
    EXPECT_EQ(h.find("ScoreDisplay")->getComponent<DotMatrixScore>()->value, 1);
    EXPECT_TRUE(GameCamera::Instance->isShaking);
    EXPECT_TRUE(s->starSprite.get()->getComponent<engine::Animator>()->isPlaying("StarHit"));
    // The ball rolling over it again scores nothing more.
    const engine::Vec3 p = s->transform().position();
    place({p.x, p.y + 0.6f}, {0, -4});
    h.wait(0.1f);
    EXPECT_EQ(logic().currentScore, 1);
    place({-3.5f, -1.0f});
    h.wait(0.35f);  // 0.6 s after the hit: the star is gone, the shake over
    EXPECT_EQ(star(), nullptr);
    EXPECT_FALSE(GameCamera::Instance->isShaking);
    EXPECT_EQ(GameCamera::Instance->transform().position(), GameCamera::Instance->initialPosition);
    h.wait(0.3f);  // 0.9 s: not yet
    EXPECT_EQ(star(), nullptr);
    h.wait(0.2f);  // 1.1 s: the next one
    ASSERT_NE(star(), nullptr);
    EXPECT_FALSE(star()->isCollected);
}

TEST_F(Pinball, TheDrainEndsTheGameOnceAndTheBallGoesBackToThePool) {
    play();
    h.wait(0.2f);
    drain();
    EXPECT_EQ(logic().state, State::GameOver);
    EXPECT_EQ(logic().gamesOver, 1);
    // Back in the pool at once, not left alive below the table.
    EXPECT_EQ(BallGenerator2d::Instance->ballsInGame().size(), 0u);
    EXPECT_EQ(BallGenerator2d::Instance->freeCount(), 5);
    EXPECT_TRUE(h.component<kit::arcade::GameOverPanel>()->shown);
    h.wait(1.0f);
    EXPECT_EQ(logic().gamesOver, 1);

    ASSERT_TRUE(h.tapOn("RetryBtn"));
    h.step();
    ASSERT_EQ(logic().state, State::Game);
    // The new ball starts at rest, though the last one went down the drain at speed.
    ASSERT_NE(ball(), nullptr);
    EXPECT_LT(body(ball()).velocity().length(), 0.5f);  // one step of gravity at most
    EXPECT_TRUE(ball()->isAlive);
    hold();
    h.wait(1.5f);
    EXPECT_EQ(logic().state, State::Game);
    EXPECT_EQ(logic().gamesOver, 1);
    body(ball()).setKinematic(false);
    drain();
    EXPECT_EQ(logic().gamesOver, 2);
}

TEST_F(Pinball, AFlipperHeldAtTheDrainStaysUpOnTheGameOverScreen) {
    play();
    h.down(1, 100, kLowY);
    h.step(2);
    drain();
    ASSERT_EQ(logic().state, State::GameOver);
    h.up(1, 100, kLowY);
    h.wait(0.5f);
    EXPECT_TRUE(logic().isLeftScreenPressed);
    EXPECT_GT(flipper("FlipperLeft").rb.get()->rotation(), 10.0f);
}

TEST_F(Pinball, NoStarIsLeftOverFromAGameThatEnded) {
    play();
    ASSERT_NE(hitStar(), nullptr);  // the next star is now on its way
    drain();
    h.wait(1.5f);  // past the moment it was due
    EXPECT_EQ(StarGenerator2d::Instance->starsInGame().size(), 0u);
    ASSERT_TRUE(h.tapOn("RetryBtn"));
    hold();
    h.wait(1.5f);
    EXPECT_EQ(StarGenerator2d::Instance->starsInGame().size(), 1u);
}

TEST_F(Pinball, RestartingWithAStarPendingBringsOnlyOne) {
    play();
    drain();  // within the first second: the first star is still pending
    ASSERT_TRUE(h.tapOn("RetryBtn"));
    hold();
    h.wait(2.5f);
    EXPECT_EQ(StarGenerator2d::Instance->starsInGame().size(), 1u);
}

TEST_F(Pinball, TheBestScoreIsWrittenOnlyWhenBeaten) {
    struct Case {
        int stored, score;
        int after;
        bool newBest;
    };
    const Case cases[] = {{0, 0, 0, false}, {2, 1, 2, false}, {1, 1, 1, false}, {1, 2, 2, true}};
    for (const Case& c : cases) {
        engine::preferences().setInt(Key_BestScore, c.stored);
        open();
        play();
        logic().currentScore = c.score;
        drain();
        EXPECT_EQ(engine::preferences().getInt(Key_BestScore, -1), c.after) << c.stored << " then " << c.score;
        EXPECT_EQ(logic().newBest, c.newBest) << c.stored << " then " << c.score;
        EXPECT_EQ(h.find("OverHiScore")->getComponent<engine::TextView>()->text, "BEST " + std::to_string(c.after));
    }
}

TEST_F(Pinball, TheBestScoreOutlivesARelaunch) {
    play();
    ASSERT_NE(hitStar(), nullptr);
    drain();
    ASSERT_EQ(engine::preferences().getInt(Key_BestScore, 0), 1);
    h.relaunch();
    open();
    EXPECT_EQ(h.find("BestScore")->getComponent<engine::TextView>()->text, "BEST 1");
    EXPECT_EQ(logic().GetBestScore(), 1);
}

TEST(PinballCamera, TheShakeGrowsFasterAndSmallerAndEndsWhereItStarted) {
    harness::Harness h;
    ASSERT_TRUE(h.load(pinball::entry().buildIndex));
    h.step();
    GameCamera& cam = *GameCamera::Instance;
    cam.Shake(1, 1, 0.5f);
    float largest = 0;
    for (int i = 0; i < 40; ++i) {
        h.step();
        largest = std::max(largest, std::abs(cam.shakeOffset.y));
        if (!cam.isShaking) break;
    }
    EXPECT_GT(largest, 0.01f);
    EXPECT_FALSE(cam.isShaking);
    EXPECT_EQ(cam.transform().position(), cam.initialPosition);
}

}  // namespace

// The domino toy: taps in window pixels (top-left origin) shoot balls at the line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/services/preferences.h"
#include "kit/kit.h"
#include "tests/support/harness.h"
#include "toys/dominoes/Domino.h"
#include "toys/dominoes/DominoController.h"
#include "toys/dominoes/scene.h"

namespace {

using Game_39::Domino;
using Game_39::DominoController;
using engine::Vec3;

// Each test builds its own copy, so no fallen domino or spent ball carries over. controller is a
// plain pointer found through h, good for as long as this struct and its loaded scene live.
struct Dominoes {
    explicit Dominoes(float fps = 60.0f) : h(harness::atFrameRate(fps)) {
        // A failed load is just recorded and the lines below still run, since gtest's ASSERT
        // macros cannot be used in a constructor.
        EXPECT_TRUE(h.load(Game_39::entry().buildIndex));
        h.step();
        controller = h.component<DominoController>();
    }
    Domino* domino(size_t i) { return controller->_dominoList.at(i).get(); }
    // A tap a little above the first domino's middle.
    void shootAtFirst() {
        // value() throws if the domino has no point on the window. Window y grows downwards, so
        // taking 10 away aims higher.
        const engine::Vec2 at = h.screenPoint(domino(0)->gameObject()).value();
        h.tap(at.x, at.y - 10);
    }
    harness::Harness h;
    DominoController* controller = nullptr;
};

TEST(Dominoes, ABallAtTheFirstDominoTopplesTheWholeLineWhichStandsUpAgain) {
    // Gathers one strike point per frame rate, to be compared once all three runs are over.
    std::vector<Vec3> balls;
    for (float fps : {30.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(fps);
        Dominoes d(fps);
        const size_t count = d.controller->_dominoList.size();
        std::vector<Vec3> start;
        // Kept by value before the shot, as the transforms themselves move when the line falls.
        for (size_t i = 0; i < count; ++i) start.push_back(d.domino(i)->transform().position());
        d.shootAtFirst();
        d.h.wait(0.5f);
        EXPECT_TRUE(d.domino(0)->isFalling);
        // Read while the line is still going down, half a second after the shot.
        balls.push_back(d.domino(0)->struckAt);
        // The frame the last one is struck, all stand again where they started (at rest is
        // checked to the bit below; here a later step of the same frame may already have
        // let the rolling ball touch one).
        for (int frame = 0; frame < static_cast<int>(6.0f * fps) && d.controller->resets == 0; ++frame) d.h.step();
        // The loop ends on the first reset or after six simulated seconds, 180 frames at 30 fps
        // and 864 at 144, so a line that stops halfway fails here instead of stepping forever.
        ASSERT_EQ(d.controller->resets, 1);
        // The harness's dump of the component's fields has to show the same count as the member.
        EXPECT_EQ(harness::dumpedFields(*d.controller->gameObject(), "Game_39::DominoController")["resets"], 1);
        // NumberDomino is the number still standing: it drops by one per domino struck and is full
        // again after the reset.
        EXPECT_EQ(d.controller->NumberDomino, static_cast<int>(count));
        for (size_t i = 0; i < count; ++i) {
            EXPECT_FALSE(d.domino(i)->isFalling);
            EXPECT_LT((d.domino(i)->transform().position() - start[i]).length(), 0.01f) << i;
        }
        // The ball left well before this wait starts, so a full life plus the shrink is more than
        // it needs to get back to the pool.
        d.h.wait(DominoController::kBallLife + DominoController::kShrinkSeconds);
        EXPECT_EQ(d.controller->poolBullet.freeCount(), 1) << "the ball has shrunk away";
    }
    // The 30 fps run is the reference; the other two may differ from it by at most 0.005 units.
    for (const Vec3& b : balls) EXPECT_LT((b - balls[0]).length(), 5e-3f) << "the same shot strikes the same spot";
}

TEST(Dominoes, ADominoStruckTwiceCountsOnceAndAGentleTouchIsSilent) {
    Dominoes d;
    d.controller->Shoot({270, 900});  // a ball to strike with, high over the line
    d.h.step();
    engine::GameObject* ball = d.controller->poolBullet.takenCopies().at(0);
    const int before = d.controller->NumberDomino;
    // Both baselines are taken after the shot, so a voice the shot started is already counted. No
    // frame is stepped from here on; the collisions are handed to the dominoes directly.
    const int voices = d.h.world().system<engine::AudioSystem>().mixer().voicesInUse();
    engine::Collision gentle;
    gentle.collider = kit::refTo(ball->getComponent<engine::Collider>());
    // Half the sound threshold: enough to knock a domino over, too little to be heard.
    gentle.impulse = {0, 0, Domino::kSoundImpulse * 0.5f};
    d.domino(3)->onCollisionEnter(gentle);
    d.domino(3)->onCollisionEnter(gentle);
    EXPECT_TRUE(d.domino(3)->isFalling);
    // Two strikes on the same domino take one off the count, not two.
    EXPECT_EQ(d.controller->NumberDomino, before - 1);
    EXPECT_EQ(d.h.world().system<engine::AudioSystem>().mixer().voicesInUse(), voices);
    // Keeps the ball's collider and changes just the impulse. It goes to domino 4 because domino 3
    // has already fallen.
    engine::Collision firm = gentle;
    firm.impulse = {0, 0, 1.0f};
    d.domino(4)->onCollisionEnter(firm);
    EXPECT_EQ(d.h.world().system<engine::AudioSystem>().mixer().voicesInUse(), voices + 1);
    engine::Collision untagged;
    // A contact with the table rather than a ball must leave the domino standing.
    untagged.collider = kit::refTo(d.h.find("Table")->getComponent<engine::Collider>());
    d.domino(5)->onCollisionEnter(untagged);
    EXPECT_FALSE(d.domino(5)->isFalling);
}

TEST(Dominoes, StrikingTheLastStandingDominoResetsAllAtOnceAtRest) {
    Dominoes d;
    d.controller->Shoot({270, 900});
    d.h.step();
    engine::Collision hit;
    hit.collider = kit::refTo(d.controller->poolBullet.takenCopies().at(0)->getComponent<engine::Collider>());
    const size_t count = d.controller->_dominoList.size();
    // Knock the first one over for real, then strike the rest by hand.
    auto* first = d.domino(0)->getComponent<engine::Rigidbody>();
    // Gives the reset some motion to clear. No frame runs before the checks below, so the zero
    // velocities have to come from the strike handlers and not from the body settling.
    first->setVelocity({0, 0, 2});
    first->setAngularVelocity({6, 0, 0});
    // Stops one short of the end, leaving a single domino up for the strike that sets off the
    // reset.
    for (size_t i = 0; i + 1 < count; ++i) d.domino(i)->onCollisionEnter(hit);
    EXPECT_EQ(d.controller->NumberDomino, 1);
    d.domino(count - 1)->onCollisionEnter(hit);
    // No step lies between the last strike and this line, so the reset has to happen inside that
    // very call.
    EXPECT_EQ(d.controller->resets, 1);
    EXPECT_EQ(d.controller->NumberDomino, static_cast<int>(count));
    EXPECT_EQ(first->velocity(), Vec3{});
    EXPECT_EQ(first->angularVelocity(), Vec3{});
    // Compared exactly, which works because no physics step has touched the domino since it was
    // put back.
    EXPECT_EQ(d.domino(0)->transform().position(), d.domino(0)->posStart);
}

TEST(Dominoes, ABallIntoTheSkyShrinksAwayAndComesBackAtRest) {
    Dominoes d;
    d.h.tap(270, 150);
    // The 0.2 s on top covers the frames spent on the tap and on handing the ball back.
    d.h.wait(DominoController::kBallLife + DominoController::kShrinkSeconds + 0.2f);
    EXPECT_EQ(d.controller->shots, 1);
    EXPECT_EQ(d.controller->poolBullet.outCount(), 0);
    EXPECT_EQ(d.controller->poolBullet.freeCount(), 1);
    // Takes the returned ball out again: it flew and shrank, so its speed, spin and scale must all
    // have been restored for the next shot.
    engine::GameObject* again = d.controller->GetPool();
    auto* body = again->getComponent<engine::Rigidbody>();
    EXPECT_EQ(body->velocity(), Vec3{});
    EXPECT_EQ(body->angularVelocity(), Vec3{});
    EXPECT_EQ(again->transform().localScale(), Vec3(1, 1, 1));
    EXPECT_EQ(d.controller->poolBullet.size(), 1) << "the pool grows only when empty";
}

}  // namespace

// Every shot is heard as the ball leaves, softly, as the overlay's switch says.
TEST(Dominoes, EveryShotSoundsAsTheBallLeavesUnlessTheSoundIsOff) {
    for (int sound : {1, 0}) {
        SCOPED_TRACE(sound);
        harness::Harness h;
        // Written before the load, so the scene comes up with the sound already on or off.
        engine::preferences().setInt("Key_Sound", sound);
        ASSERT_TRUE(h.load(Game_39::entry().buildIndex));
        h.step();
        auto* c = h.component<DominoController>();
        ASSERT_NE(c, nullptr);
        const int voices = h.world().system<engine::AudioSystem>().mixer().voicesInUse();
        h.tap(270, 150);  // at the sky, far from every domino
        ASSERT_EQ(c->shots, 1);
        // One comparison serves both passes: with 1 the shot must add a voice, with 0 it must not.
        EXPECT_EQ(h.world().system<engine::AudioSystem>().mixer().voicesInUse() > voices, sound == 1);
    }
}

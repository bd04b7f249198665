// The fruit chopping board, driven with a held finger in window pixels (top-left origin).
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text_view.h"
#include "kit/main_canvas.h"
#include "tests/support/harness.h"
#include "toys/fruit-slicing/Fruit.h"
#include "toys/fruit-slicing/KnifeController.h"
#include "toys/fruit-slicing/scene.h"

namespace {

using Game_41::Fruit;
using Game_41::KnifeController;

// Anywhere on the board below the bar.
constexpr float kBoardX = 270, kBoardY = 620;

// SetUp loads the scene but steps no frame, so a test can still change the knife's list of fruits
// before the first one is spawned. Tests that want the normal fruit call h.step() first.
class FruitSlicingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.booted());
        ASSERT_TRUE(h.load(fruit_slicing::entry().buildIndex));
        knife = h.component<KnifeController>();
        ASSERT_NE(knife, nullptr);
    }
    // Null when no fruit could be spawned. It is read afresh each time because nowFruit moves on
    // with every change.
    Fruit* fruit() { return knife->nowFruit.get(); }
    // Counts every Fruit in the world, including one on its way out, and so shows whether old ones
    // are really removed.
    int fruitsInScene() { return static_cast<int>(h.world().findObjectsOfType<Fruit>().size()); }
    // Steps until the fruit change begins; the frames it took, or -1.
    int stepUntilDone(int limit = 900) {
        // Counting starts at 1, so a positive result always means success. At 60 fps the limit of
        // 900 frames is 15 s.
        for (int f = 1; f <= limit; ++f) {
            h.step();
            if (knife->isDone) return f;
        }
        return -1;
    }
    int voices() { return h.world().system<engine::AudioSystem>().mixer().voicesInUse(); }

    harness::Harness h;
    KnifeController* knife = nullptr;
};

engine::Prefab emptyFruit() {
    // Has the Fruit component but no slices, so its pieceTran is empty.
    return {"Empty", [](engine::GameObject& o) { o.addComponent<Fruit>(); }};
}

TEST_F(FruitSlicingTest, AHeldFingerChopsEverySliceInTurnThenTheNextFruitComes) {
    h.step();
    Fruit* first = fruit();
    ASSERT_NE(first, nullptr);
    const int slices = static_cast<int>(first->pieceTran.size());
    ASSERT_GE(slices, 5);
    h.down(0, kBoardX, kBoardY);
    const int frames = stepUntilDone();
    ASSERT_GT(frames, 0);
    // One slice every 0.2 s (a frame's rounding either way for each tween).
    EXPECT_GE(frames, slices * 10);
    // At 60 fps a slice takes about 12 frames, so five slices may take from 50 to 65.
    EXPECT_LE(frames, slices * 13);
    EXPECT_EQ(first->nowNumber, slices);
    EXPECT_EQ(knife->chops, slices);
    EXPECT_EQ(knife->sliceSounds, slices - 1) << "the last slice plays the finished sound instead";
    EXPECT_EQ(knife->number, 1);
    EXPECT_EQ(knife->_numberText->text, "1");

    // Still holding: nothing chops while the fruit changes, and it takes 1 s.
    Fruit* next = fruit();
    ASSERT_NE(next, nullptr);
    // nowFruit already points at the incoming fruit in the frame in which the change begins.
    EXPECT_NE(next, first);
    h.wait(0.95f);
    EXPECT_TRUE(knife->isDone);
    EXPECT_EQ(next->nowNumber, 0);
    EXPECT_EQ(knife->chops, slices);
    // Lifted just before the change ends at 1 s. A finger still down would start chopping the new
    // fruit, and the knife would not be at rest for the checks below.
    h.up(0, kBoardX, kBoardY);
    h.wait(0.1f);
    EXPECT_FALSE(knife->isDone);
    EXPECT_FALSE(knife->isSlice);
    EXPECT_EQ(fruitsInScene(), 1) << "the finished fruit left and was removed";
    EXPECT_LT((next->gameObject()->transform().position() - knife->posSpawn).length(), 1e-4f);
    EXPECT_LT((knife->_knifeTrans->transform().position() - knife->posKnifeStart).length(), 1e-4f);
    EXPECT_LT((knife->_cameraTrans->transform().position() - knife->posCameraStart).length(), 1e-4f);
    // And chopping goes on with the new fruit.
    h.down(0, kBoardX, kBoardY);
    // One chop takes about 0.2 s, so at least one slice has fallen by now.
    h.wait(0.3f);
    EXPECT_GE(next->nowNumber, 1);
}

TEST_F(FruitSlicingTest, EachChopStepsTheKnifeAndCameraToTheNextSlice) {
    h.step();
    h.down(0, kBoardX, kBoardY);
    // Stops in the frame the first slice falls, or after a second if none does.
    for (int f = 0; f < 60 && fruit()->nowNumber == 0; ++f) h.step();
    // Let go at once so that no second chop follows; the wait then lets the knife and camera
    // finish their move.
    h.up(0, kBoardX, kBoardY);
    h.wait(0.3f);
    ASSERT_EQ(fruit()->nowNumber, 1);
    // With slice 0 gone, the knife belongs over slice 1, lifted and 0.2 further along z: a slice
    // at z = 1 puts it at 1.2.
    const engine::Vec3 slice = fruit()->pieceTran[1]->transform().position();
    const engine::Vec3 at = knife->_knifeTrans->transform().position();
    EXPECT_NEAR(at.z, slice.z + 0.2f, 1e-4f);
    EXPECT_NEAR(at.y, KnifeController::kLiftY, 1e-4f);
    // The camera keeps a fixed offset from the knife, so both advance by the same step.
    EXPECT_LT((knife->_cameraTrans->transform().position() - (at + knife->rangeCamera)).length(), 1e-4f);
}

TEST_F(FruitSlicingTest, AFingerThatLandedOnTheOverlayDoesNotChop) {
    h.step();
    auto* overlay = MainCanvas::Instance();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->m_ImageSound.get());
    const auto p = h.screenPoint(overlay->m_ImageSound->gameObject());
    ASSERT_TRUE(p);
    h.down(0, p->x, p->y);
    h.step(5);
    // Sliding down onto the board keeps it the overlay's.
    h.move(0, kBoardX, kBoardY);
    // Long enough for two chops if the finger were taken as the knife's.
    h.wait(0.5f);
    EXPECT_EQ(knife->chops, 0);
    EXPECT_EQ(fruit()->nowNumber, 0);
}

TEST_F(FruitSlicingTest, SoundAndVibrationFollowTheOverlaysSwitches) {
    struct Case {
        bool sound, vibration;
    };
    const Case cases[] = {{true, true}, {false, true}, {true, false}, {false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sound " << c.sound << " vibration " << c.vibration);
        // Each combination gets a scene of its own, and the overlay is looked up after that scene
        // has loaded.
        harness::Harness run;
        ASSERT_TRUE(run.load(fruit_slicing::entry().buildIndex));
        run.step();
        auto* overlay = MainCanvas::Instance();
        ASSERT_NE(overlay, nullptr);
        // The buttons flip their switches, so each is pressed only when its state is not yet the
        // wanted one.
        if (overlay->isSound != c.sound) overlay->SoundBtn();
        if (overlay->isVibration != c.vibration) overlay->VibrationBtn();
        run.wait(1.0f);  // the switches' own clicks die away
        auto* k = run.component<KnifeController>();
        const int buzzes = run.input().vibrationCount();
        int heard = 0;
        run.down(0, kBoardX, kBoardY);
        for (int f = 0; f < 900 && !k->isDone; ++f) {
            run.step();
            // Keeps the highest count seen, since a chop's sound may have died away by the time
            // the fruit is finished.
            heard = std::max(heard, run.world().system<engine::AudioSystem>().mixer().voicesInUse());
        }
        ASSERT_TRUE(k->isDone);
        EXPECT_EQ(heard > 0, c.sound);
        EXPECT_EQ(run.input().vibrationCount() - buzzes, c.vibration ? 1 : 0) << "one buzz per finished fruit";
    }
}

TEST_F(FruitSlicingTest, FruitsWithoutSlicesArePassedOver) {
    // A template with no slices would have nothing for the knife to let fall.
    knife->pref_FruitSlice.insert(knife->pref_FruitSlice.begin(), {emptyFruit(), emptyFruit()});
    // Leaves just one fruit that can be chopped, behind two that cannot, so the knife has to skip
    // both to find it.
    knife->pref_FruitSlice.resize(3);  // two empty ones and the first real fruit
    h.step();
    ASSERT_NE(fruit(), nullptr);
    EXPECT_FALSE(fruit()->pieceTran.empty());
    // One more frame for the passed-over copies to leave the world before they are counted.
    h.step();
    EXPECT_EQ(fruitsInScene(), 1) << "the empty copies are gone";
    h.down(0, kBoardX, kBoardY);
    ASSERT_GT(stepUntilDone(), 0);
    h.wait(1.1f);
    // The list holds no other fruit with slices, so the change has to come round to the same one
    // again.
    ASSERT_NE(fruit(), nullptr);
    EXPECT_FALSE(fruit()->pieceTran.empty());
}

TEST_F(FruitSlicingTest, WithOnlyEmptyFruitsTheKnifeWaitsAndNothingBreaks) {
    knife->pref_FruitSlice = {emptyFruit()};
    h.step();
    // Finding nothing to chop must end in no fruit at all, not in an endless search through the
    // list.
    EXPECT_EQ(fruit(), nullptr);
    h.down(0, kBoardX, kBoardY);
    h.wait(0.5f);
    EXPECT_EQ(knife->chops, 0);
    // A skip with no fruit on the board still counts and still has to end its change, or isDone
    // would block the knife for good.
    knife->OnReset();
    h.wait(1.2f);
    EXPECT_FALSE(knife->isDone);
    EXPECT_EQ(knife->number, 1);
}

TEST(FruitSlicing, AFruitWithNoSliceLeftGivesNothingAndFinishesNothing) {
    harness::Harness h;
    ASSERT_TRUE(h.load(fruit_slicing::entry().buildIndex));
    h.step();
    auto* knife = h.component<KnifeController>();
    // Made by hand and not by the knife, so a slice count of zero can be tried on its own. Slice()
    // must not take this for a finished fruit, which would set isDone.
    Fruit* bare = h.world().createObject("Bare")->addComponent<Fruit>();
    EXPECT_EQ(bare->Slice(), nullptr);
    EXPECT_EQ(bare->nowNumber, 0);
    EXPECT_FALSE(knife->isDone);
}

TEST_F(FruitSlicingTest, ASkipDuringAChangeOrAChopChangesTheFruitOnce) {
    struct Case {
        const char* what;
        int framesIntoChop;  // -1: no chop running
    };
    // The second case skips two frames into a chop, when the knife is on its way and no slice has
    // fallen yet.
    const Case cases[] = {{"skip twice in a row", -1}, {"skip while the knife goes down", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        harness::Harness run;
        ASSERT_TRUE(run.load(fruit_slicing::entry().buildIndex));
        run.step();
        auto* k = run.component<KnifeController>();
        if (c.framesIntoChop >= 0) {
            run.down(0, kBoardX, kBoardY);
            run.step(c.framesIntoChop);
            // The finger is lifted so that no further chop can start; the one under way is all
            // that is left to go wrong.
            run.up(0, kBoardX, kBoardY);
            ASSERT_TRUE(k->isSlice);
        }
        // Still read 0.3 s after the skip, which works because the leaving fruit stays in the
        // world until the 1 s change is over.
        Fruit* old = k->nowFruit.get();
        k->OnReset();
        k->OnReset();
        run.wait(0.3f);
        // A third skip, now in the middle of the change. All three together may raise number by
        // just one.
        k->OnReset();
        EXPECT_EQ(k->number, 1);
        EXPECT_EQ(old->nowNumber, 0) << "the chop under way lets no slice of the leaving fruit fall";
        // 1.3 s after the first skip the change is over, and a chop that was cut short would have
        // had time to drop a slice.
        run.wait(1.0f);
        ASSERT_NE(k->nowFruit.get(), nullptr);
        EXPECT_EQ(k->nowFruit->nowNumber, 0) << "nor of the fruit coming in";
        EXPECT_FALSE(k->isDone);
        EXPECT_FALSE(k->isSlice);
        EXPECT_EQ(k->number, 1);
        // Had a repeated skip spawned its own fruit, a second one would be left here.
        EXPECT_EQ(static_cast<int>(run.world().findObjectsOfType<Fruit>().size()), 1);
    }
}

}  // namespace

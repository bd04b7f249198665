// The shelf of breakables, tapped in window pixels (top-left origin).
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "kit/main_canvas.h"
#include "tests/support/harness.h"
#include "toys/breakable-objects/BrokenController.h"
#include "toys/breakable-objects/destruction.h"
#include "toys/breakable-objects/scene.h"

namespace {

using Game_21::BrokenController;
using Game_21::destruction;

// Gives each test a freshly loaded shelf with three whole objects. Tests reach them by index
// through the controller and break them by a tap, a direct call, a message or a fall, then read
// the controller's count of objects still standing. If an assertion in the setup fails, the test
// body does not run.
class BreakableTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.load(breakable_objects::entry().buildIndex));
        h.step();
        controller = h.component<BrokenController>();
        ASSERT_NE(controller, nullptr);
        // The indices 0 to 2 used throughout the tests rest on this size, since the lookup by
        // index does no range check.
        ASSERT_EQ(controller->currentSet().size(), 3u);
    }
    // Looks in the current set on every call, so the same index gives a different object once a
    // new set has arrived. Keep the pointer to go on following an old one.
    destruction* object(int i) {
        return controller->currentSet()[static_cast<size_t>(i)]->getComponent<destruction>();
    }
    // Taps the object at its middle, where its body is.
    void tap(destruction* d) {
        // The object's position lies below the middle of its body, so the point is raised by 0.35
        // before it is turned into window pixels.
        const engine::Vec3 at = d->gameObject()->transform().position() + engine::Vec3{0, 0.35f, 0};
        const engine::Vec2 screen = h.windowPoint(at);
        h.tap(screen.x, screen.y);
    }
    int activeChunks(destruction* d) {
        int n = 0;
        for (const auto& c : d->Chunks) n += c->activeSelf() ? 1 : 0;
        return n;
    }
    // Moves the set's other objects well away, so no flying chunk reaches them.
    void isolate(int keep) {
        // Each object moved gets a place of its own, so they cannot land on each other: keeping 1
        // sends 0 to x = -20 and 2 to x = 20, and keeping 2 sends 0 to -40 and 1 to -20.
        for (int i = 0; i < 3; ++i)
            if (i != keep)
                object(i)->gameObject()->getComponent<engine::Rigidbody>()->setPosition({20.0f * static_cast<float>(i - keep), 0, 20});
    }
    // Searches the whole world rather than the current set, so objects left over from an earlier
    // set are counted too.
    int objectsInScene() { return static_cast<int>(h.world().findObjectsOfType<destruction>().size()); }
    harness::Harness h;
    BrokenController* controller = nullptr;
};

TEST_F(BreakableTest, ATappedObjectShattersIntoItsChunks) {
    isolate(1);
    destruction* d = object(1);
    ASSERT_EQ(activeChunks(d), 0);
    const int buzzes = h.input().vibrationCount();
    tap(d);
    EXPECT_TRUE(d->isBroken);
    // The broken object itself stays in the scene. Its mesh and collider are switched off and its
    // body made kinematic, which leaves the chunks to be seen and to collide in its place.
    EXPECT_FALSE(d->gameObject()->getComponent<engine::MeshRenderer>()->enabled());
    EXPECT_FALSE(d->gameObject()->getComponent<engine::Collider>()->enabled());
    EXPECT_TRUE(d->gameObject()->getComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_EQ(activeChunks(d), static_cast<int>(d->Chunks.size()));
    EXPECT_GE(d->Chunks.size(), 6u);
    EXPECT_TRUE(d->FX->activeSelf());
    // The total counts objects still whole: three less the one just broken.
    EXPECT_EQ(controller->Number_Total(), 2);
    EXPECT_EQ(h.input().vibrationCount(), buzzes + 1);
    // The chunks fly apart.
    h.wait(0.3f);
    // Takes the distance of the farthest chunk from the object's position, so a single chunk
    // beyond half a unit is enough.
    float spread = 0;
    for (const auto& c : d->Chunks)
        spread = std::max(spread, (c->transform().position() - d->gameObject()->transform().position()).length());
    EXPECT_GT(spread, 0.5f);
}

TEST_F(BreakableTest, ATapOnTheShelfOrOnAChunkVibratesButBreaksNothing) {
    // Two objects left standing far off, so the set stays in play.
    isolate(1);
    // Breaking the middle object supplies the chunk that is tapped later and brings the total down
    // to 2.
    tap(object(1));
    h.wait(1.0f);
    const int left = controller->Number_Total();
    const int buzzes = h.input().vibrationCount();
    h.wait(2.0f);  // the crash dies away
    // The baseline is read three seconds after the break. A crash voice ending during the shelf
    // tap would lower the number and could hide the knock.
    const int voices = h.world().system<engine::AudioSystem>().mixer().voicesInUse();
    // The shelf, well in front of every object: a buzz and a knock on the wood.
    h.tap(270, 640);
    EXPECT_EQ(h.input().vibrationCount(), buzzes + 1);
    EXPECT_GT(h.world().system<engine::AudioSystem>().mixer().voicesInUse(), voices);
    // A chunk of the broken one, lying where it fell.
    const auto chunk = h.screenPoint(object(1)->Chunks.front().get());
    // The chunk may have no point on the screen, so the result is checked before its coordinates
    // are used.
    ASSERT_TRUE(chunk);
    h.tap(chunk->x, chunk->y);
    EXPECT_EQ(controller->Number_Total(), left);
}

TEST_F(BreakableTest, AnObjectBrokenTwiceCountsOnce) {
    destruction* d = object(0);
    // Three requests arrive, two by message name and one by direct call, but the total may drop
    // only from 3 to 2.
    d->gameObject()->sendMessage("Crushing");
    d->gameObject()->sendMessage("Crushing");
    d->Crushing();
    EXPECT_EQ(controller->Number_Total(), 2);
    // A self-break timer running out after a tap counts nothing either.
    isolate(2);
    destruction* timed = object(2);
    // The tap breaks the object first and the timer then runs out inside the half-second wait.
    // Counting both would take the total from 2 to 0 instead of 1 and end play, which the last
    // check would also show.
    timed->invoke("Crushing", 0.2f);
    tap(timed);
    h.wait(0.5f);
    EXPECT_EQ(controller->Number_Total(), 1);
    EXPECT_TRUE(controller->isPlay);
}

TEST_F(BreakableTest, AnObjectKnockedByAFallingNeighbourBreaksToo) {
    destruction* below = object(0);
    destruction* above = object(1);
    // Stand the middle one on top of the left one's head and let it drop.
    const engine::Vec3 at = below->gameObject()->transform().position() + engine::Vec3{0, 1.6f, 0};
    // Nothing is tapped in this test, so both breaks must come from the collision alone, leaving
    // one of the three whole.
    above->gameObject()->getComponent<engine::Rigidbody>()->setPosition(at);
    h.wait(1.0f);
    EXPECT_TRUE(below->isBroken);
    EXPECT_TRUE(above->isBroken);
    EXPECT_EQ(below->Health, 0);
    EXPECT_EQ(controller->Number_Total(), 1);
}

TEST_F(BreakableTest, ANewSetComesTwoSecondsAfterTheLastBreakAndTheOldPiecesGo) {
    std::vector<destruction*> old;
    // The pointers are collected before anything breaks. They must not be used after the new set
    // has come, because the old objects are removed from the scene.
    for (int i = 0; i < 3; ++i) old.push_back(object(i));
    for (destruction* d : old) d->Crushing();
    EXPECT_FALSE(controller->isPlay);
    // Taps in the pause do nothing.
    const int buzzes = h.input().vibrationCount();
    h.tap(270, 640);
    EXPECT_EQ(h.input().vibrationCount(), buzzes);
    // Stopping 0.05 s short and then waiting 0.1 s more pins the change of set to a narrow window.
    // The frames used by the tap above count towards the delay, so they eat into the first margin.
    h.wait(BrokenController::kNextSetDelay - 0.05f);
    EXPECT_EQ(controller->sets, 1);
    h.wait(0.1f);
    EXPECT_EQ(controller->sets, 2);
    EXPECT_TRUE(controller->isPlay);
    EXPECT_EQ(controller->Number_Total(), 3);
    ASSERT_EQ(controller->currentSet().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(object(i)->isBroken);
        // Object i has to stand at point i, with a little slack for settling onto the shelf.
        EXPECT_LT((object(i)->gameObject()->transform().position() - controller->_transPoint[static_cast<size_t>(i)]->transform().position()).length(), 0.05f);
    }
    h.wait(0.6f);
    EXPECT_EQ(controller->leaving(), 0);
    EXPECT_EQ(objectsInScene(), 3) << "only the new set is left";
    // Checked a second time because the old pieces were still leaving when the new set appeared
    // and could have struck it in the meantime.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(object(i)->isBroken) << "no old chunk knocked a new object";
}

// Does without the fixture because each of the four combinations needs a harness and a scene of
// its own.
TEST(Breakable, SoundAndVibrationFollowTheirOwnSwitches) {
    struct Case {
        bool sound, vibration;
    };
    const Case cases[] = {{true, true}, {false, true}, {true, false}, {false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sound " << c.sound << " vibration " << c.vibration);
        harness::Harness h;
        ASSERT_TRUE(h.load(breakable_objects::entry().buildIndex));
        h.step();
        auto* overlay = MainCanvas::Instance();
        // The buttons toggle, so each is pressed only when the current state differs from the
        // wanted one; pressing regardless would turn a correct setting round.
        if (overlay->isSound != c.sound) overlay->SoundBtn();
        if (overlay->isVibration != c.vibration) overlay->VibrationBtn();
        h.wait(1.0f);
        auto* controller = h.component<BrokenController>();
        // Read after the switches are set, so a buzz from the buttons themselves is left out of
        // the difference.
        const int buzzes = h.input().vibrationCount();
        h.tap(270, 640);  // the shelf
        // Called directly rather than tapped, so it adds a crash but no buzz. That is why one
        // vibration, from the shelf tap, is expected and not two.
        controller->currentSet()[1]->getComponent<destruction>()->Crushing();
        h.step(2);
        // The number of voices is compared with zero, not with a baseline, so with sound off
        // nothing at all may be playing.
        EXPECT_EQ(h.world().system<engine::AudioSystem>().mixer().voicesInUse() > 0, c.sound);
        EXPECT_EQ(h.input().vibrationCount() - buzzes, c.vibration ? 1 : 0);
    }
}

}  // namespace

// The daisy: taps and drags in window pixels (top-left origin) pluck its petals.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "tests/support/harness.h"
#include "toys/flower-petals/FlowerGame.h"
#include "toys/flower-petals/PetalScript.h"
#include "toys/flower-petals/scene.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// A new flower for each test or case. Petals are reached by their object names, numbered from 1 to
// 16 and not from 0.
struct Daisy {
    Daisy() {
        EXPECT_TRUE(h.load(flower_petals::entry().buildIndex));
        h.step();
        game = h.component<flower_petals::FlowerGame>();
    }
    engine::GameObject* petal(int i) { return h.find("Petal " + std::to_string(i)); }
    flower_petals::PetalScript* script(int i) { return petal(i)->getComponent<flower_petals::PetalScript>(); }
    // Two thirds of the way out along petal i, where no other petal covers it.
    Vec2 onPetal(int i) {
        const engine::Transform& t = petal(i)->transform();
        // The offset is turned by the petal's rotation, so 0.62 is measured along the petal's own
        // y whichever way it points round the heart.
        return h.windowPoint(t.position() + t.rotation() * Vec3{0, 0.62f, 0});
    }
    harness::Harness h;
    flower_petals::FlowerGame* game = nullptr;
};

TEST(FlowerPetals, PressingAndReleasingAPetalPlucksItAndItFalls) {
    Daisy d;
    ASSERT_EQ(d.game->numberPetal, 16);
    EXPECT_EQ(d.game->textAll->text, "0");
    const Vec2 at = d.onPetal(1);
    const float startY = d.petal(1)->transform().position().y;
    d.h.tap(at.x, at.y);
    d.h.step();
    // Two counts move in opposite directions: NumberAll() goes up to 1 while numberPetal goes down
    // from 16 to 15.
    EXPECT_EQ(d.game->NumberAll(), 1);
    EXPECT_EQ(d.game->textAll->text, "1");
    EXPECT_EQ(d.game->numberPetal, 15);
    EXPECT_FALSE(d.script(1)->isDefault);
    auto* body = d.petal(1)->getComponent<engine::Rigidbody>();
    // An attached petal is kinematic and stays put; plucking has to hand its body over to gravity,
    // or it would hang in the air.
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(body->useGravity());
    d.h.wait(1.0f);
    EXPECT_LT(d.petal(1)->transform().position().y, startY - 0.5f) << "drifting down";
    // The tap must not take any neighbour along.
    for (int i = 2; i <= 16; ++i) EXPECT_TRUE(d.script(i)->isDefault) << i;
}

TEST(FlowerPetals, APetalIsPulledAlongByTheFingerUntilLetGo) {
    Daisy d;
    const Vec2 at = d.onPetal(5);
    d.h.down(0, at.x, at.y);
    d.h.step();
    // Set while a petal is being held, and left empty by a press that catches none.
    ASSERT_TRUE(d.game->tranActivities);
    const Vec3 before = d.petal(5)->transform().position();
    for (int s = 1; s <= 10; ++s) {
        // Ten steps of 12 pixels left and 8 down finish at (-120, +80) from the start, the same
        // point at which the finger is lifted below.
        d.h.move(0, at.x - 12.0f * static_cast<float>(s), at.y + 8.0f * static_cast<float>(s));
        d.h.step();
    }
    // Gives the petal time to catch up with the finger, which is now still.
    d.h.wait(0.3f);
    EXPECT_LT(d.petal(5)->transform().position().x, before.x - 0.3f) << "towards the finger";
    EXPECT_EQ(d.game->NumberAll(), 0) << "not plucked until it is let go";
    d.h.up(0, at.x - 120, at.y + 80);
    d.h.step();
    EXPECT_EQ(d.game->NumberAll(), 1);
}

TEST(FlowerPetals, APressOnAnythingButAnAttachedPetalCountsNothing) {
    for (const char* what : {"sky", "heart", "ground on the petals' layer", "a fallen petal"}) {
        SCOPED_TRACE(what);
        // Built inside the loop, so a changed layer or a plucked petal does not reach the next
        // case.
        Daisy d;
        // The sky is the default target, and the other three cases replace it.
        Vec2 at = d.h.windowPoint({0, 2.6f, 0});
        // A std::string, so that the comparisons below look at the text and not at the pointers.
        const std::string w = what;
        if (w == "heart") at = d.h.windowPoint({0, 0.85f, -0.2f});
        if (w == "ground on the petals' layer") {
            // Something on the pressable layer that is no petal and has no body.
            d.h.find("Ground")->layer = d.petal(1)->layer;
            at = d.h.windowPoint({0, -2.3f, 1.0f});
        }
        if (w == "a fallen petal") {
            const Vec2 p = d.onPetal(3);
            d.h.tap(p.x, p.y);
            d.h.wait(3.0f);
            ASSERT_EQ(d.game->NumberAll(), 1);
            // Aims at where the petal lies now, after three seconds of falling.
            at = d.h.windowPoint(d.petal(3)->transform().position());
        }
        // 1 in the fallen petal case and 0 in the others, which is also how the last check picks
        // between 15 and 16 petals.
        const int before = d.game->NumberAll();
        d.h.down(0, at.x, at.y);
        d.h.step();
        // For a fallen petal just the counts matter; whether the press takes hold of it is left
        // open.
        if (w != "a fallen petal") {
            EXPECT_FALSE(d.game->tranActivities);
        }
        d.h.up(0, at.x, at.y);
        d.h.step();
        EXPECT_EQ(d.game->NumberAll(), before);
        EXPECT_EQ(d.game->numberPetal, before == 0 ? 16 : 15);
    }
}

TEST(FlowerPetals, TheFlowerGrowsBackOnceTheLastPetalIsOffAndLandsOrAfterAWait) {
    struct Case {
        const char* what;
        bool lastOneStuck;
    };
    // Growing back has two triggers, the petals landing or a wait running out, and each case
    // allows only one of them.
    for (const Case c : {Case{"every one lands", false}, Case{"none reaches the ground", true}}) {
        SCOPED_TRACE(c.what);
        Daisy d;
        // Caught on something before the ground: a plucked petal that never lands.
        auto catchPlucked = [&] {
            if (!c.lastOneStuck) return;
            for (int i = 1; i <= 16; ++i)
                if (!d.script(i)->isDefault) d.petal(i)->getComponent<engine::Rigidbody>()->setKinematic(true);
        };
        for (int i = 1; i <= 16; ++i) {
            const Vec2 p = d.onPetal(i);
            d.h.tap(p.x, p.y);
            d.h.step();
            // Runs straight after each pluck: a body made kinematic again no longer falls, so the
            // petal never reaches the ground.
            catchPlucked();
            if (i == 8) {
                d.h.wait(2.5f);  // these land while petals remain: nothing grows back
                EXPECT_EQ(d.game->regrowths, 0);
            }
        }
        // Petals hidden behind others are plucked where the first ones were.
        for (int tries = 0; d.game->numberPetal > 0 && tries < 16; ++tries) {
            // Each round taps the petals still attached; the limit of 16 rounds ends the loop if
            // one can never be reached.
            for (int i = 1; i <= 16; ++i)
                if (d.script(i)->isDefault) {
                    const Vec2 p = d.onPetal(i);
                    d.h.tap(p.x, p.y);
                    d.h.step();
                    catchPlucked();
                }
        }
        ASSERT_EQ(d.game->numberPetal, 0);
        EXPECT_EQ(d.game->NumberAll(), 16);
        // With every petal stuck, nothing may grow back after 2.5 s but it must have by 3.5 s.
        // When they land, the flower is still bare after 0.2 s and whole by 2.7 s.
        d.h.wait(c.lastOneStuck ? 2.5f : 0.2f);
        EXPECT_EQ(d.game->regrowths, 0) << "not yet";
        d.h.wait(c.lastOneStuck ? 1.0f : 2.5f);
        EXPECT_EQ(d.game->regrowths, 1);
        EXPECT_EQ(d.game->numberPetal, 16);
        EXPECT_EQ(d.game->NumberAll(), 16) << "the count stays for the visit";
        for (int i = 1; i <= 16; ++i) {
            EXPECT_TRUE(d.script(i)->isDefault) << i;
            // Kinematic again, so the regrown petals do not drop off under gravity.
            EXPECT_TRUE(d.petal(i)->getComponent<engine::Rigidbody>()->isKinematic()) << i;
        }
        // The petals count as attached before they need to be in place, so the position is
        // compared after a further 0.6 s.
        d.h.wait(0.6f);
        EXPECT_NEAR((d.petal(1)->transform().position() - d.script(1)->posStart).length(), 0.0f, 1e-3f);
    }
}

}  // namespace

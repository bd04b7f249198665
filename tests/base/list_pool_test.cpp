#include "base/design_pattern/list_pool.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/tween/tween.h"

using namespace engine;
using VelkKit::Base::DesignPattern::ListPool;

namespace {

// The golf ball's template: scale 10, a 3D body.
Prefab golfBall() {
    return {"GolfBall", [](GameObject& o) {
                o.transform().setLocalScale({10, 10, 10});
                o.addComponent<SphereCollider>();
                o.addComponent<Rigidbody>()->setUseGravity(false);
            }};
}

class ListPoolTest : public ::testing::Test {
protected:
    World world;
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame(1.0f / 60.0f);
    }
    // Counts warnings without printing them.
    int quietly(const std::function<void()>& f) {
        resetLogCounts();
        setLogQuiet(true);
        f();
        setLogQuiet(false);
        return logCounts().warnings;
    }
};

// A ball that drops into the hole while its end-of-life shrink runs is given back twice in
// a hand-kept list: once by the hole, once when the shrink completes. Then the next two
// shots get the same ball, and the stale shrink keeps shrinking the reused one.
TEST_F(ListPoolTest, ACopyGivenBackWhileItsShrinkRunsIsPooledOnceAndComesBackWhole) {
    ListPool pool(golfBall());
    GameObject* ball = pool.take();
    int completions = 0;
    tween::scaleTo(ball, {0, 0, 0}, 0.25f).onComplete([&] {
        ++completions;
        pool.giveBack(ball);
    });
    frames(6);  // part way through the shrink
    EXPECT_TRUE(pool.giveBack(ball));  // holed
    EXPECT_FALSE(ball->activeSelf());
    frames(30);
    EXPECT_EQ(completions, 0);  // the shrink went with the return
    EXPECT_EQ(pool.size(), 1);
    EXPECT_EQ(pool.freeCount(), 1);

    GameObject* again = pool.take();
    EXPECT_EQ(again, ball);
    EXPECT_EQ(again->transform().localScale(), (Vec3{10, 10, 10}));
    frames(30);
    EXPECT_EQ(again->transform().localScale(), (Vec3{10, 10, 10}));
    GameObject* other = pool.take();  // the first is still in play
    EXPECT_NE(other, again);
    EXPECT_EQ(pool.outCount(), 2);
}

TEST_F(ListPoolTest, ASecondReturnIsRefusedWithOneWarning) {
    ListPool pool(golfBall());
    GameObject* a = pool.take();
    GameObject* stranger = world.createObject("stranger");
    EXPECT_TRUE(pool.giveBack(a));
    int warnings = quietly([&] {
        EXPECT_FALSE(pool.giveBack(a));
        EXPECT_FALSE(pool.giveBack(a));
        EXPECT_FALSE(pool.giveBack(stranger));
        EXPECT_FALSE(pool.giveBack(nullptr));
    });
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_EQ(pool.freeCount(), 1);
    std::set<GameObject*> handed = {pool.take(), pool.take()};
    EXPECT_EQ(handed.size(), 2u);
}

// A reused copy must not fly off with the speed and spin of its last life, whether the
// game deactivates its free copies or parks them, in 2D and in 3D.
TEST_F(ListPoolTest, AReusedCopyStartsAtRestIn2DAnd3D) {
    struct Case {
        bool twoD;
        bool deactivate;
    };
    for (Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        World w;
        w.system<Physics2D>().setGravity({0, 0});
        Prefab ball{"Ball", [&](GameObject& o) {
                        if (c.twoD) {
                            o.addComponent<CircleCollider2D>();
                            o.addComponent<Rigidbody2D>();
                        } else {
                            o.addComponent<SphereCollider>();
                            o.addComponent<Rigidbody>()->setUseGravity(false);
                        }
                    }};
        ListPool pool(ball, {.deactivate = c.deactivate});
        GameObject* b = pool.take();
        if (c.twoD) {
            b->getComponent<Rigidbody2D>()->setVelocity({3, 4});
            b->getComponent<Rigidbody2D>()->setAngularVelocity(720);
        } else {
            b->getComponent<Rigidbody>()->setVelocity({3, 4, 5});
            b->getComponent<Rigidbody>()->setAngularVelocity({0, 20, 0});
        }
        for (int i = 0; i < 5; ++i) w.frame(0.02f);
        pool.giveBack(b);
        for (int i = 0; i < 5; ++i) w.frame(0.02f);
        GameObject* again = pool.take({1, 2, 0});
        ASSERT_EQ(again, b);
        for (int i = 0; i < 5; ++i) w.frame(0.02f);
        const std::string label = std::string(c.twoD ? "2D" : "3D") + (c.deactivate ? " deactivated" : " parked");
        if (c.twoD) {
            EXPECT_EQ(again->getComponent<Rigidbody2D>()->velocity(), (Vec2{0, 0})) << label;
            EXPECT_EQ(again->getComponent<Rigidbody2D>()->angularVelocity(), 0.0f) << label;
        } else {
            EXPECT_EQ(again->getComponent<Rigidbody>()->velocity(), (Vec3{0, 0, 0})) << label;
            EXPECT_EQ(again->getComponent<Rigidbody>()->angularVelocity(), (Vec3{0, 0, 0})) << label;
        }
        EXPECT_NEAR(again->transform().position().x, 1.0f, 1e-4f) << label;
        EXPECT_NEAR(again->transform().position().y, 2.0f, 1e-4f) << label;
    }
}

// The pinball star: its sprite child pops on a hit and a recycle is pending 0.5 s later.
// Reused, it shows at its template size, idle, and the old recycle does not take it away.
TEST_F(ListPoolTest, AReusedCopyDropsItsPendingCallsPopsAndAnimatorState) {
    struct Star : Component {
        int recycles = 0;
        void awake() override {
            onMessage("Recycle", [this] { ++recycles; });
        }
    };
    Prefab star{"Star", [](GameObject& o) {
                    o.addComponent<Star>();
                    GameObject* sprite = o.world().createObject("Sprite", &o);
                    auto* a = sprite->addComponent<Animator>();
                    a->addState({"Idle"});
                    a->addState({"StarHit", {track::scalePunch(sprite, {1, 1, 1}, 1.5f, 0.4f)}});
                }};
    ListPool pool(star);
    GameObject* s = pool.take();
    GameObject* sprite = s->child(0);
    frames(1);
    sprite->getComponent<Animator>()->play("StarHit");
    tween::moveBy(s, {0, 1, 0}, 1.0f);
    s->getComponent<Star>()->invoke("Recycle", 0.5f);
    frames(12);
    EXPECT_GT(sprite->transform().localScale().x, 1.2f);

    pool.giveBack(s);
    GameObject* again = pool.take({0, 0, 0});
    ASSERT_EQ(again, s);
    EXPECT_EQ(sprite->transform().localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(sprite->getComponent<Animator>()->currentState(), "Idle");
    frames(60);
    EXPECT_EQ(s->getComponent<Star>()->recycles, 0);
    EXPECT_EQ(s->transform().position().y, 0.0f);
}

// The arcade games' lists: copies made up front, inactive, as children of the pool; a
// copy that switches itself off (a block reaching the bottom) is free again, and a copy in
// play is never handed out a second time.
TEST_F(ListPoolTest, CopiesThatSwitchThemselvesOffAreBackInTheList) {
    GameObject* holder = world.createObject("ObjectPooling");
    ListPool pool({"Hippo", [](GameObject&) {}}, {.parent = holder, .returnWhenDeactivated = true});
    pool.prewarm(3);
    ASSERT_EQ(holder->childCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(holder->child(i)->activeSelf());
    EXPECT_EQ(holder->child(0)->name, "Hippo(Clone)");

    std::set<GameObject*> inPlay;
    for (int i = 0; i < 5; ++i) inPlay.insert(pool.take());
    EXPECT_EQ(inPlay.size(), 5u);
    EXPECT_EQ(pool.size(), 5);
    EXPECT_EQ(pool.freeCount(), 0);

    GameObject* fallen = *inPlay.begin();
    fallen->setActive(false);
    EXPECT_FALSE(pool.isOut(fallen));
    EXPECT_EQ(pool.take(), fallen);
    fallen->setActive(false);
    EXPECT_EQ(quietly([&] { EXPECT_FALSE(pool.giveBack(fallen)); }), 1);  // already back
    EXPECT_EQ(pool.freeCount(), 1);
}

TEST_F(ListPoolTest, TakenCopiesListInTakingOrderAndDestroyedCopiesDropOut) {
    ListPool pool(golfBall());
    GameObject* a = pool.take();
    GameObject* b = pool.take();
    GameObject* c = pool.take();
    pool.giveBack(a);
    EXPECT_EQ(pool.takenCopies(), (std::vector<GameObject*>{b, c}));
    world.destroy(b);
    frames(1);
    EXPECT_EQ(pool.size(), 2);
    EXPECT_EQ(pool.takenCopies(), (std::vector<GameObject*>{c}));
    EXPECT_EQ(pool.take(), a);  // first in, first out
}

}  // namespace

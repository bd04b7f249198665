/*
 * Fixes the order in which the world calls component hooks, routines, tweens and systems, and the
 * moment at which destroyed objects really go. Most tests let probe components append to a shared
 * log, step the world by hand and compare the whole log, so an extra call fails just as a missing
 * one does. The later tests watch what survives when objects, scenes or whole worlds are torn down
 * with work still pending. Destruction is deferred to the end of a frame, so those tests step the
 * world before they look at the result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/tween/tween.h"

using namespace engine;

namespace {

// Lives outside the fixture, so probes can still write to it while the fixture's world is being
// destroyed.
std::vector<std::string> g_log;

struct Probe : Component {
    std::string id;
    int configured = 0;  // set by the builder after addComponent
    explicit Probe(std::string i = "p") : id(std::move(i)) {}
    // Logs the value seen at this moment, which tells whether awake ran before or after the
    // builder set it.
    void awake() override { g_log.push_back(id + ".awake(" + std::to_string(configured) + ")"); }
    void onEnable() override { g_log.push_back(id + ".onEnable"); }
    void start() override { g_log.push_back(id + ".start"); }
    void fixedUpdate() override { g_log.push_back(id + ".fixedUpdate"); }
    void update() override { g_log.push_back(id + ".update"); }
    void lateUpdate() override { g_log.push_back(id + ".lateUpdate"); }
    void onDisable() override { g_log.push_back(id + ".onDisable"); }
    void onDestroy() override { g_log.push_back(id + ".onDestroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    // Clearing before each test, not after it, also drops whatever was logged while the previous
    // test's world was torn down.
    void SetUp() override { g_log.clear(); }
    World world;
};

TEST_F(LifecycleTest, FirstFrameRunsCallsInDocumentedOrder) {
    world.addScene({1, "S", "S", [](World& w) {
        auto* p = w.createObject("A")->addComponent<Probe>("a");
        p->configured = 7;  // awake must see the builder's configuration
    }});
    // Awake waits until the scene's builder has returned, hence the 7 in the log. Start is left
    // for the first frame.
    world.loadSceneNow(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.awake(7)", "a.onEnable"}));
    g_log.clear();
    world.frame(0.02f);  // exactly one fixed step
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.start", "a.fixedUpdate", "a.update", "a.lateUpdate"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        bool done = false;
        void update() override {
            // Without this guard the second frame would spawn another B, and its awake would spoil
            // the second log.
            if (done) return;
            done = true;
            gameObject()->world().createObject("B")->addComponent<Probe>("b");
        }
    };
    world.createObject("A")->addComponent<Spawner>();
    // Too short for a fixed step, and so are the two frames together, which is why no fixedUpdate
    // appears in the logs below.
    world.frame(0.005f);
    // Outside a scene builder, awake and onEnable run inside addComponent, so a caller can't
    // configure the component first: the value is still 0.
    EXPECT_EQ(g_log, (std::vector<std::string>{"b.awake(0)", "b.onEnable"}));
    g_log.clear();
    world.frame(0.005f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"b.start", "b.update", "b.lateUpdate"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameAndEmptiesRefs) {
    GameObject* a = world.createObject("A");
    a->addComponent<Probe>("a");
    GameObject* child = world.createObject("Child", a);
    Probe* c = child->addComponent<Probe>("c");
    // The raw pointers dangle once the frame has destroyed the objects; from there on only the
    // refs may be asked.
    Ref<GameObject> ra = a->ref();
    Ref<Probe> rc = c->ref<Probe>();
    // Gets the start calls out of the way, so the log below holds one ordinary frame plus the
    // destruction.
    world.frame(0.005f);
    g_log.clear();

    world.destroy(a);
    EXPECT_TRUE(ra) << "still there until the frame ends";
    world.frame(0.005f);
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rc);
    EXPECT_EQ(world.find("A"), nullptr);
    // The frame still updated both, then disabled and destroyed them.
    std::vector<std::string> expected{"a.update", "c.update", "a.lateUpdate", "c.lateUpdate",
                                      "a.onDisable", "a.onDestroy", "c.onDisable", "c.onDestroy"};
    // The parent goes before the child, and each component gets both its calls before the next one
    // is touched.
    EXPECT_EQ(g_log, expected);
}

TEST_F(LifecycleTest, DestroyingOthersDuringIterationAndSelfInCallbackIsSafe) {
    struct Killer : Component {
        std::vector<Ref<GameObject>> victims;
        void update() override {
            // The victims were created before the killer, yet get() still finds them all, because
            // destroy only marks an object until the frame ends.
            for (auto& v : victims) world().destroy(v.get());
            world().destroy(gameObject());
        }
        void onDestroy() override {
            // Destroying more from onDestroy is allowed too.
            world().createObject("Spawned");
        }
    };
    std::vector<Ref<GameObject>> refs;
    for (int i = 0; i < 5; ++i) refs.push_back(world.createObject("V" + std::to_string(i))->ref());
    for (auto& r : refs) r->addComponent<Probe>(r->name);
    auto* k = world.createObject("K")->addComponent<Killer>();
    k->victims = refs;
    world.frame(0.005f);
    for (auto& r : refs) EXPECT_FALSE(r);
    EXPECT_EQ(world.find("K"), nullptr);
    EXPECT_NE(world.find("Spawned"), nullptr);
    // Has no check after it: the frame walks the world once more, where an entry left behind by a
    // destroyed object would be touched.
    world.frame(0.005f);
}

TEST_F(LifecycleTest, DeactivationCallsOnDisableAndReactivationOnEnable) {
    GameObject* parent = world.createObject("P");
    GameObject* child = world.createObject("C", parent);
    child->addComponent<Probe>("c");
    world.frame(0.005f);
    g_log.clear();
    parent->setActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // An object's own flag stays as it was when its parent is switched off; only the combined
    // state changes. That is how the child comes back by itself when the parent is reactivated.
    EXPECT_TRUE(child->activeSelf());
    world.frame(0.005f);
    parent->setActive(true);
    // The frame in between added no update, and coming back brings onEnable without a second
    // awake.
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.onDisable", "c.onEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectIsAwokenOnlyWhenFirstActivated) {
    GameObject* o = world.createObject("O");
    o->setActive(false);
    o->addComponent<Probe>("o");
    EXPECT_TRUE(g_log.empty());
    // Awake and onEnable run within this call, without waiting for a frame.
    o->setActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"o.awake(0)", "o.onEnable"}));
}

TEST_F(LifecycleTest, ComponentDestroyedBeforeItWasAwokenHearsNothing) {
    GameObject* o = world.createObject("O");
    o->setActive(false);
    o->addComponent<Probe>("o");
    world.frame(0.005f);
    // The component was never awake, so it has nothing to undo: onDisable and onDestroy are held
    // back along with the calls they pair with.
    world.destroy(o);
    world.frame(0.005f);
    EXPECT_EQ(world.find("O"), nullptr);
    EXPECT_TRUE(g_log.empty()) << "no onDestroy without an awake";
}

TEST_F(LifecycleTest, ComponentDisabledBeforeItsFirstFrameStartsOnlyOnceEnabled) {
    Probe* p = world.createObject("A")->addComponent<Probe>("a");
    p->setEnabled(false);
    world.frame(0.005f);
    world.frame(0.005f);
    // Awake and onEnable came from addComponent, before the component was disabled. The two frames
    // neither run start nor drop it; it stays due until the component is enabled.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.awake(0)", "a.onEnable", "a.onDisable"}));
    g_log.clear();
    p->setEnabled(true);
    world.frame(0.005f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.onEnable", "a.start", "a.update", "a.lateUpdate"}));
}

TEST_F(LifecycleTest, MessagesReachEveryAnsweringComponentAndReportNoReceiver) {
    struct A : Component {
        int hits = 0;
        // Handlers are registered in the constructor, so they are in place before awake. The
        // lambda holds a plain this and is only valid as long as the component lives.
        A() { onMessage("Do_Action", [this] { ++hits; }); }
    };
    struct B : Component {
        int value = 0;
        B() {
            onMessage("Do_Action", [this](const std::any& arg) {
                // The pointer form of any_cast gives null for a missing argument or another type,
                // where the reference form would throw.
                if (auto* v = std::any_cast<int>(&arg)) value = *v;
            });
        }
    };
    GameObject* o = world.createObject("O");
    auto* a = o->addComponent<A>();
    auto* b = o->addComponent<B>();
    // One send reaches both handler shapes: the one without a parameter simply ignores the 5.
    EXPECT_TRUE(o->sendMessage("Do_Action", 5));
    EXPECT_EQ(a->hits, 1);
    EXPECT_EQ(b->value, 5);
    EXPECT_FALSE(o->sendMessage("Nobody"));
    o->setActive(false);
    EXPECT_FALSE(o->sendMessage("Do_Action")) << "inactive objects get no messages";
    EXPECT_EQ(a->hits, 1);
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPose) {
    GameObject* a = world.createObject("A");
    a->transform().setPosition({1, 2, 3});
    a->transform().setEulerAngles({0, 90, 0});
    GameObject* b = world.createObject("B");
    b->transform().setPosition({5, 0, 0});
    b->transform().setLocalScale({2, 2, 2});
    Vec3 before = a->transform().position();
    // To stay at (1, 2, 3) under a parent at (5, 0, 0) with scale 2, the local position has to
    // become (-2, 1, 1.5), for instance (1 - 5) / 2 = -2.
    a->setParent(b);
    EXPECT_EQ(a->transform().position(), before);
    EXPECT_EQ(a->path(), "B/A");
    EXPECT_TRUE(Quat::angle(a->transform().rotation(), Quat::euler(0, 90, 0)) < 0.01f);
    b->transform().setPosition({6, 0, 0});
    // Moving the parent by 1 moves the child by 1 and not by 2, since a parent's scale acts on the
    // child's offset and not on the parent's own position: 6 + 2 * -2 = 2.
    EXPECT_EQ(a->transform().position(), before + Vec3(1, 0, 0)) << "a child follows its parent";
}

}  // namespace

namespace {

TEST(FrameOrder, UpdateThenRoutinesThenLateUpdateThenTweensThenDestroys) {
    std::vector<std::string> order;
    struct Animate : System {
        std::vector<std::string>* log = nullptr;
        void animate() override {
            if (log) log->push_back("animate");
        }
    };
    struct Step : Component {
        std::vector<std::string>* order = nullptr;
        void update() override { order->push_back("update"); }
        void lateUpdate() override { order->push_back("lateUpdate"); }
        void onDestroy() override { order->push_back("destroyed"); }
    };
    World world;
    GameObject* o = world.createObject("O");
    auto* s = o->addComponent<Step>();
    s->order = &order;
    world.frame(0.005f);
    order.clear();
    world.system<Animate>().log = &order;
    // The log comes in as a parameter and not as a capture: parameters are copied into the
    // coroutine's frame, while captures stay in the lambda object, which need not outlive a
    // suspended routine.
    auto routine = [](std::vector<std::string>* log) -> Routine {
        co_await NextFrame{};
        log->push_back("routine");
    };
    s->startRoutine(routine(&order));
    // A delay of zero still doesn't call at once; the call comes after update, behind the routine
    // started before it.
    s->after(0, [&] { order.push_back("delayed call"); });
    engine::tween::value(o, 0.0f, 1.0f, 1.0f, [&](float) { order.push_back("tween"); });
    // Marked before the frame begins, the object still gets its full frame, and destruction comes
    // last, after the tween.
    world.destroy(o);
    world.frame(0.005f);
    EXPECT_EQ(order, (std::vector<std::string>{"update", "routine", "delayed call", "animate", "lateUpdate", "tween", "destroyed"}));
}

}  // namespace

namespace {

// The number only makes each instantiation a separate type, because the world keeps one system per
// type.
template <int N>
struct Extra : System {
    int frames = 0;
    void lateFrame() override { ++frames; }
};

struct Spawning : System {
    void lateFrame() override {
        // Creating systems from inside a hook must not disturb the walk over them.
        World& w = *World::current();
        // Five new systems within one hook give the list of systems reason to grow, and perhaps
        // move in memory, while it is being walked.
        w.system<Extra<1>>();
        w.system<Extra<2>>();
        w.system<Extra<3>>();
        w.system<Extra<4>>();
        w.system<Extra<5>>();
    }
};

TEST(Systems, HookMayCreateSystemsWhichJoinFromTheNextHook) {
    World world;
    world.system<Spawning>();
    world.frame(0.01f);
    // The system was made during the first frame's walk but not called in it, so its count is
    // still zero.
    EXPECT_EQ(world.system<Extra<1>>().frames, 0);
    world.frame(0.01f);
    // Exactly one call, from the second frame. That frame also asked for the system again and must
    // have been given the same one, or the count would have been lost.
    EXPECT_EQ(world.system<Extra<3>>().frames, 1);
}

}  // namespace

namespace {

TEST(Teardown, PendingComponentDestroysAreSafeWhenTheirObjectGoesFirst) {
    struct Plain : Component {};
    {
        // The world ends with a component destroy still pending.
        World world;
        // No frame follows, so the world's destructor meets the request while it is still queued.
        world.destroy(world.createObject("A")->addComponent<Plain>());
    }
    World world;
    GameObject* a = world.createObject("A");
    Component* c = a->addComponent<Plain>();
    world.destroy(c);
    // Both requests fall due in the same frame. The object takes its component with it, so the
    // component's own entry must not lead to freed memory.
    world.destroy(a);
    world.frame(0.01f);
    EXPECT_EQ(world.find("A"), nullptr);
    // The same across a scene load.
    world.addScene({3, "S", "S", [](World& w) { w.createObject("B")->addComponent<Plain>(); }});
    world.loadSceneNow(3);
    world.destroy(world.find("B")->getComponent<Plain>());
    // The load waits for the frame, so the queued component destroy and the unloading of its
    // object meet there. The B found afterwards is the one the builder made on the reload.
    world.loadScene(3);
    world.frame(0.01f);
    EXPECT_NE(world.find("B"), nullptr);
}

}  // namespace

namespace {

// Callbacks of a dying object that reach into its hierarchy: whatever they add or adopt
// must not outlive the frame half-destroyed (components left registered after their
// object's memory went).
struct DestroyHook : Component {
    // Each test plugs in its own behaviour here. The hooks are tested before the call because an
    // empty std::function throws when called.
    std::function<void(DestroyHook&)> onDisableHook, onDestroyHook;
    void onDisable() override {
        if (onDisableHook) onDisableHook(*this);
    }
    void onDestroy() override {
        if (onDestroyHook) onDestroyHook(*this);
    }
};

struct Ticker : Component {
    // Points to a counter outside the world, so it can be read after the component is gone. It
    // stays null where only the component's presence matters.
    int* ticks = nullptr;
    void update() override {
        if (ticks) ++*ticks;
    }
};

TEST(DestroyCallbacks, WhatTheyAddToTheDyingHierarchyGoesWithIt) {
    struct Case {
        const char* name;
        std::function<void(DestroyHook&, GameObject* outsider)> onDestroy;
        // True for the adoption case too: being put under a dying parent must neither destroy the
        // outsider nor stop its updates.
        bool outsiderSurvives;
    };
    std::vector<Case> cases{
        {"adopts an outside object",
         [](DestroyHook& h, GameObject* outsider) { outsider->setParent(h.gameObject()); }, true},
        {"creates a child with a component",
         [](DestroyHook& h, GameObject*) { h.world().createObject("Late", h.gameObject())->addComponent<Ticker>(); },
         true},
        {"adds a component to its own object",
         [](DestroyHook& h, GameObject*) {
             // Several at once, so the object's component list grows while that object is being
             // destroyed.
             for (int i = 0; i < 8; ++i) h.gameObject()->addComponent<Ticker>();
         },
         true},
        {"moves its own child out to the root",
         [](DestroyHook& h, GameObject*) { h.gameObject()->child(0)->setParent(nullptr); }, true},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        World world;
        int outsiderTicks = 0;
        GameObject* dying = world.createObject("Dying");
        GameObject* kid = world.createObject("Kid", dying);
        kid->addComponent<Ticker>();
        auto* hook = dying->addComponent<DestroyHook>();
        GameObject* outsider = world.createObject("Outsider");
        outsider->addComponent<Ticker>()->ticks = &outsiderTicks;
        Ref<GameObject> rOutsider = outsider->ref(), rKid = kid->ref();
        // The reference to the case is good for as long as the hook can run, because the world
        // belongs to one pass of the loop and the cases outlive it.
        hook->onDestroyHook = [&tc, rOutsider](DestroyHook& h) { tc.onDestroy(h, rOutsider.get()); };
        world.frame(0.01f);

        world.destroy(dying);
        world.frame(0.01f);
        int before = outsiderTicks;
        world.frame(0.01f);
        world.frame(0.01f);
        // Holds in the last case as well, where the child is moved to the root during onDestroy:
        // it was already marked with its parent and can't escape that way.
        EXPECT_FALSE(rKid);
        EXPECT_EQ(static_cast<bool>(rOutsider), tc.outsiderSurvives);
        if (tc.outsiderSurvives) {
            // Counted only after the destroying frame, so two more frames must add exactly two
            // ticks: the outsider is neither skipped nor updated twice.
            EXPECT_EQ(outsiderTicks, before + 2);
        }
        EXPECT_EQ(world.find("Late"), nullptr);
        EXPECT_EQ(world.find("Kid"), nullptr);
        // A destroyed object still listed as a root would be visited by later frames.
        for (const auto& r : world.activeScene()->roots()) EXPECT_FALSE(r->isDestroyed()) << r->name;
    }
}

TEST(DestroyCallbacks, ObjectsMadeWhileASceneUnloadsGoWithIt) {
    World world;
    int ticks = 0;
    world.addScene({1, "Old", "Old", [&ticks](World& w) {
        auto* hook = w.createObject("Spawner")->addComponent<DestroyHook>();
        hook->onDestroyHook = [&ticks](DestroyHook& h) {
            // A farewell effect, spawned as the scene goes.
            h.world().createObject("Effect")->addComponent<Ticker>()->ticks = &ticks;
        };
    }});
    // With no builder the new scene is empty, so anything found after the load must have leaked
    // from the old one.
    world.addScene({2, "New", "New", nullptr});
    world.loadSceneNow(1);
    world.frame(0.01f);
    // Takes effect during the next frame, where unloading the old scene runs the spawner's
    // onDestroy and creates the effect.
    world.loadScene(2);
    world.frame(0.01f);
    world.frame(0.01f);
    EXPECT_EQ(world.find("Effect"), nullptr);
    // The effect must go before it gets a single update, not merely be gone by the end.
    EXPECT_EQ(ticks, 0);
    // The same when the whole world goes.
    world.loadSceneNow(1);
}

}  // namespace

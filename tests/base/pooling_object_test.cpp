/*
 * Checks how a component object is given back to a process-wide pool and taken out again. A class
 * is registered by the first CreatePooling call for it, which returns null. From then on
 * DestroyPooling deactivates the object and queues it under its class name, and CreatePooling
 * hands queued objects back, oldest first. The queues outlive the World of each test while the
 * pooled objects do not, so tests that share a component class also share its queue.
 */
#include <gtest/gtest.h>

#include "base/design_pattern/pooling_object.h"
#include "engine/core/world.h"

using namespace VelkKit::Base::DesignPattern;

namespace {

// Each test pools its own class: the pool map is shared by the whole process.
struct Bullet : engine::Component {};
struct Shell : engine::Component {};
struct Spark : engine::Component {};

namespace other {
struct Bullet : engine::Component {};
}  // namespace other

template <class T>
T* spawn(engine::World& w, const std::string& name) {
    return w.createObject(name)->addComponent<T>();
}

}  // namespace

TEST(PoolingObject, GivesBackInFirstInFirstOutOrder) {
    engine::World world;
    auto& pool = PoolingObject::Instance();
    Bullet* templ = spawn<Bullet>(world, "template");
    // The order matters: DestroyPooling only keeps objects of a class that is already registered,
    // so without this call A and B would be destroyed rather than queued.
    EXPECT_EQ(pool.CreatePooling(templ), nullptr);  // registers the class

    Bullet* a = spawn<Bullet>(world, "A");
    Bullet* b = spawn<Bullet>(world, "B");
    PoolingObject::DestroyPooling(a);
    PoolingObject::DestroyPooling(b);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_FALSE(b->gameObject()->activeSelf());

    EXPECT_EQ(pool.CreatePooling(templ), a);
    EXPECT_EQ(pool.CreatePooling(templ), b);
    // Two went in and two came out, so the third call finds the list empty and returns null. The
    // template itself is never handed out.
    EXPECT_EQ(pool.CreatePooling(templ), nullptr);
    // The caller reactivates what it takes.
    EXPECT_FALSE(a->gameObject()->activeSelf());
}

TEST(PoolingObject, UnregisteredClassIsDestroyedInsteadOfPooled) {
    engine::World world;
    Shell* s = spawn<Shell>(world, "S");
    // The Ref is taken before the object goes away, because the raw pointer s can't be used to ask
    // whether it still exists.
    engine::Ref<engine::GameObject> obj = s->gameObject()->ref();
    PoolingObject::DestroyPooling(s);
    world.frame(0.01f);
    EXPECT_FALSE(obj);
    // Holds only while nothing run earlier in the process has registered Shell. A test that does
    // so has to come after this one.
    EXPECT_EQ(PoolingObject::dic_PoolingObjet.count("Shell"), 0u);
}

TEST(PoolingObject, ObjectsOfAFinishedSceneAreSkipped) {
    engine::World world;
    world.addScene({0, "A", "A", [](engine::World&) {}});
    world.addScene({1, "B", "B", [](engine::World&) {}});
    world.loadSceneNow(0);
    auto& pool = PoolingObject::Instance();
    Spark* templ = spawn<Spark>(world, "template");
    pool.CreatePooling(templ);
    PoolingObject::DestroyPooling(spawn<Spark>(world, "old"));
    // Loading scene 1 ends the scene that "old" was created in, but its entry was queued before
    // that. The next take has to pass over that entry and return the live object behind it.
    world.loadSceneNow(1);
    Spark* fresh = spawn<Spark>(world, "new");
    PoolingObject::DestroyPooling(fresh);
    EXPECT_EQ(pool.CreatePooling(fresh), fresh);
}

TEST(PoolingObject, KeyIsTheSimpleClassName) {
    engine::World world;
    auto& pool = PoolingObject::Instance();
    Bullet* mine = spawn<Bullet>(world, "mine");
    other::Bullet* theirs = spawn<other::Bullet>(world, "theirs");
    pool.CreatePooling(mine);
    // Same simple name, another namespace: the same list.
    PoolingObject::DestroyPooling(theirs);
    EXPECT_FALSE(theirs->gameObject()->activeSelf());
    EXPECT_EQ(pool.CreatePooling(theirs), theirs);
}

TEST(PoolingObject, AnObjectGivenBackTwiceIsListedOnce) {
    engine::World world;
    auto& pool = PoolingObject::Instance();
    Shell* templ = spawn<Shell>(world, "template");
    pool.CreatePooling(templ);
    Shell* a = spawn<Shell>(world, "A");
    EXPECT_TRUE(PoolingObject::DestroyPooling(a));
    // The second give-back is refused and the log is silenced around it, then switched on again
    // for the tests that follow.
    engine::setLogQuiet(true);
    EXPECT_FALSE(PoolingObject::DestroyPooling(a));
    engine::setLogQuiet(false);
    EXPECT_EQ(pool.CreatePooling(templ), a);
    EXPECT_EQ(pool.CreatePooling(templ), nullptr);
}

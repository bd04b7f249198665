/*
 * Tests how World loads scenes, finds objects, copies prefabs and counts changes to its hierarchy.
 * The fixture registers two scenes as builder functions, and a test loads one, then queries the
 * world the builder filled. loadSceneNow has taken effect by the time it returns, while a scene
 * asked for with loadScene is looked at after the next world.frame.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/world.h"

using namespace engine;

namespace {

// Sits on one object in both scenes, so a search by type can count what is left of the old scene
// beside the new one.
struct Marker : Component {
    int value = 0;
};
struct Other : Component {};

class SceneTest : public ::testing::Test {
protected:
    // The scene numbers 0 and 5 leave a gap, so a lookup that confused a scene's number with its
    // place in the list would fail.
    void SetUp() override {
        world.addScene({0, "Hub", "Hub", [](World& w) {
            GameObject* keeper = w.createObject("Keeper");
            keeper->addComponent<Marker>()->value = 1;
            w.createObject("HubOnly")->addComponent<Other>();
        }});
        world.addScene({5, "Game", "Game", [](World& w) { w.createObject("GameObj")->addComponent<Marker>()->value = 5; }});
    }
    World world;
};

TEST_F(SceneTest, LoadsByNumberAndNameAndRejectsUnknownScenes) {
    EXPECT_TRUE(world.loadSceneNow(0));
    EXPECT_EQ(world.activeScene()->name(), "Hub");
    EXPECT_TRUE(world.loadScene("Game"));
    // loadScene has returned true but the switch is still pending; this frame carries it out.
    world.frame(0.01f);
    EXPECT_EQ(world.activeScene()->buildIndex(), 5);
    // Only Hub's builder makes this name, so finding nothing shows the old scene's objects went
    // with it.
    EXPECT_EQ(world.find("HubOnly"), nullptr);
    EXPECT_FALSE(world.loadScene(999));
    EXPECT_FALSE(world.loadScene("Nope"));
}

TEST_F(SceneTest, ObjectsMarkedToSurviveOutliveLoads) {
    world.loadSceneNow(0);
    GameObject* keeper = world.find("Keeper");
    // Taken before the load, so the test can ask whether the keeper still exists without touching
    // a pointer that may dangle.
    Ref<GameObject> ref = keeper->ref();
    world.dontDestroyOnLoad(keeper);
    world.loadScene(5);
    world.frame(0.01f);
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->scene(), &world.persistentScene());
    // Both the surviving object and the new scene's are found by type.
    EXPECT_EQ(world.findObjectsOfType<Marker>().size(), 2u);
}

TEST_F(SceneTest, FindByTypeSkipsInactiveUnlessAsked) {
    world.loadSceneNow(5);
    GameObject* o = world.find("GameObj");
    o->setActive(false);
    EXPECT_EQ(world.findObjectOfType<Marker>(), nullptr);
    EXPECT_NE(world.findObjectOfType<Marker>(true), nullptr);
    // The search by name skips inactive objects too.
    EXPECT_EQ(world.find("GameObj"), nullptr);
}

TEST_F(SceneTest, CopiesOfTemplatesAreNamedClone) {
    world.loadSceneNow(5);
    Prefab knife{"Knife", [](GameObject& g) {
                     g.tag = "Knife";
                     // The builder receives the new copy, so a child has to be parented to g to
                     // become part of it.
                     g.world().createObject("Blade", &g);
                 }};
    GameObject* a = world.instantiate(knife, {1, 2, 0}, Quat::identity());
    EXPECT_EQ(a->name, "Knife(Clone)");
    EXPECT_EQ(a->tag, "Knife");
    EXPECT_NE(a->find("Blade"), nullptr);
    EXPECT_EQ(a->transform().position(), Vec3(1, 2, 0));
    // One match: the copy carries the tag, and the template does not count as an object in the
    // world.
    EXPECT_EQ(world.findAllWithTag("Knife").size(), 1u);
}

TEST_F(SceneTest, FindByPathAndTag) {
    world.loadSceneNow(5);
    GameObject* root = world.find("GameObj");
    GameObject* child = world.createObject("Panel", root);
    world.createObject("Button", child)->tag = "Player";
    EXPECT_EQ(world.find("GameObj/Panel/Button"), child->child(0));
    EXPECT_EQ(world.findWithTag("Player"), child->child(0));
    // A search from an object takes a path below it, without the object's own name; the search
    // from the world starts at the root's name.
    EXPECT_EQ(root->find("Panel/Button"), child->child(0));
    EXPECT_EQ(root->find("Panel/Missing"), nullptr);
}

// What caches a walk over the hierarchy (the UI's layout) trusts this version: every change
// to which objects and components there are, where, and whether they run, must bump it.
TEST_F(SceneTest, TheHierarchyVersionMovesWithEveryChangeToTheTree) {
    world.loadSceneNow(0);
    GameObject* a = world.createObject("A");
    GameObject* b = world.createObject("B");
    GameObject* c = world.createObject("C", a);
    Marker* marker = c->addComponent<Marker>();
    // Whatever the first frame does for the new objects is over before versions are compared.
    world.frame(0.01f);
    struct Case {
        const char* what;
        std::function<void()> change;
        bool bumps;
    };
    // The rows share one tree and run in order, so a row depends on those before it. "Switched off
    // again" changes nothing because the row above already switched the marker off. The marker
    // goes before b, since by then c, which holds it, is a child of b and would take it along.
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"an object made", [&] { world.createObject("D", a); }, true},
        {"a component added", [&] { b->addComponent<Other>(); }, true},
        {"a component switched off", [&] { marker->setEnabled(false); }, true},
        {"switched off again", [&] { marker->setEnabled(false); }, false},
        {"switched on", [&] { marker->setEnabled(true); }, true},
        {"an object hidden", [&] { c->setActive(false); }, true},
        {"hidden again", [&] { c->setActive(false); }, false},
        {"shown", [&] { c->setActive(true); }, true},
        {"a parent hidden", [&] { a->setActive(false); }, true},
        {"the parent shown", [&] { a->setActive(true); }, true},
        {"moved to another parent", [&] { c->setParent(b); }, true},
        {"moved to the same parent", [&] { c->setParent(b); }, false},
        {"moved among siblings", [&] { a->setSiblingIndex(5); }, true},
        {"kept across loads", [&] { world.dontDestroyOnLoad(a); }, true},
        {"a component destroyed (at the frame's end)", [&] {
             world.destroy(marker);
             world.frame(0.01f);
         }, true},
        {"an object destroyed (at the frame's end)", [&] {
             world.destroy(b);
             world.frame(0.01f);
         }, true},
        {"a frame", [&] { world.frame(0.01f); }, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        unsigned long long before = world.hierarchyVersion();
        k.change();
        // Compares for a difference, not for one more, so a change may bump the version several
        // times.
        EXPECT_EQ(world.hierarchyVersion() != before, k.bumps);
    }
}

}  // namespace

/*
 * Checks three ways of reaching a single object through a static Instance(): one that makes it on
 * first use, one that finds a component in the world, and one whose component outlives a scene
 * change. The last two return null and log a line when there is nothing to find, so the tests that
 * expect this capture the log.
 */
#include <gtest/gtest.h>

#include "base/design_pattern/persistent_singleton.h"
#include "base/design_pattern/scene_singleton.h"
#include "base/design_pattern/singleton.h"
#include "engine/core/world.h"
#include "tests/support/log_capture.h"

using namespace VelkKit::Base::DesignPattern;

namespace {

struct Counter {
    int value = 0;
};

// The class passes itself as the template argument, which gives it an Instance() of its own type.
class UIMain : public SceneSingleton<UIMain> {};
class Keeper : public PersistentSingleton<Keeper> {};

}  // namespace

TEST(Singleton, MakesOneInstanceOnFirstUse) {
    Singleton<Counter>::Instance().value = 5;
    EXPECT_EQ(Singleton<Counter>::Instance().value, 5);
    EXPECT_EQ(&Singleton<Counter>::Instance(), &Singleton<Counter>::Instance());
}

TEST(SceneSingleton, MissingObjectLogsTheClassNameEveryTime) {
    engine::World world;
    LogCapture log;
    EXPECT_EQ(UIMain::Instance(), nullptr);
    // The second lookup shows that a miss is neither remembered nor logged just once.
    EXPECT_EQ(UIMain::Instance(), nullptr);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"UIMain == null.", "UIMain == null."}));

    // Created later, it is found by the next call.
    auto* ui = world.createObject("Hub")->addComponent<UIMain>();
    EXPECT_EQ(UIMain::Instance(), ui);
}

TEST(SceneSingleton, DestroyingAnyInstanceForgetsTheStoredOne) {
    engine::World world;
    auto* first = world.createObject("A")->addComponent<UIMain>();
    auto* second = world.createObject("B")->addComponent<UIMain>();
    ASSERT_EQ(UIMain::Instance(), first);

    // Destroying the one that is not stored still clears the reference.
    world.destroy(second->gameObject());
    world.frame(0.01f);
    EXPECT_EQ(UIMain::Instance(), first);

    world.destroy(first->gameObject());
    world.frame(0.01f);
    // Capturing starts only now, so the count of one covers just the lookup below.
    LogCapture log;
    EXPECT_EQ(UIMain::Instance(), nullptr);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(SceneSingleton, NextSceneFindsItsOwnObject) {
    engine::World world;
    world.addScene({0, "One", "One", [](engine::World& w) { w.createObject("Ui")->addComponent<UIMain>(); }});
    world.addScene({1, "Two", "Two", [](engine::World& w) { w.createObject("Ui")->addComponent<UIMain>(); }});
    world.loadSceneNow(0);
    UIMain* inOne = UIMain::Instance();
    ASSERT_NE(inOne, nullptr);
    world.loadSceneNow(1);
    UIMain* inTwo = UIMain::Instance();
    ASSERT_NE(inTwo, nullptr);
    // The build index proves which scene the object belongs to; comparing it with inOne would not,
    // as an address can be reused once its object is gone.
    EXPECT_EQ(inTwo->gameObject()->scene()->buildIndex(), 1);
}

TEST(PersistentSingleton, LaterCopiesDestroyThemselvesAndTheFirstSurvives) {
    engine::World world;
    auto build = [](engine::World& w) { w.createObject("Keeper")->addComponent<Keeper>(); };
    world.addScene({0, "A", "A", build});
    world.addScene({1, "B", "B", build});
    world.loadSceneNow(0);
    Keeper* first = Keeper::Instance();
    ASSERT_NE(first, nullptr);
    world.frame(0.01f);
    world.loadSceneNow(1);
    // This frame comes before the count so that the copy built by scene B, which destroys itself,
    // is gone by then.
    world.frame(0.01f);
    EXPECT_EQ(Keeper::Instance(), first);
    EXPECT_EQ(world.findObjectsOfType<Keeper>().size(), 1u);
}

TEST(PersistentSingleton, MissingObjectLogsWithoutTheSpace) {
    engine::World world;
    LogCapture log;
    EXPECT_EQ(Keeper::Instance(), nullptr);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Keeper== null."}));
}

/*
 * Checks how the observer bus registers, matches, calls and drops callbacks. Listeners append to
 * g_calls when the bus calls them, and the tests compare that list with the calls they expect, so
 * order counts as well as content. The fixture empties g_calls and builds a fresh world for each
 * test, but the bus is shared and keeps its topics, so each test uses a topic name of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/design_pattern/observer.h"
#include "engine/core/world.h"
#include "tests/support/log_capture.h"

using namespace VelkKit::Base::DesignPattern;

namespace {

std::vector<std::string> g_calls;

struct Listener : engine::Component {
    std::string id;
    void OnEvent(engine::Component* data) { g_calls.push_back(id + (data ? "+data" : "")); }
    void OnOther(engine::Component*) { g_calls.push_back(id + ".other"); }
};

void freeListener(engine::Component*) { g_calls.push_back("free"); }

class ObserverTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    Observer& bus = Observer::Instance();
    engine::World world;
    Listener* make(const std::string& id) {
        auto* l = world.createObject(id)->addComponent<Listener>();
        l->id = id;
        return l;
    }
};

}  // namespace

TEST_F(ObserverTest, NotifyOfAnUnknownTopicRegistersItEmpty) {
    bus.Notify("observer.unknown");
    EXPECT_TRUE(bus.dictObserver.count("observer.unknown"));
    EXPECT_TRUE(bus.dictObserver["observer.unknown"].empty());
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(ObserverTest, SameComponentAndMethodIsHeldOnce) {
    Listener* a = make("a");
    Listener* b = make("b");
    bus.AddObserver("observer.once", CallBackObsever::bind<&Listener::OnEvent>(a));
    bus.AddObserver("observer.once", CallBackObsever::bind<&Listener::OnEvent>(a));
    bus.AddObserver("observer.once", CallBackObsever::bind<&Listener::OnOther>(a));
    bus.AddObserver("observer.once", CallBackObsever::bind<&Listener::OnEvent>(b));
    bus.AddObserver("observer.once", CallBackObsever(&freeListener));
    bus.Notify("observer.once");
    // Five additions give four calls: the second repeats both the component and the method of the
    // first, while the others differ in one of them or are a free function.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "a.other", "b", "free"}));

    g_calls.clear();
    // A newly built callback is enough to remove the stored one, since the two match by component
    // and method.
    bus.RemoveObserver("observer.once", CallBackObsever::bind<&Listener::OnEvent>(a));
    bus.Notify("observer.once");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.other", "b", "free"}));
}

TEST_F(ObserverTest, RemovingFromAnUnknownTopicLeavesItRegistered) {
    bus.RemoveObserver("observer.never", CallBackObsever(&freeListener));
    EXPECT_TRUE(bus.dictObserver.count("observer.never"));
}

TEST_F(ObserverTest, DestroyedListenerIsNotCalled) {
    Listener* a = make("gone");
    bus.AddObserver("observer.destroyed", CallBackObsever::bind<&Listener::OnEvent>(a));
    world.destroy(a->gameObject());
    // The callback is still registered at this point; the frame lets the destruction take effect
    // before the topic is notified.
    world.frame(0.01f);
    bus.Notify("observer.destroyed");
    EXPECT_TRUE(g_calls.empty());
}

namespace {
struct SelfRemover : engine::Component {
    void OnEvent(engine::Component*) {
        g_calls.push_back("remover");
        Observer::Instance().RemoveObserver("observer.change", CallBackObsever::bind<&SelfRemover::OnEvent>(this));
    }
};
}  // namespace

TEST_F(ObserverTest, ChangingTheTopicDuringNotifyStopsTheDispatchWithAnError) {
    auto* remover = world.createObject("r")->addComponent<SelfRemover>();
    Listener* after = make("after");
    // The remover has to be added first, so that the list changes while the second callback is
    // still waiting to be called.
    bus.AddObserver("observer.change", CallBackObsever::bind<&SelfRemover::OnEvent>(remover));
    bus.AddObserver("observer.change", CallBackObsever::bind<&Listener::OnEvent>(after));
    LogCapture log;
    bus.Notify("observer.change");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"remover"}));
    EXPECT_EQ(log.lines.size(), 1u);
}

/*
 * Tests coroutine routines and delayed calls by stepping a world with fixed frame times and
 * checking on which frame, and how often, the work ran. Work is started through a component, which
 * owns it: routines and calls must stop when that component's object is destroyed, and routines
 * also when it is deactivated. The routines report through a log or through counters passed by
 * pointer, which the test reads between frames. Most tests share a fixture with one world and one
 * Host; those needing other frame rates or components build their own world.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"

using namespace engine;

namespace {

// The component that owns the work under test; its log keeps the order in which routines got to
// their marks.
struct Host : Component {
    std::vector<std::string> log;
    int frameOf(const std::string&) const;
};

// Logs the frame count on resuming, so the log tells on which frame the wait ended.
Routine waitThenMark(Host* h, float seconds) {
    co_await Wait{seconds};
    h->log.push_back("frame " + std::to_string(h->time().frameCount));
}

Routine child(Host* h) {
    h->log.push_back("child start");
    co_await NextFrame{};
    h->log.push_back("child end");
}

// Awaiting the child holds the parent until the child has run to its end, its own waits included.
Routine parent(Host* h) {
    h->log.push_back("parent start");
    co_await child(h);
    h->log.push_back("parent end");
}

class ScheduleTest : public ::testing::Test {
protected:
    World world;
    // Must stay below world, because members are initialised in the order they are declared and
    // this one is made from it.
    Host* host = world.createObject("H")->addComponent<Host>();
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame(1.0f / 60.0f);
    }
};

TEST_F(ScheduleTest, WaitSecondsEndsOnTheFrameTheTimeIsReached) {
    // At 60 fps, 0.1 s is reached on the sixth frame despite float rounding.
    host->startRoutine(waitThenMark(host, 0.1f));
    frames(10);
    EXPECT_EQ(host->log, (std::vector<std::string>{"frame 6"}));
}

TEST(ScheduleFrameRates, WaitSecondsEndsOnTheFrameTheTimeIsReachedAtOtherRates) {
    // Whole frames that sum to the wait in float frame times land a hair short of it.
    struct Case {
        int fps;
        float seconds;
        int frame;
    };
    // The wait ends on the first frame at or past the time. At 25 fps, 0.1 s falls between frames
    // 2 (0.08) and 3 (0.12), so 3 is expected; 0.2 s is exactly 5 frames. At 144 fps, 0.1 s is
    // 14.4 frames, so 15.
    const Case cases[] = {{25, 0.1f, 3}, {25, 0.2f, 5}, {50, 0.1f, 5}, {144, 0.1f, 15}, {144, 1.0f / 12.0f, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fps) + " fps, " + std::to_string(c.seconds) + " s");
        World world;
        Host* host = world.createObject("H")->addComponent<Host>();
        host->startRoutine(waitThenMark(host, c.seconds));
        for (int i = 0; i < c.frame + 3; ++i) world.frame(1.0f / static_cast<float>(c.fps));
        EXPECT_EQ(host->log, (std::vector<std::string>{"frame " + std::to_string(c.frame)}));
    }
}

TEST_F(ScheduleTest, RoutineRunsToFirstWaitAtOnceAndNestedRoutinesFinishFirst) {
    host->startRoutine(parent(host));
    EXPECT_EQ(host->log, (std::vector<std::string>{"parent start", "child start"}));
    frames(1);
    // One frame is enough for both ends: the parent goes on in the same frame in which its child
    // finishes.
    EXPECT_EQ(host->log, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

TEST_F(ScheduleTest, WaitUntilAndStopping) {
    bool flag = false;
    int after = 0;
    // The state comes in as parameters because a coroutine copies those into its own frame, while
    // captures would stay in the lambda object and be lost with it.
    auto r = [](bool* f, int* a) -> Routine {
        co_await WaitUntil{[f] { return *f; }};
        ++*a;
    };
    RoutineId kept = host->startRoutine(r(&flag, &after));
    RoutineId stopped = host->startRoutine(r(&flag, &after));
    frames(2);
    EXPECT_EQ(after, 0);
    // Stopped before the flag is set, so when both conditions would hold only the kept routine
    // adds to the count.
    host->stopRoutine(stopped);
    EXPECT_FALSE(world.scheduler().isRunning(stopped));
    EXPECT_TRUE(world.scheduler().isRunning(kept));
    flag = true;
    frames(1);
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(world.scheduler().isRunning(kept));
}

TEST_F(ScheduleTest, RoutinesEndWithTheirObjectAndOnDeactivation) {
    int ticks = 0;
    auto forever = [](int* t) -> Routine {
        for (;;) {
            ++*t;
            co_await NextFrame{};
        }
    };
    host->startRoutine(forever(&ticks));
    frames(3);
    // Four, not three: one tick inside startRoutine itself, then one for each frame.
    EXPECT_EQ(ticks, 4);
    host->gameObject()->setActive(false);
    frames(3);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(world.scheduler().routineCount(), 0);

    host->gameObject()->setActive(true);
    // Reactivating does not bring the old routine back, so a new one is started to have something
    // running when the object is destroyed.
    host->startRoutine(forever(&ticks));
    world.destroy(host->gameObject());
    frames(3);
    EXPECT_EQ(world.scheduler().routineCount(), 0);
}

TEST_F(ScheduleTest, RoutineMayStopItself) {
    RoutineId self = 0;
    int runs = 0;
    auto r = [](Host* h, RoutineId* id, int* n) -> Routine {
        for (;;) {
            co_await NextFrame{};
            // The routine reads its id through a pointer, as the id is only assigned once
            // startRoutine has returned. The NextFrame wait ahead of this line makes sure that has
            // happened. Without the stop, five frames would give five runs.
            if (++*n == 2) h->stopRoutine(*id);
        }
    };
    self = host->startRoutine(r(host, &self, &runs));
    frames(5);
    EXPECT_EQ(runs, 2);
}

TEST_F(ScheduleTest, DelayedCallsByNameRepeatAndCancel) {
    int once = 0, repeated = 0;
    host->onMessage("OnReset", [&] { ++once; });
    host->onMessage("Tick", [&] { ++repeated; });
    host->invoke("OnReset", 0.5f);
    // First call after 0.1 s, then one every 0.2 s, which at 60 fps means frames 6, 18 and 30.
    host->invokeRepeating("Tick", 0.1f, 0.2f);
    EXPECT_TRUE(host->isInvoking("OnReset"));
    frames(29);
    EXPECT_EQ(once, 0);
    frames(1);  // t = 0.5
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(host->isInvoking("OnReset"));
    EXPECT_EQ(repeated, 3);  // 0.1, 0.3, 0.5
    host->cancelInvoke("Tick");
    // Left running, the repeat would have fired twice more here, at 0.7 and 0.9.
    frames(30);
    EXPECT_EQ(repeated, 3);
}

TEST_F(ScheduleTest, DelayedCallOfDestroyedOwnerNeverFires) {
    int fired = 0;
    host->after(0.1f, [&] { ++fired; });
    world.destroy(host->gameObject());
    frames(20);
    EXPECT_EQ(fired, 0);
}

TEST_F(ScheduleTest, TimeScaleSlowsScaledWaitsOnly) {
    world.time.timeScale = 0.5f;
    int scaled = 0, real = 0;
    auto s = [](int* n) -> Routine {
        co_await Wait{0.5f};
        ++*n;
    };
    auto r = [](int* n) -> Routine {
        co_await WaitRealtime{0.5f};
        ++*n;
    };
    host->startRoutine(s(&scaled));
    host->startRoutine(r(&real));
    // Frame 31 is about 0.517 s of real time but only 0.258 s of scaled time. The scaled wait
    // needs 60 frames to gather 0.5 s, and the next call takes the total to 61.
    frames(31);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(scaled, 0);
    frames(30);
    EXPECT_EQ(scaled, 1);
}

}  // namespace

namespace {

// Work handed to a component that is already gone (by a neighbour's onDestroy, in the same
// teardown) must never run: its memory is freed when the frame ends.
TEST(ScheduleAfterDestroy, WorkGivenToADestroyedComponentNeverRuns) {
    struct Victim : Component {
        int runs = 0;
        Victim() { onMessage("Beat", [this] { ++runs; }); }
    };
    struct Mourner : Component {
        Victim* victim = nullptr;
        // Points at a counter in the test's own scope, so it can still be read after both
        // components are gone.
        int* ran = nullptr;
        void onDestroy() override {
            auto touch = [](Victim* v, int* r) -> Routine {
                co_await NextFrame{};
                ++v->runs;
                ++*r;
            };
            victim->startRoutine(touch(victim, ran));
            // Copies the two pointers instead of capturing this, so the callback does not depend
            // on the Mourner, which is being destroyed as well.
            victim->after(0, [v = victim, r = ran] {
                ++v->runs;
                ++*r;
            });
            victim->invokeRepeating("Beat", 0, 0.01f);
        }
    };
    World world;
    int ran = 0;
    GameObject* o = world.createObject("O");
    auto* v = o->addComponent<Victim>();  // destroyed first: components go in order
    auto* m = o->addComponent<Mourner>();
    // Both pointers must be set before destroy, since onDestroy uses them.
    m->victim = v;
    m->ran = &ran;
    world.destroy(o);
    for (int i = 0; i < 5; ++i) world.frame(1.0f / 60.0f);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(world.scheduler().routineCount(), 0);
}

TEST(ScheduleAfterDestroy, RoutineThatDeactivatesItsObjectInItsFirstRunEnds) {
    World world;
    Host* host = world.createObject("H")->addComponent<Host>();
    int after = 0;
    auto r = [](Host* h, int* a) -> Routine {
        // Runs inside startRoutine, before the caller has the id. The routine must not come back
        // from the wait that follows, and the id returned must not count as running.
        h->gameObject()->setActive(false);
        co_await NextFrame{};
        ++*a;
    };
    RoutineId id = host->startRoutine(r(host, &after));
    for (int i = 0; i < 3; ++i) world.frame(1.0f / 60.0f);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(world.scheduler().isRunning(id));
    EXPECT_EQ(world.scheduler().routineCount(), 0);
}

}  // namespace

namespace {

TEST(ScheduleFromUpdate, ARoutineStartedInUpdateResumesOnTheNextFrame) {
    struct Starter : Component {
        std::vector<long long> resumedOn;
        bool started = false;
        static Routine mark(Starter* s) {
            co_await NextFrame{};
            s->resumedOn.push_back(s->time().frameCount);
            // An already true condition costs no frame, which is why both entries show the same
            // frame.
            co_await WaitUntil{[] { return true; }};
            s->resumedOn.push_back(s->time().frameCount);
        }
        void update() override {
            // update runs on each of the four frames, so the flag keeps it to a single routine.
            if (started) return;
            started = true;
            startRoutine(mark(this));
        }
    };
    World world;
    auto* s = world.createObject("S")->addComponent<Starter>();
    for (int i = 0; i < 4; ++i) world.frame(1 / 60.0f);
    // Started on frame 1: the next frame is 2; a condition already true goes on at once.
    EXPECT_EQ(s->resumedOn, (std::vector<long long>{2, 2}));
}

}  // namespace

#pragma once
// Runs routines and delayed calls. Both belong to an owner (a component); the world
// cancels an owner's work when the owner is destroyed, and its routines when its
// object is deactivated.
#include <functional>
#include <string>
#include <vector>

#include "engine/schedule/routine.h"

namespace engine {

class Component;

using DelayedCallId = unsigned long long;

class Scheduler {
public:
    ~Scheduler();

    // Runs the routine up to its first wait; returns 0 when it ended right away.
    // `frame` is the frame number now: no wait ends in the frame it began.
    RoutineId start(Component* owner, Routine routine, double now, double realNow, long long frame);
    void stop(RoutineId id);
    void stopAll(Component* owner);
    bool isRunning(RoutineId id) const;
    int routineCount() const;

    DelayedCallId callLater(Component* owner, std::string name, std::function<void()> fn, double due,
                            float repeatEvery, bool realtime);
    void cancel(DelayedCallId id);
    // Cancels the owner's delayed calls; with a name, only those of that name.
    void cancelCalls(Component* owner, const std::string* name = nullptr);
    bool hasCall(Component* owner, const std::string& name) const;

    // Everything owned by `owner` goes.
    void forget(Component* owner);

    // Seconds until the first routine or delayed call is due: 0 when one waits a frame or
    // for a condition, infinity when none waits at all. Scaled waits count in scaled time.
    double secondsToNextDue(double now, double realNow, float timeScale) const;

    // Once a frame: resumes routines whose wait is over, then fires due calls.
    void tick(double now, double realNow, long long frame);

private:
    struct RoutineEntry {
        Component* owner;
        RoutineId id;
        Routine::Handle handle;
    };
    struct CallEntry {
        Component* owner;
        DelayedCallId id;
        std::string name;
        std::function<void()> fn;
        double due;
        float repeatEvery;  // <= 0: once
        bool realtime;
        bool cancelled = false;
    };

    // Resumes `h` (or the child it waits for) if its wait is over; true when h has ended.
    bool advance(Routine::Handle h, double now, double realNow, long long frame, bool firstRun);
    static void destroyChain(Routine::Handle h);
    void compact();
    // Stops every running routine `matches` picks.
    template <class Match>
    void stopWhere(Match matches);

    std::vector<RoutineEntry> routines_;
    std::vector<CallEntry> calls_;
    RoutineId nextRoutine_ = 1;
    DelayedCallId nextCall_ = 1;
    bool ticking_ = false;
};

}  // namespace engine

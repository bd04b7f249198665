/*
 * Keeps suspended routines and delayed calls in two vectors and moves them forward once a frame. A
 * routine runs inside start() up to its first unfinished wait and is stored only if it is still
 * alive; from then on tick() hands it to advance(), which also drives nested children. Stopping a
 * routine during a tick and cancelling a call only mark the entry, and compact() erases it later,
 * so indexes stay valid while callbacks run. Due times are compared with the clocks the caller
 * passes in, so start(), callLater() and tick() must be given the same two clocks.
 */
#include "engine/schedule/scheduler.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {
// Float frame times add up with rounding; a wait of 0.1 s must end on frame 6 at 60 fps.
constexpr double kTimeSlack = 1e-6;
}  // namespace

Scheduler::~Scheduler() {
    for (auto& r : routines_)
        if (r.handle) destroyChain(r.handle);
}

// The promise holds its child as a bare handle, so destroying only `h` would leak the nested
// frames. Copies of the handle dangle afterwards, so a caller that keeps one must clear it.
void Scheduler::destroyChain(Routine::Handle h) {
    if (!h) return;
    if (h.promise().child) destroyChain(h.promise().child);
    h.destroy();
}

bool Scheduler::advance(Routine::Handle h, double now, double realNow, long long frame, bool firstRun) {
    auto& p = h.promise();
    bool ready = firstRun;
    // A routine that began waiting during this frame (started from update, say) waits at
    // least until the next one.
    if (!ready && p.suspendedFrame == frame && p.wait != Routine::WaitKind::Child) return false;
    if (!ready) {
        switch (p.wait) {
            case Routine::WaitKind::None: ready = true; break;
            case Routine::WaitKind::Frame: ready = true; break;
            case Routine::WaitKind::Scaled: ready = now + kTimeSlack >= p.resumeAt; break;
            case Routine::WaitKind::Realtime: ready = realNow + kTimeSlack >= p.resumeAt; break;
            case Routine::WaitKind::Until: ready = p.condition(); break;
            case Routine::WaitKind::While: ready = !p.condition(); break;
            case Routine::WaitKind::Child: {
                Routine::Handle c = p.child;
                bool childFirst = !c.promise().started;
                if (!advance(c, now, realNow, frame, childFirst)) return false;
                // The finished child is freed and its handle cleared before the parent resumes,
                // because the parent may wait for another child and destroyChain() must not follow
                // a stale handle.
                destroyChain(c);
                p.child = {};
                ready = true;
                break;
            }
        }
    }
    if (!ready) return false;
    // Goes round again when the new wait is already over, so a condition that holds at once or a
    // child that ends at once costs no frame.
    for (;;) {
        p.started = true;
        p.wait = Routine::WaitKind::None;
        p.condition = nullptr;
        h.resume();
        if (h.done()) return true;
        p.suspendedFrame = frame;
        // Arm relative waits from the moment the routine suspended.
        if (p.wait == Routine::WaitKind::Scaled) p.resumeAt += now;
        // resumeAt is a duration until here and a clock time afterwards: 0.5 armed at realNow 10
        // becomes 10.5.
        if (p.wait == Routine::WaitKind::Realtime) p.resumeAt += realNow;
        if (p.wait == Routine::WaitKind::Until && p.condition()) continue;
        if (p.wait == Routine::WaitKind::While && !p.condition()) continue;
        if (p.wait == Routine::WaitKind::Child) {
            Routine::Handle c = p.child;
            if (!advance(c, now, realNow, frame, true)) return false;
            destroyChain(c);
            p.child = {};
            continue;
        }
        return false;
    }
}

RoutineId Scheduler::start(Component* owner, Routine routine, double now, double realNow, long long frame) {
    Routine::Handle h = routine.release();
    if (!h) return 0;
    if (advance(h, now, realNow, frame, true)) {
        destroyChain(h);
        return 0;
    }
    RoutineId id = nextRoutine_++;
    // Stored only after the first run, so stop() and isRunning() cannot find the routine during
    // that run.
    routines_.push_back({owner, id, h});
    return id;
}

template <class Match>
void Scheduler::stopWhere(Match matches) {
    for (auto& r : routines_)
        if (matches(r) && r.handle) {
            // A routine may stop itself while it runs; its frame is freed at compaction.
            if (ticking_) {
                // Id 0 makes tick() skip the entry and compact() free it; the null owner keeps
                // later stopAll() calls for that owner from matching it.
                r.owner = nullptr;
                r.id = 0;
            } else {
                destroyChain(r.handle);
                r.handle = {};
            }
        }
    if (!ticking_) compact();
}

void Scheduler::stop(RoutineId id) {
    stopWhere([id](const RoutineEntry& r) { return r.id == id; });
}

void Scheduler::stopAll(Component* owner) {
    stopWhere([owner](const RoutineEntry& r) { return r.owner == owner; });
}

bool Scheduler::isRunning(RoutineId id) const {
    // Entries stopped during a tick carry id 0 until compaction, so 0 must not be looked up.
    if (id == 0) return false;
    for (const auto& r : routines_)
        if (r.id == id && r.handle && !r.handle.done()) return true;
    return false;
}

namespace {

// Real seconds until `h` (or the routine it waits for) may resume.
double untilDue(Routine::Handle h, double now, double realNow, float timeScale) {
    const auto& p = h.promise();
    switch (p.wait) {
        case Routine::WaitKind::Scaled:
            if (timeScale <= 0) return std::numeric_limits<double>::infinity();
            return std::max(0.0, (p.resumeAt - now) / timeScale);
        case Routine::WaitKind::Realtime: return std::max(0.0, p.resumeAt - realNow);
        case Routine::WaitKind::Child: return p.child ? untilDue(p.child, now, realNow, timeScale) : 0.0;
        default: return 0.0;
    }
}

}  // namespace

double Scheduler::secondsToNextDue(double now, double realNow, float timeScale) const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& r : routines_)
        if (r.id != 0 && r.handle && !r.handle.done())
            soonest = std::min(soonest, untilDue(r.handle, now, realNow, timeScale));
    for (const auto& c : calls_) {
        if (c.cancelled) continue;
        double left = c.realtime ? c.due - realNow
                                 : (timeScale > 0 ? (c.due - now) / timeScale : std::numeric_limits<double>::infinity());
        soonest = std::min(soonest, std::max(0.0, left));
    }
    return soonest;
}

int Scheduler::routineCount() const {
    int n = 0;
    for (const auto& r : routines_)
        if (r.id != 0 && r.handle) ++n;
    return n;
}

DelayedCallId Scheduler::callLater(Component* owner, std::string name, std::function<void()> fn, double due,
                                   float repeatEvery, bool realtime) {
    DelayedCallId id = nextCall_++;
    calls_.push_back({owner, id, std::move(name), std::move(fn), due, repeatEvery, realtime});
    return id;
}

// The entry stays until compact() runs, but tick() checks the mark first, so a call cancelled by
// an earlier one in the same tick does not fire.
void Scheduler::cancel(DelayedCallId id) {
    for (auto& c : calls_)
        if (c.id == id) c.cancelled = true;
}

void Scheduler::cancelCalls(Component* owner, const std::string* name) {
    for (auto& c : calls_)
        if (c.owner == owner && (!name || c.name == *name)) c.cancelled = true;
}

// A one-shot call is already marked when its function runs, so from inside it this no longer
// counts that call; a repeating one still counts.
bool Scheduler::hasCall(Component* owner, const std::string& name) const {
    for (const auto& c : calls_)
        if (c.owner == owner && !c.cancelled && c.name == name) return true;
    return false;
}

void Scheduler::forget(Component* owner) {
    stopAll(owner);
    cancelCalls(owner);
}

void Scheduler::tick(double now, double realNow, long long frame) {
    ticking_ = true;
    // Entries added while ticking wait for the next frame.
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        // The handle is copied because resuming may start routines and reallocate the vector; the
        // entry is reached by index again afterwards.
        Routine::Handle h = routines_[i].handle;
        if (!h || routines_[i].id == 0) continue;
        if (advance(h, now, realNow, frame, false)) routines_[i].id = 0;
    }
    size_t m = calls_.size();
    for (size_t i = 0; i < m; ++i) {
        // Copy what is needed: the call may add calls and grow the vector.
        if (calls_[i].cancelled) continue;
        double t = calls_[i].realtime ? realNow : now;
        if (t + kTimeSlack < calls_[i].due) continue;
        std::function<void()> fn = calls_[i].fn;
        // Stepping from the old due time keeps the rhythm free of drift. After a long frame the
        // missed beats are dropped: due 1.0, repeat 0.5 and t 3.2 give 1.5, still past, so the
        // next is 3.7.
        if (calls_[i].repeatEvery > 0) {
            calls_[i].due += calls_[i].repeatEvery;
            if (calls_[i].due + kTimeSlack <= t) calls_[i].due = t + calls_[i].repeatEvery;
        } else {
            calls_[i].cancelled = true;
        }
        if (fn) fn();
    }
    ticking_ = false;
    compact();
}

// Shifts entries, so it must not run while tick() is walking the vectors by index.
void Scheduler::compact() {
    for (auto& r : routines_)
        if (r.id == 0 && r.handle) {
            destroyChain(r.handle);
            r.handle = {};
        }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const RoutineEntry& r) { return !r.handle; }),
                    routines_.end());
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const CallEntry& c) { return c.cancelled; }),
                 calls_.end());
}

}  // namespace engine

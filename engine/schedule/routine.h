#pragma once
// Resumable routines: a component starts one with startRoutine(); it runs at once up
// to its first co_await and is then resumed by the scheduler once a frame, after the
// per-frame calls, when its wait is over.
//
//   engine::Routine Flash() {
//       lamp->setActive(true);
//       co_await engine::Wait{0.5f};      // scaled seconds
//       co_await engine::NextFrame{};
//       co_await engine::WaitUntil{[&] { return done; }};
//       co_await Child();                 // runs Child to its end first
//   }
#include <functional>
#include <memory>

#include "engine/schedule/coroutine.h"

namespace engine {

struct Wait {
    float seconds = 0;
};
struct WaitRealtime {
    float seconds = 0;
};
struct NextFrame {};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type;
    using Handle = co::coroutine_handle<promise_type>;

    enum class WaitKind { None, Frame, Scaled, Realtime, Until, While, Child };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double resumeAt = 0;
        std::function<bool()> condition;
        Handle child;  // a nested routine this one waits for (owned by this frame)
        bool started = false;
        long long suspendedFrame = -1;  // a wait never ends in the frame it began

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        co::suspend_always initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        co::suspend_always await_transform(Wait w);
        co::suspend_always await_transform(WaitRealtime w);
        co::suspend_always await_transform(NextFrame);
        co::suspend_always await_transform(WaitUntil w);
        co::suspend_always await_transform(WaitWhile w);
        co::suspend_always await_transform(Routine child);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Identifies a started routine; 0 is "none".
using RoutineId = unsigned long long;

}  // namespace engine

/*
 * Records in a routine's promise what it waits for, and destroys the coroutine frames that Routine
 * objects own. Each co_await goes through the matching await_transform, which stores the kind of
 * wait with its time, condition or child and then suspends, leaving the scheduler to resume it.
 */
#include "engine/schedule/routine.h"

#include <cstdio>
#include <exception>

namespace engine {

void Routine::promise_type::unhandled_exception() {
    std::fputs("error: exception escaped a routine\n", stderr);
    std::terminate();
}

co::suspend_always Routine::promise_type::await_transform(Wait w) {
    wait = WaitKind::Scaled;
    resumeAt = w.seconds;  // relative until the scheduler arms it
    return {};
}
co::suspend_always Routine::promise_type::await_transform(WaitRealtime w) {
    wait = WaitKind::Realtime;
    resumeAt = w.seconds;
    return {};
}
co::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = WaitKind::Frame;
    return {};
}
co::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = WaitKind::Until;
    condition = std::move(w.condition);
    return {};
}
co::suspend_always Routine::promise_type::await_transform(WaitWhile w) {
    wait = WaitKind::While;
    condition = std::move(w.condition);
    return {};
}
co::suspend_always Routine::promise_type::await_transform(Routine c) {
    wait = WaitKind::Child;
    // release() empties c, so its destructor does not destroy the frame that child now refers to.
    child = c.release();
    return {};
}

Routine& Routine::operator=(Routine&& o) noexcept {
    // Without this test a self-move would destroy the frame it is meant to keep.
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

}  // namespace engine

/*
 * Runs the delayed task as a coroutine on its owner; with a null owner the task is dropped.
 */
#include "games/knife-throw/timer.h"

#include "engine/core/component.h"

namespace Knife {

namespace {
// Both parameters are taken by value so that they live on in the coroutine during the wait.
engine::Routine waitThenRun(float delay, std::function<void()> task) {
    co_await engine::Wait{delay};
    if (task) task();
}
}  // namespace

void Timer::Schedule(engine::Component* owner, float delay, std::function<void()> task) {
    if (owner) owner->startRoutine(waitThenRun(delay, std::move(task)));
}

}  // namespace Knife

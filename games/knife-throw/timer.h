#pragma once
// Runs a task once, a delay after now, as a routine of its owner (it goes with the owner).
#include <functional>

namespace engine {
class Component;
}

namespace Knife {

struct Timer {
    static void Schedule(engine::Component* owner, float delay, std::function<void()> task);
};

}  // namespace Knife

#include "engine/platform/null/orientation.h"

#include <utility>

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace engine {

Orientation sceneOrientation(const World& world, const Scene& scene) {
    const SceneInfo* info = world.sceneInfo(scene.buildIndex());
    return info ? info->orientation : Orientation::Portrait;
}

void swapScreen(World& world) {
    std::swap(world.screen.width, world.screen.height);
    world.system<Input>().setWindowSize(world.screen.width, world.screen.height);
}

void OrientationSystem::sceneLoaded(Scene& scene) {
    Orientation o = sceneOrientation(world_, scene);
    const Screen& s = world_.screen;
    if (o == Orientation::Landscape && !turned_ && s.height > s.width) {
        if (swap_ && swap_()) turned_ = true;
    } else if (o == Orientation::Portrait && turned_) {
        if (swap_ && swap_()) turned_ = false;
    }
}

}  // namespace engine

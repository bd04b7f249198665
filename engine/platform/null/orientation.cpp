/*
 * Finds the orientation a scene asks for and turns the screen to suit as scenes load. turned_
 * records a turn that succeeded, so a portrait scene undoes just that and leaves a screen that
 * began wide alone.
 */
#include "engine/platform/null/orientation.h"

#include <cstdlib>
#include <utility>

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace engine {

Orientation sceneOrientation(const World& world, const Scene& scene) {
    const SceneInfo* info = world.sceneInfo(scene.buildIndex());
    return info ? info->orientation : Orientation::Portrait;
}

const SceneInfo* firstScene(const World& world, const std::string& scene) {
    char* end = nullptr;
    long n = std::strtol(scene.c_str(), &end, 10);
    // Text counts as a build number only if strtol used it whole: "3" is a number, "3rd" a name.
    // Empty text also ends at '\0', hence the separate test.
    return (!scene.empty() && *end == '\0') ? world.sceneInfo(static_cast<int>(n)) : world.sceneInfo(scene);
}

void swapScreen(World& world) {
    std::swap(world.screen.width, world.screen.height);
    world.system<Input>().setWindowSize(world.screen.width, world.screen.height);
}

void OrientationSystem::sceneLoading(const SceneInfo& info) {
    Orientation o = info.orientation;
    const Screen& s = world_.screen;
    if (o == Orientation::Landscape && !turned_ && s.height > s.width) {
        if (swap_ && swap_()) turned_ = true;
    } else if (o == Orientation::Portrait && turned_) {
        if (swap_ && swap_()) turned_ = false;
    }
}

}  // namespace engine

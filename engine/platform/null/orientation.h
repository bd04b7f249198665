#pragma once
// Turns the screen for scenes that ask for landscape: loading one while the
// screen is taller than wide turns it a quarter (width and height trade places), and the
// next portrait scene turns it back. Both platforms install it; the window platform
// turns its window through the callback, the headless one swaps World::screen.
#include <functional>
#include <string>

#include "engine/core/scene.h"
#include "engine/core/system.h"

namespace engine {

class World;

// The orientation a loaded scene asks for (portrait for scenes outside the table).
Orientation sceneOrientation(const World& world, const Scene& scene);
// The scene a run starts with: `scene` is a build number or a name.
const SceneInfo* firstScene(const World& world, const std::string& scene);
// Swaps World::screen's width and height, and the input's window size with it.
void swapScreen(World& world);

class OrientationSystem : public System {
public:
    // Turns the screen; false when it cannot (a full screen), which leaves the state as is.
    using Swap = std::function<bool()>;
    OrientationSystem(World& world, Swap swap) : world_(world), swap_(std::move(swap)) {}
    // Before the scene is built, so its objects see the turned size.
    void sceneLoading(const SceneInfo& info) override;
    // For a platform that opened its window already turned for the first scene.
    void setTurned(bool turned) { turned_ = turned; }
    bool turned() const { return turned_; }

private:
    World& world_;
    Swap swap_;
    bool turned_ = false;
};

}  // namespace engine

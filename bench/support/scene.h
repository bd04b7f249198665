#pragma once
// A scene loaded for a benchmark: a world with its input, the scene loaded and one frame
// run, so the timed loop starts on a woken scene.
#include <filesystem>
#include <string>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/services/data_dir.h"

namespace bench {

inline constexpr float kFrame = 1 / 60.0f;

struct Scene {
    engine::World world;
    // `dataDir` names a folder under the temporary directory for the scene's saves (a game
    // that loads or writes one); empty leaves the data directory as it is.
    explicit Scene(const engine::SceneInfo& entry, const std::string& dataDir = "") {
        if (!dataDir.empty()) {
            const auto dir = std::filesystem::temp_directory_path() / dataDir;
            std::filesystem::create_directories(dir);
            engine::setDataDirectory(dir.string());
        }
        world.system<engine::Input>();
        world.addScene(entry);
        world.loadSceneNow(entry.buildIndex);
        world.frame(kFrame);
    }
    engine::Input& input() { return world.system<engine::Input>(); }
    // Window pixels, top-left origin; finger 0.
    void down(float x, float y) { input().pointerDown(0, x, y); }
    void move(float x, float y) { input().pointerMove(0, x, y); }
    void up(float x, float y) { input().pointerUp(0, x, y); }
    // Where the main camera shows the world point `p`, in the same window pixels.
    engine::Vec2 windowPoint(engine::Vec3 p) {
        const engine::Vec3 s = engine::Camera::main(world)->worldToScreenPoint(p);
        return {s.x, static_cast<float>(world.screen.height) - s.y};
    }
};

}  // namespace bench

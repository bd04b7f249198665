// Frames per second of every scene in a window while it draws every frame (as a scene
// in constant motion does), with the automatic multisampling. Run it under xvfb-run.
//   scene_fps [--size WxH] [--scene N] [--seconds S] [--instancing off]
// Prints one line per scene: its frame rate over the measured seconds, the slowest
// frame, the samples per pixel the window settled on, and the last frame's draw calls.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/scene_table.h"
#include "engine/platform/sdl/gl_renderer.h"
#include "engine/platform/sdl/sdl_platform.h"
#include "engine/render/render_system.h"
#include "engine/runtime/runner.h"

namespace {

double seconds() { return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency(); }

}  // namespace

int main(int argc, char** argv) {
    int width = 540, height = 960;
    double measure = 3.0;
    std::string only;
    bool instancing = true;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i], v = argv[i + 1];
        if (a == "--size" && std::sscanf(v.c_str(), "%dx%d", &width, &height) != 2) return 2;
        if (a == "--scene") only = v;
        if (a == "--seconds") measure = std::atof(v.c_str());
        if (a == "--instancing") instancing = v != "off";
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::printf("%-16s %8s %10s %8s %6s\n", "scene", "fps", "worst ms", "samples", "draws");
    for (const engine::SceneInfo& info : app::sceneTable()) {
        if (!only.empty() && only != std::to_string(info.buildIndex)) continue;
        if (info.buildIndex == 900) continue;  // the render fixture is not a scene a player sees
        engine::RunOptions o;
        o.scene = std::to_string(info.buildIndex);
        o.width = width;
        o.height = height;
        o.sizeGiven = true;
        o.seed = 1;
        o.seedGiven = true;
        o.dataDir = "/tmp/calmbox-scene-fps";
        engine::Runner runner(o, engine::makeSdlPlatform());
        std::string error;
        if (runner.boot(app::setUpWorld, error) != engine::Runner::Boot::Ok) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        auto& rs = runner.world().system<engine::RenderSystem>();
        rs.setDrawOnlyChanges(false);
        rs.settings.instancing = instancing;
        // Past the first frames and long enough for the multisampling to settle.
        double settle = seconds() + 4.0;
        while (seconds() < settle) runner.frame();
        uint64_t drawnBefore = rs.framesDrawn();
        double start = seconds(), last = start, worst = 0;
        while (seconds() - start < measure) {
            runner.frame();
            double t = seconds();
            worst = std::max(worst, t - last);
            last = t;
        }
        double fps = static_cast<double>(rs.framesDrawn() - drawnBefore) / (last - start);
        auto* gl = dynamic_cast<engine::GlRenderer*>(rs.backend());
        std::printf("%-16s %8.1f %10.1f %8d %6d\n", info.name.c_str(), fps, worst * 1000.0, gl ? gl->samplesInUse() : 0,
                    gl ? gl->drawCalls() : 0);
        std::fflush(stdout);
        runner.finish();
    }
    return 0;
}

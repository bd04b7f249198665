// Frame times around a scene's reload (the knife game's restart), in a window or headless:
//   restart_frames [--scene N] [--size WxH] [--restarts N] [--headless]
// Settles 3 s, times 2 s of steady frames, then reloads the scene N times, timing the 90
// frames after each load. Prints the steady median and worst, and per restart the load
// frame and the worst of the frames after it, in ms. Run a window under xvfb-run.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/scene_table.h"
#include "engine/core/world.h"
#include "engine/platform/sdl/sdl_platform.h"
#include "engine/runtime/runner.h"

namespace {

double seconds() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

double timedFrame(engine::Runner& runner) {
    double t = seconds();
    runner.frame();
    return (seconds() - t) * 1000.0;
}

}  // namespace

int main(int argc, char** argv) {
    engine::RunOptions o;
    o.scene = "100";
    o.width = 540;
    o.height = 960;
    int restarts = 5;
    bool headless = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i], v = i + 1 < argc ? argv[i + 1] : "";
        if (a == "--headless") {
            headless = true;
            continue;
        }
        ++i;
        if (a == "--scene") o.scene = v;
        if (a == "--restarts") restarts = std::atoi(v.c_str());
        if (a == "--size" && std::sscanf(v.c_str(), "%dx%d", &o.width, &o.height) != 2) return 2;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    o.sizeGiven = true;
    o.seed = 1;
    o.seedGiven = true;
    o.headless = headless;
    o.dataDir = "/tmp/calmbox-restart-frames";
    engine::Runner runner(o, headless ? engine::makeNullPlatform() : engine::makeSdlPlatform());
    std::string error;
    if (runner.boot(app::setUpWorld, error) != engine::Runner::Boot::Ok) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    double settle = seconds() + 3.0;
    while (seconds() < settle) runner.frame();
    std::vector<double> steady;
    for (double end = seconds() + 2.0; seconds() < end;) steady.push_back(timedFrame(runner));
    std::sort(steady.begin(), steady.end());
    std::printf("steady: median %.2f ms, worst %.2f ms over %zu frames\n", steady[steady.size() / 2], steady.back(),
                steady.size());
    engine::World& world = runner.world();
    for (int r = 0; r < restarts; ++r) {
        std::string name = world.activeScene() ? world.activeScene()->name() : "";
        world.loadScene(name);
        double load = timedFrame(runner);  // the frame at whose end the load happens
        double first = timedFrame(runner), worst = 0;
        for (int f = 0; f < 90; ++f) worst = std::max(worst, timedFrame(runner));
        std::printf("restart %d: load frame %.2f ms, first frame %.2f ms, worst of the next 90 %.2f ms\n", r + 1, load,
                    first, worst);
    }
    runner.finish();
    return 0;
}

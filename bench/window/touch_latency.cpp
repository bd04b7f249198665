// Touch-to-sound latency in a real window: taps are pushed onto the event queue from a
// second thread while the app runs its frames, and each tap's latency is the time from
// its push to the first non-zero sample handed to the sound device's callback. Run it
// under xvfb-run with SDL_AUDIODRIVER=dummy (the dummy device keeps real time).
//   touch_latency [--scene N] [--at X,Y] [--taps N] [--size WxH]
// Prints every latency in milliseconds, then the median and the worst.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>

#include "app/scene_table.h"
#include "engine/audio/audio_system.h"
#include "engine/platform/sdl/sdl_platform.h"
#include "engine/runtime/runner.h"

namespace {

double seconds() { return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency(); }

void pushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    e.button.timestamp = SDL_GetTicks();
    SDL_PushEvent(&e);
}

}  // namespace

int main(int argc, char** argv) {
    engine::RunOptions o;
    o.scene = "1";
    o.dataDir = "/tmp/calmbox-latency";
    int x = 270, y = 815, taps = 100;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i], v = argv[i + 1];
        if (a == "--scene") o.scene = v;
        if (a == "--taps") taps = std::atoi(v.c_str());
        if (a == "--at" && std::sscanf(v.c_str(), "%d,%d", &x, &y) != 2) return 2;
        if (a == "--size" && std::sscanf(v.c_str(), "%dx%d", &o.width, &o.height) == 2) o.sizeGiven = true;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    engine::Runner runner(o, engine::makeSdlPlatform());
    std::atomic<double> lastSound{0}, tapAt{0}, heardAt{0};
    std::atomic<bool> armed{false}, done{false};
    std::string error;
    auto setup = [&](engine::World& w) {
        app::setUpWorld(w);
        w.system<engine::AudioSystem>().setDeviceListener([&](const float* s, int frames) {
            for (int i = 0; i < frames * 2; ++i)
                if (s[i] != 0.0f) {
                    double t = seconds();
                    lastSound = t;
                    if (armed.exchange(false)) heardAt = t;
                    return;
                }
        });
    };
    if (runner.boot(setup, error) != engine::Runner::Boot::Ok) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    for (int i = 0; i < 120; ++i) runner.frame();

    std::vector<double> latencies;
    std::thread injector([&] {
        for (int i = 0; i < taps; ++i) {
            // Start from silence, so the first loud sample is this tap's.
            while (seconds() - lastSound < 0.25) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            std::this_thread::sleep_for(std::chrono::milliseconds(20 + (i * 37) % 50));
            heardAt = 0;
            armed = true;
            tapAt = seconds();
            pushMouse(SDL_MOUSEBUTTONDOWN, x, y);
            double deadline = tapAt + 1.0;
            while (heardAt == 0 && seconds() < deadline) std::this_thread::yield();
            armed = false;
            if (heardAt > 0) latencies.push_back((heardAt - tapAt) * 1000.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            pushMouse(SDL_MOUSEBUTTONUP, x, y);
        }
        done = true;
    });
    while (!done) runner.frame();
    injector.join();
    runner.finish();

    for (double l : latencies) std::printf("%.2f ", l);
    std::printf("\n");
    if (latencies.empty()) {
        std::printf("no tap was heard\n");
        return 1;
    }
    std::vector<double> sorted = latencies;
    std::sort(sorted.begin(), sorted.end());
    std::printf("taps heard: %zu of %d, median %.2f ms, worst %.2f ms\n", sorted.size(), taps,
                sorted[sorted.size() / 2], sorted.back());
    return 0;
}

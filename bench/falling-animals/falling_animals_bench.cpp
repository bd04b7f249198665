#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/dump.h"
#include "engine/core/world.h"
#include "engine/services/save_record.h"
#include "engine/input/input.h"
#include "games/falling-animals/boxes.h"
#include "games/falling-animals/GameManager.h"
#include "games/falling-animals/scene.h"
#include "bench/support/scene.h"

using namespace engine;

namespace {

// The play scene with seven animals in the air (one of each kind, held in place so the
// run never ends) and a finger tapping the empty sky every other frame (a ray each tap).
struct Flight : bench::Scene {
    int frame = 0;

    Flight() : Scene(Game_1::playEntry(), "calmbox_falling_animals_bench") {
        Game_1::BoxSpawner::Instance()->setEnabled(false);
        Game_1::BoxSpawner::Instance()->forceY = 0;
        for (int k = 0; k < Game_1::kKinds; ++k)
            Game_1::ObjectPooling::Instance()->take(k, {-2.4f + 0.8f * static_cast<float>(k), 3.0f + 0.7f * static_cast<float>(k), 0});
        world.frame(1 / 60.0f);
    }
    void step() {
        auto& input = world.system<Input>();
        if (frame++ % 2 == 0) input.pointerDown(0, 20, 500);
        else input.pointerUp(0, 20, 500);
        world.frame(1 / 60.0f);
    }
};

void BM_FallingAnimalsFrameSevenInFlight(benchmark::State& state) {
    Flight scene;
    for (auto _ : state) scene.step();
}
BENCHMARK(BM_FallingAnimalsFrameSevenInFlight)->Unit(benchmark::kMicrosecond);

// The menu with a finger circling over its animals (hit tests on the page each frame).
void BM_FallingAnimalsMenuFrameDragging(benchmark::State& state) {
    bench::Scene s(Game_1::entry(), "calmbox_falling_animals_bench");
    World& world = s.world;
    Input& input = s.input();
    input.pointerDown(0, 270, 380);
    float a = 0;
    for (auto _ : state) {
        a += 0.1f;
        input.pointerMove(0, 270 + 120 * std::cos(a), 380 + 120 * std::sin(a));
        world.frame(1 / 60.0f);
    }
}
BENCHMARK(BM_FallingAnimalsMenuFrameDragging)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// One game in a fresh data directory, as a player's first of a launch: three allowed
// animals tapped (the first sets a new best, which is saved), then the forbidden one (the
// game ends). The counters are the longest frame of the ten around the first new best and
// of the sixty from the ending tap, the worst over the iterations.
void BM_FallingAnimalsLongestFrameAroundANewBestAndTheEnd(benchmark::State& state) {
    double aroundBest = 0, aroundEnd = 0;
    int run = 0;
    for (auto _ : state) {
        const std::string dir = "calmbox_falling_animals_frames_" + std::to_string(run++);
        std::filesystem::remove_all(std::filesystem::temp_directory_path() / dir);
        bench::Scene s(Game_1::playEntry(), dir);
        Game_1::BoxSpawner::Instance()->setEnabled(false);
        auto timedFrame = [&](double& longest) {
            auto t = Clock::now();
            s.world.frame(1 / 60.0f);
            longest = std::max(longest, msSince(t));
        };
        auto tapBlock = [&](int kind, double& longest) {
            engine::GameObject* b = Game_1::ObjectPooling::Instance()->take(kind, {0, 5, 0});
            timedFrame(longest);
            std::optional<Vec2> at = screenPointOf(*b);
            if (!at) return;
            s.down(at->x, at->y);
            timedFrame(longest);
            s.up(at->x, at->y);
            for (int i = 0; i < 4; ++i) timedFrame(longest);
        };
        auto kindOf = [](const std::string& tag) {
            for (int k = 0; k < Game_1::kKinds; ++k)
                if (tag == Game_1::kKindTable[static_cast<size_t>(k)].tag) return k;
            return 0;
        };
        const int forbidden = kindOf(Game_1::GameManager::singleton->currentBox);
        const int allowed = (forbidden + 1) % Game_1::kKinds;
        tapBlock(allowed, aroundBest);
        double unused = 0;
        tapBlock(allowed, unused);
        tapBlock(allowed, unused);
        tapBlock(forbidden, aroundEnd);
        for (int i = 0; i < 54; ++i) timedFrame(aroundEnd);
    }
    state.counters["bestFrameMs"] = aroundBest;
    state.counters["endFrameMs"] = aroundEnd;
    engine::saves::flush();
}
BENCHMARK(BM_FallingAnimalsLongestFrameAroundANewBestAndTheEnd)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/services/save_record.h"
#include "games/animal-pipes/GameManager.h"
#include "games/animal-pipes/play.h"
#include "games/animal-pipes/scene.h"
#include "bench/support/scene.h"

using namespace engine;

namespace {

// The play scene with animals in flight: a launch every 12 frames (their fall into a
// wrong pipe is ignored, so the run never ends) and a tap on alternate halves every 15
// frames (all eight pipes slide).
struct Flight : bench::Scene {
    int frame = 0;

    Flight() : Scene(Game_2::playEntry(), "calmbox_animal_pipes_bench") {
        Game_2::SpawnerController::Instance()->setEnabled(false);
    }
    void step() {
        auto& input = world.system<Input>();
        const int f = frame++;
        if (f % 12 == 0) Game_2::SpawnerController::Instance()->launch();
        if (f % 15 == 0) input.pointerDown(0, (f / 15) % 2 ? 100.0f : 440.0f, 500);
        if (f % 15 == 1) input.pointerUp(0, 100, 500);
        // Keep playing past a wrong pipe.
        Game_2::GameManager::instance->isGameOver = false;
        world.frame(1 / 60.0f);
    }
};

void BM_AnimalPipesFrameInFlight(benchmark::State& state) {
    Flight scene;
    for (int i = 0; i < 120; ++i) scene.step();
    for (auto _ : state) scene.step();
}
BENCHMARK(BM_AnimalPipesFrameInFlight)->Unit(benchmark::kMicrosecond);

// The menu with a finger circling over its animals and pipes (hit tests on the page).
void BM_AnimalPipesMenuFrameDragging(benchmark::State& state) {
    bench::Scene s(Game_2::entry(), "calmbox_animal_pipes_bench");
    World& world = s.world;
    Input& input = s.input();
    input.pointerDown(0, 270, 400);
    float a = 0;
    for (auto _ : state) {
        a += 0.1f;
        input.pointerMove(0, 270 + 120 * std::cos(a), 400 + 100 * std::sin(a));
        world.frame(1 / 60.0f);
    }
}
BENCHMARK(BM_AnimalPipesMenuFrameDragging)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

using Clock = std::chrono::steady_clock;

// One game in a fresh data directory, as a player's first of a launch: the score reaches
// 12 (a new best, which is saved), then the game ends (the panel, the award and its save).
// The score and the end are set as the pipes would set them. The counters are the longest
// frame of the ten from the new best and of the sixty from the end, the worst over the
// iterations.
void BM_AnimalPipesLongestFrameAroundANewBestAndTheEnd(benchmark::State& state) {
    double aroundBest = 0, aroundEnd = 0;
    int run = 0;
    for (auto _ : state) {
        const std::string dir = "calmbox_animal_pipes_frames_" + std::to_string(run++);
        std::filesystem::remove_all(std::filesystem::temp_directory_path() / dir);
        bench::Scene s(Game_2::playEntry(), dir);
        Game_2::SpawnerController::Instance()->setEnabled(false);
        auto timedFrames = [&](int frames, double& longest) {
            for (int i = 0; i < frames; ++i) {
                auto t = Clock::now();
                s.world.frame(1 / 60.0f);
                longest = std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - t).count());
            }
        };
        double unused = 0;
        timedFrames(30, unused);
        Game_2::GameManager::instance->currentScore = 12;
        timedFrames(10, aroundBest);
        Game_2::GameManager::instance->isGameOver = true;
        timedFrames(60, aroundEnd);
    }
    state.counters["bestFrameMs"] = aroundBest;
    state.counters["endFrameMs"] = aroundEnd;
    engine::saves::flush();
}
BENCHMARK(BM_AnimalPipesLongestFrameAroundANewBestAndTheEnd)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

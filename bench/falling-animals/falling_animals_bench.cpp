#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "games/falling-animals/boxes.h"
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

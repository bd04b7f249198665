#include <benchmark/benchmark.h>

#include "bench/support/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "toys/fidget-cube/FixgetCubeController.h"
#include "toys/fidget-cube/scene.h"

using namespace engine;

namespace {

// The fidget cube as shipped, a finger dragging across the background (the cube turning
// every frame), lifted and put down again every sixty frames.
void BM_FidgetCubeFrameDragging(benchmark::State& state) {
    bench::Scene scene(fidget_cube::entry());
    World& world = scene.world;
    auto& input = world.system<Input>();
    long frame = 0;
    for (auto _ : state) {
        const long f = frame % 60;
        const float x = 60.0f + static_cast<float>(f) * 7.0f, y = 860.0f - static_cast<float>(f);
        if (f == 0) input.pointerDown(0, x, y);
        else if (f == 59) input.pointerUp(0, x, y);
        else input.pointerMove(0, x, y);
        world.frame(1 / 60.0f);
        ++frame;
    }
    state.counters["turning"] = world.findObjectOfType<Game_46::FixgetCubeController>()->isRotate;
}
BENCHMARK(BM_FidgetCubeFrameDragging)->Unit(benchmark::kMicrosecond);

}  // namespace

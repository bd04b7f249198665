#include <benchmark/benchmark.h>

#include "bench/support/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "toys/hammer-nails/HammerController.h"
#include "toys/hammer-nails/scene.h"

using namespace engine;

namespace {

// The plank as shipped, tapped every tenth frame at spots across the nails' area (a swing
// and a burst of chips in flight most frames).
void BM_HammerFrameTapping(benchmark::State& state) {
    bench::Scene scene(hammer_nails::entry());
    World& world = scene.world;
    auto& input = world.system<Input>();
    long frame = 0;
    for (auto _ : state) {
        const float x = 120.0f + static_cast<float>((frame / 10) % 7) * 50.0f;
        const float y = 300.0f + static_cast<float>((frame / 10) % 5) * 80.0f;
        if (frame % 10 == 0) input.pointerDown(0, x, y);
        if (frame % 10 == 1) input.pointerUp(0, x, y);
        world.frame(1 / 60.0f);
        ++frame;
    }
    state.counters["taps"] = world.findObjectOfType<Game_42::HammerController>()->taps;
}
BENCHMARK(BM_HammerFrameTapping)->Unit(benchmark::kMicrosecond);

}  // namespace

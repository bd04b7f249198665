#include <benchmark/benchmark.h>

#include "bench/support/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "toys/snowball/SnowFall.h"
#include "toys/snowball/scene.h"

using namespace engine;

namespace {

// The snow globe as shipped: the turn, every flake moved and its mesh rewritten, and a
// tap stirring the snow every thirtieth frame.
void BM_SnowballFrameStirred(benchmark::State& state) {
    bench::Scene scene(Game_47::entry());
    World& world = scene.world;
    auto& input = world.system<Input>();
    long frame = 0;
    for (auto _ : state) {
        if (frame % 30 == 0) input.pointerDown(0, 270, 500);
        if (frame % 30 == 1) input.pointerUp(0, 270, 500);
        world.frame(1 / 60.0f);
        ++frame;
    }
    state.counters["flakes"] = static_cast<double>(world.findObjectOfType<Game_47::SnowFall>()->flakes().size());
}
BENCHMARK(BM_SnowballFrameStirred)->Unit(benchmark::kMicrosecond);

}  // namespace

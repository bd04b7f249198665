#include <benchmark/benchmark.h>

#include "bench/support/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "toys/pen-clicking/PenController.h"
#include "toys/pen-clicking/scene.h"

using namespace engine;

namespace {

// The pen as shipped, clicked by a tap every twelfth frame (a snap in flight most frames).
void BM_PenFrameClicking(benchmark::State& state) {
    bench::Scene scene(Game_36::entry());
    World& world = scene.world;
    auto& input = world.system<Input>();
    long frame = 0;
    for (auto _ : state) {
        if (frame % 12 == 0) input.pointerDown(0, 270, 600);
        if (frame % 12 == 1) input.pointerUp(0, 270, 600);
        world.frame(1 / 60.0f);
        ++frame;
    }
    state.counters["clicks"] = world.findObjectOfType<Game_36::PenController>()->number;
}
BENCHMARK(BM_PenFrameClicking)->Unit(benchmark::kMicrosecond);

}  // namespace

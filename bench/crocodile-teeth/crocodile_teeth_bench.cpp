#include <benchmark/benchmark.h>

#include "bench/support/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "toys/crocodile-teeth/CrocodileController.h"
#include "toys/crocodile-teeth/scene.h"

using namespace engine;

namespace {

// The crocodile as shipped, a tap every twelfth frame across the mouth (teeth sinking, a
// bite and a new game now and then).
void BM_CrocodileFramePressing(benchmark::State& state) {
    bench::Scene scene(crocodile_teeth::entry());
    World& world = scene.world;
    auto& input = world.system<Input>();
    long frame = 0;
    for (auto _ : state) {
        const float x = 150.0f + static_cast<float>((frame / 12) % 6) * 55.0f;
        const float y = 560.0f + static_cast<float>((frame / 12) % 4) * 40.0f;
        if (frame % 12 == 0) input.pointerDown(0, x, y);
        if (frame % 12 == 1) input.pointerUp(0, x, y);
        world.frame(1 / 60.0f);
        ++frame;
    }
    state.counters["bites"] = world.findObjectOfType<Game_50::CrocodileController>()->bites;
}
BENCHMARK(BM_CrocodileFramePressing)->Unit(benchmark::kMicrosecond);

}  // namespace

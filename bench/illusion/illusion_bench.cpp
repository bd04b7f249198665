/*
 * Times frames of the gallery scene while its picture keeps changing, with the scene built before
 * the loop.
 */
#include <benchmark/benchmark.h>

#include "bench/support/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "toys/illusion/AoAnhController.h"
#include "toys/illusion/scene.h"

using namespace engine;

namespace {

// The gallery as shipped, stepped to the next picture every tenth frame.
void BM_IllusionFrameStepping(benchmark::State& state) {
    bench::Scene scene(Game_43::entry());
    World& world = scene.world;
    auto* gallery = world.findObjectOfType<Game_43::AoAnhController>();
    long frame = 0;
    for (auto _ : state) {
        // Changes fall on frames 0, 10, 20 and so on, so the average mixes one changing frame with
        // nine quiet ones.
        if (frame++ % 10 == 0) gallery->ChangeImage(1);
        world.frame(1 / 60.0f);
    }
}
BENCHMARK(BM_IllusionFrameStepping)->Unit(benchmark::kMicrosecond);

}  // namespace

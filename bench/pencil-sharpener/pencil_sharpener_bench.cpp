#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/support/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "toys/pencil-sharpener/GotButController.h"
#include "toys/pencil-sharpener/scene.h"

using namespace engine;

namespace {

// The sharpener as shipped, a finger circling the pencil 8 degrees a frame without
// lifting (shavings flying half the time, a pencil replaced now and then).
void BM_SharpenerFrameCranking(benchmark::State& state) {
    bench::Scene scene(pencil_sharpener::entry());
    World& world = scene.world;
    auto& input = world.system<Input>();
    long frame = 0;
    auto at = [](long f) {
        const float a = static_cast<float>(f) * 8.0f * 3.14159265f / 180.0f;
        return Vec2{270.0f + 150.0f * std::sin(a), 520.0f - 150.0f * std::cos(a)};
    };
    input.pointerDown(0, at(0).x, at(0).y);
    for (auto _ : state) {
        const Vec2 p = at(++frame);
        input.pointerMove(0, p.x, p.y);
        world.frame(1 / 60.0f);
    }
    state.counters["pencils"] = world.findObjectOfType<Game_48::GotButController>()->number;
}
BENCHMARK(BM_SharpenerFrameCranking)->Unit(benchmark::kMicrosecond);

}  // namespace

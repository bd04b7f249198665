#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/support/scene.h"
#include "engine/core/world.h"
#include "toys/glass-wiping/scene.h"

namespace {

// One frame of the window with a finger rubbing to and fro across the glass: each frame
// paints one stroke into the pane (and the pane mists over again whenever it is clean).
void BM_GlassWipeFrameRubbing(benchmark::State& state) {
    bench::Scene scene(Game_29::entry());
    const float w = static_cast<float>(scene.world.screen.width), h = static_cast<float>(scene.world.screen.height);
    scene.down(w * 0.5f, h * 0.5f);
    scene.world.frame(bench::kFrame);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        float x = w * (0.5f + 0.35f * std::sin(frame * 0.21f)), y = h * (0.5f + 0.3f * std::sin(frame * 0.013f));
        scene.move(x, y);
        scene.world.frame(bench::kFrame);
    }
}
BENCHMARK(BM_GlassWipeFrameRubbing)->Unit(benchmark::kMicrosecond);

}  // namespace

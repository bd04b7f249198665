#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/support/scene.h"
#include "engine/core/world.h"
#include "games/arena-dodger/Main.h"
#include "games/arena-dodger/scene.h"

using namespace engine;

namespace {

// A run in its third level: a finger circling on the thumb pad, the character and the
// camera following, waves of tumbling blocks crossing (one every 1.25 s); an ended run is
// started again outside the timing.
void BM_ArenaDodgerFrameSteering(benchmark::State& state) {
    bench::Scene s(arena_dodger::entry(), "calmbox_arena_dodger_bench");
    float a = 0;
    auto begin = [&] {
        s.world.loadSceneNow(arena_dodger::entry().buildIndex);
        s.world.frame(bench::kFrame);
        s.down(270, 500);
        s.world.frame(bench::kFrame);
        if (Game_5::Main* m = s.world.findObjectOfType<Game_5::Main>()) m->scoreint = 20;
        for (int i = 0; i < 600; ++i) s.world.frame(bench::kFrame);  // ten seconds of waves
    };
    begin();
    for (auto _ : state) {
        a += 0.05f;
        s.move(270 + 60 * std::cos(a), 500 + 60 * std::sin(a));
        s.world.frame(bench::kFrame);
        Game_5::Main* m = s.world.findObjectOfType<Game_5::Main>();
        if (!m || m->isGameOver) {
            state.PauseTiming();
            s.up(270, 500);
            s.world.frame(bench::kFrame);
            begin();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_ArenaDodgerFrameSteering)->Unit(benchmark::kMicrosecond);

}  // namespace

#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/support/scene.h"
#include "games/clock-hop/GameManagerData.h"
#include "games/clock-hop/LevelControl.h"
#include "games/clock-hop/UiControl.h"
#include "games/clock-hop/scene.h"

using namespace engine;

namespace {

// A survival run (nine clocks turning) with a tap every 30 frames: the dot in flight most
// of the time, landing or leaving the view; a finished run starts again at once.
void BM_ClockHopFrameSurvival(benchmark::State& state) {
    Game_9::gameData().playSurvival = true;
    bench::Scene s(Game_9::playEntry(), "calmbox_clock_hop_bench");
    Game_9::LevelControl* level = s.world.findObjectOfType<Game_9::LevelControl>();
    Game_9::UiControl* ui = s.world.findObjectOfType<Game_9::UiControl>();
    int frame = 0, runs = 0;
    for (auto _ : state) {
        const int f = frame++ % 30;
        if (f == 0) s.down(270, 930);
        else if (f == 1) s.up(270, 930);
        if (level && ui && !level->gameObject()->activeSelf()) {
            ui->RetryBtn();
            ++runs;
        }
        s.world.frame(bench::kFrame);
    }
    state.counters["runs"] = runs;
    state.counters["score"] = level ? level->score : 0;
}
BENCHMARK(BM_ClockHopFrameSurvival)->Unit(benchmark::kMicrosecond);

// The level menu open with a finger swiping across the chapters.
void BM_ClockHopMenuFrameSwiping(benchmark::State& state) {
    bench::Scene s(Game_9::entry(), "calmbox_clock_hop_bench");
    s.down(270, 648);
    s.world.frame(bench::kFrame);
    s.up(270, 648);
    s.world.frame(bench::kFrame);
    int frame = 0;
    for (auto _ : state) {
        const int f = frame++ % 40;
        if (f == 0) s.down(450, 500);
        else if (f < 20) s.move(450.0f - 15.0f * static_cast<float>(f), 500);
        else if (f == 20) s.up(150, 500);
        s.world.frame(bench::kFrame);
    }
}
BENCHMARK(BM_ClockHopMenuFrameSwiping)->Unit(benchmark::kMicrosecond);

}  // namespace

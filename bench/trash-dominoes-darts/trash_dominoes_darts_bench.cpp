#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "toys/darts/DartController.h"
#include "toys/darts/scene.h"
#include "toys/dominoes/DominoController.h"
#include "toys/dominoes/scene.h"
#include "toys/trash-toss/DragController.h"
#include "toys/trash-toss/scene.h"
#include "bench/support/scene.h"

using namespace engine;

namespace {

using bench::kFrame;
using bench::Scene;

// A quick swipe every half second (a player throwing steadily): a few pieces in flight,
// some in the basket, misses shrinking away, the basket emptied and moved every fifth.
void BM_TrashTossFrameThrowing(benchmark::State& state) {
    Scene s(Game_33::entry());
    int frame = 0;
    for (auto _ : state) {
        const int phase = frame++ % 30;
        const float side = static_cast<float>((frame / 30) % 5 - 2) * 40.0f;
        if (phase == 0) s.down(270, 800);
        if (phase > 0 && phase < 8) s.move(270 + side * static_cast<float>(phase) / 8.0f, 800 - 40.0f * static_cast<float>(phase));
        if (phase == 8) s.up(270 + side, 480);
        s.world.frame(kFrame);
    }
    const auto* c = s.world.findObjectOfType<Game_33::DragController>();
    state.counters["thrown"] = c->thrown;
    state.counters["caught"] = c->number;
}
BENCHMARK(BM_TrashTossFrameThrowing)->Unit(benchmark::kMicrosecond);

// A tap every second at the head of the line: balls in flight and the line toppling,
// standing up again each time it is all down.
void BM_DominoesFrameToppling(benchmark::State& state) {
    Scene s(Game_39::entry());
    int frame = 0;
    for (auto _ : state) {
        const int phase = frame++ % 60;
        if (phase == 0) s.down(384, 671);
        if (phase == 1) s.up(384, 671);
        s.world.frame(kFrame);
    }
    const auto* c = s.world.findObjectOfType<Game_39::DominoController>();
    state.counters["shots"] = c->shots;
    state.counters["resets"] = c->resets;
}
BENCHMARK(BM_DominoesFrameToppling)->Unit(benchmark::kMicrosecond);

// A finger swiping up every second: the dart in flight, then stuck in the board.
void BM_DartsFrameThrowing(benchmark::State& state) {
    Scene s(Game_24::entry());
    int frame = 0;
    for (auto _ : state) {
        const int phase = frame++ % 60;
        if (phase == 0) s.down(270, 800);
        if (phase > 0 && phase < 10) s.move(270, 800 - 35.0f * static_cast<float>(phase));
        if (phase == 10) s.up(270, 450);
        s.world.frame(kFrame);
    }
    state.counters["throws"] = s.world.findObjectOfType<Game_24::DartController>()->throws;
}
BENCHMARK(BM_DartsFrameThrowing)->Unit(benchmark::kMicrosecond);

}  // namespace

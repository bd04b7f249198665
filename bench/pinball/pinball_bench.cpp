#include <benchmark/benchmark.h>

#include "bench/support/scene.h"
#include "engine/core/world.h"
#include "games/pinball/GameLogic2d.h"
#include "games/pinball/scene.h"

using namespace engine;

namespace {

// The table in play: the ball rolling and bouncing, a finger holding the left then the
// right flipper for a third of a second each; a drained game starts again at once.
void BM_PinballFramePlaying(benchmark::State& state) {
    bench::Scene s(pinball::entry(), "calmbox_pinball_bench");
    Game_49::GameLogic2d::Instance->GameStart();
    int frame = 0;
    for (auto _ : state) {
        const int phase = frame++ % 40;
        if (phase == 0) s.down(100, 800);
        if (phase == 20) s.up(100, 800);
        if (phase == 20) s.input().pointerDown(1, 440, 800);
        if (phase == 39) s.input().pointerUp(1, 440, 800);
        if (Game_49::GameLogic2d::Instance->state == Game_49::GameLogic2d::STATE::GameOver)
            Game_49::GameLogic2d::Instance->GameStart();
        s.world.frame(bench::kFrame);
    }
}
BENCHMARK(BM_PinballFramePlaying)->Unit(benchmark::kMicrosecond);

}  // namespace

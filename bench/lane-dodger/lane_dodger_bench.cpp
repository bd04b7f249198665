#include <benchmark/benchmark.h>

#include "bench/support/scene.h"
#include "engine/core/world.h"
#include "games/lane-dodger/ObstaclesManager.h"
#include "games/lane-dodger/PlayerController.h"
#include "games/lane-dodger/scene.h"

using namespace engine;

namespace {

// The row in play: obstacles and coins sliding across (one every second), a tap turning the
// block every 40 frames (its ground ray each frame); a run that ends is started again
// outside the timing.
void BM_LaneDodgerFramePlaying(benchmark::State& state) {
    bench::Scene s(lane_dodger::entry(), "calmbox_lane_dodger_bench");
    int frame = 0;
    auto begin = [&] {
        s.world.loadSceneNow(lane_dodger::entry().buildIndex);
        for (int i = 0; i < 100; ++i) s.world.frame(bench::kFrame);
        if (Game_6::ObstaclesManager::Instance) Game_6::ObstaclesManager::Instance->timeToWaitToCreateObstacle = 1;
        frame = 0;
    };
    begin();
    for (auto _ : state) {
        const int phase = frame++ % 40;
        if (phase == 0) s.down(270, 520);
        if (phase == 1) s.up(270, 520);
        s.world.frame(bench::kFrame);
        if (Game_6::PlayerController::gameOver) {
            state.PauseTiming();
            begin();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_LaneDodgerFramePlaying)->Unit(benchmark::kMicrosecond);

}  // namespace

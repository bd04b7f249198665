#include <benchmark/benchmark.h>

#include "bench/support/scene.h"
#include "engine/core/world.h"
#include "games/platform-jumper/game_manager.h"
#include "games/platform-jumper/jumper.h"
#include "games/platform-jumper/scene.h"
#include "games/platform-jumper/ui.h"

using namespace engine;

namespace {

// The hop: a finger holding for 20 frames and letting go every 70 (a charged jump, posts
// sliding while the character flies, coins, the water moving). A run that ends is retried
// (the game-over frames and the reload are left out of the timing).
void BM_PlatformJumperFrameHopping(benchmark::State& state) {
    bench::Scene s(Game_4::entry(), "calmbox_platform_jumper_bench");
    if (Game_4::UIManager* ui = Game_4::UIManager::instance) ui->PlayBtn();
    int frame = 0;
    for (auto _ : state) {
        const bool ending = Game_4::GameManager::instance && Game_4::GameManager::instance->isGameOver;
        if (ending) {
            state.PauseTiming();
            if (Game_4::UIManager* ui = Game_4::UIManager::instance) ui->RestartBtn();
            s.world.frame(bench::kFrame);
            state.ResumeTiming();
            continue;
        }
        const int f = frame++ % 70;
        if (f == 0) s.down(270, 800);
        else if (f == 20) s.up(270, 800);
        s.world.frame(bench::kFrame);
    }
}
BENCHMARK(BM_PlatformJumperFrameHopping)->Unit(benchmark::kMicrosecond);

// The menu over the scene: the water and clouds moving, no finger.
void BM_PlatformJumperMenuFrame(benchmark::State& state) {
    bench::Scene s(Game_4::entry(), "calmbox_platform_jumper_bench");
    for (auto _ : state) s.world.frame(bench::kFrame);
}
BENCHMARK(BM_PlatformJumperMenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

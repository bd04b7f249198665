#include <benchmark/benchmark.h>

#include "bench/support/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "games/platform-climber/game_manager.h"
#include "games/platform-climber/game_menu.h"
#include "games/platform-climber/scene.h"

using namespace engine;

namespace {

// The climb: the climber running and jumping (a finger down for 12 frames every 45: a held
// jump), enemies patrolling, platforms spawning above and recycled below. The frames after
// a run ends (the half second to the reload, the reload itself) are left out of the timing.
void BM_PlatformClimberFrameClimbing(benchmark::State& state) {
    bench::Scene s(Game_3::entry(), "calmbox_platform_climber_bench");
    int frame = 0;
    for (auto _ : state) {
        if (Game_3::GameMenu* m = Game_3::GameMenu::instance)
            if (Game_3::GameManager::instance && !Game_3::GameManager::instance->startGame) m->PlayBtn();
        const int f = frame++ % 45;
        if (f == 0) s.down(270, 700);
        else if (f == 12) s.up(270, 700);
        const bool ending = Game_3::GameManager::instance && Game_3::GameManager::instance->gameOver;
        if (ending) state.PauseTiming();
        s.world.frame(bench::kFrame);
        if (ending) state.ResumeTiming();
    }
}
BENCHMARK(BM_PlatformClimberFrameClimbing)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The menu: the climber running under the page, enemies patrolling, no finger.
void BM_PlatformClimberMenuFrame(benchmark::State& state) {
    bench::Scene s(Game_3::entry(), "calmbox_platform_climber_bench");
    for (auto _ : state) s.world.frame(bench::kFrame);
}
BENCHMARK(BM_PlatformClimberMenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

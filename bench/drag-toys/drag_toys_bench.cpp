#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/support/scene.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "toys/billiards/SnookerController.h"
#include "toys/billiards/WhiteBall.h"
#include "toys/billiards/scene.h"
#include "toys/flower-petals/FlowerGame.h"
#include "toys/flower-petals/scene.h"
#include "toys/mini-golf/GolfController.h"
#include "toys/mini-golf/scene.h"
#include "toys/newtons-cradle/SphereController.h"
#include "toys/newtons-cradle/scene.h"
#include "toys/steel-balls/BallController.h"
#include "toys/steel-balls/scene.h"

namespace {

// A finger pulling the first ball out and letting go every three seconds, the row
// knocking in between.
void BM_NewtonsCradleFrameSwinging(benchmark::State& state) {
    bench::Scene s(newtons_cradle::entry());
    int frame = 0;
    auto run = [&] {
        const int f = frame++ % 180;
        if (f == 0) s.down(163, 536);
        if (f > 0 && f <= 20) s.move(163.0f - 4.0f * static_cast<float>(f), 536.0f - 5.0f * static_cast<float>(f));
        if (f == 40) s.up(83, 436);
        s.world.frame(bench::kFrame);
    };
    for (int i = 0; i < 600; ++i) run();
    for (auto _ : state) run();
    state.counters["clicks"] = static_cast<double>(s.world.findObjectOfType<newtons_cradle::SphereController>()->clicks);
}
BENCHMARK(BM_NewtonsCradleFrameSwinging)->Unit(benchmark::kMicrosecond);

// Every four seconds a finger presses on the white ball wherever it lies, pulls back
// and shoots, in a turning direction: balls rolling, knocking and dropping into pockets,
// the table racked again when the last one is down.
void BM_BilliardsFrameShooting(benchmark::State& state) {
    bench::Scene s(billiards::entry());
    auto* controller = s.world.findObjectOfType<billiards::SnookerController>();
    int frame = 0, shot = 0;
    engine::Vec2 at;
    auto run = [&] {
        const int f = frame++ % 240;
        if (f == 0) {
            at = s.windowPoint(controller->_whiteBall->transform().position());
            s.down(at.x, at.y);
        }
        const float a = static_cast<float>(shot) * 2.4f;
        const engine::Vec2 pull{std::sin(a) * 180.0f, std::cos(a) * 180.0f};
        if (f > 0 && f <= 10) s.move(at.x + pull.x * static_cast<float>(f) / 10.0f, at.y + pull.y * static_cast<float>(f) / 10.0f);
        if (f == 12) {
            s.up(at.x + pull.x, at.y + pull.y);
            ++shot;
        }
        s.world.frame(bench::kFrame);
    };
    for (int i = 0; i < 600; ++i) run();
    for (auto _ : state) run();
    state.counters["shots"] = static_cast<double>(controller->shots);
    state.counters["left"] = static_cast<double>(controller->NumberTotal());
}
BENCHMARK(BM_BilliardsFrameShooting)->Unit(benchmark::kMicrosecond);

// The tray tilted round in a slow circle, a finger sweeping through the middle every two
// seconds: seven balls rolling into each other and the walls, one now and then carried
// and flicked.
void BM_SteelBallsFrameTilting(benchmark::State& state) {
    bench::Scene s(steel_balls::entry());
    int frame = 0;
    auto run = [&] {
        const int f = frame++;
        const float a = static_cast<float>(f) * 0.03f;
        s.input().setTilt({0.5f * std::cos(a), 0.5f * std::sin(a), -0.7f});
        const int g = f % 120;
        if (g == 0) s.down(150, 480);
        if (g > 0 && g < 20) s.move(150.0f + 12.0f * static_cast<float>(g), 480.0f - 6.0f * static_cast<float>(g));
        if (g == 20) s.up(390, 360);
        s.world.frame(bench::kFrame);
    };
    for (int i = 0; i < 600; ++i) run();
    for (auto _ : state) run();
    state.counters["clicks"] = static_cast<double>(s.world.findObjectOfType<steel_balls::BallController>()->clicks);
}
BENCHMARK(BM_SteelBallsFrameTilting)->Unit(benchmark::kMicrosecond);

// A ball dropped and putted every second from a few spots on the green, several rolling
// at once: some holed, the rest shrinking away after eight seconds, all back in the pool.
void BM_MiniGolfFramePutting(benchmark::State& state) {
    bench::Scene s(mini_golf::entry());
    const engine::Vec2 spots[] = {{215, 700}, {380, 760}, {150, 820}, {300, 640}};
    int frame = 0;
    auto run = [&] {
        const int f = frame++;
        const engine::Vec2 p = spots[(f / 60) % 4];
        const int g = f % 60;
        if (g == 0) s.down(p.x, p.y);
        if (g > 0 && g <= 6) s.move(p.x + 3.0f * static_cast<float>(g), p.y + 12.0f * static_cast<float>(g));
        if (g == 8) s.up(p.x + 18, p.y + 72);
        s.world.frame(bench::kFrame);
    };
    for (int i = 0; i < 600; ++i) run();
    for (auto _ : state) run();
    auto* controller = s.world.findObjectOfType<mini_golf::GolfController>();
    state.counters["holed"] = static_cast<double>(controller->numberGolf);
    state.counters["pool"] = static_cast<double>(controller->list_PoolGolfs.size());
}
BENCHMARK(BM_MiniGolfFramePutting)->Unit(benchmark::kMicrosecond);

// A petal pulled off and dragged aside twice a second round the flower: petals drifting
// down, landing, and the flower growing back when the last is off.
void BM_FlowerPetalsFramePlucking(benchmark::State& state) {
    bench::Scene s(flower_petals::entry());
    int frame = 0, pluck = 0;
    auto run = [&] {
        const int f = frame++ % 30;
        const float a = static_cast<float>(pluck) * 0.3927f;  // a sixteenth of a turn
        const engine::Vec2 p{270.0f - 110.0f * std::sin(a), 363.0f - 110.0f * std::cos(a)};
        if (f == 0) s.down(p.x, p.y);
        if (f > 0 && f < 10) s.move(p.x - 8.0f * static_cast<float>(f), p.y + 10.0f * static_cast<float>(f));
        if (f == 10) {
            s.up(p.x - 80, p.y + 100);
            ++pluck;
        }
        s.world.frame(bench::kFrame);
    };
    for (int i = 0; i < 600; ++i) run();
    for (auto _ : state) run();
    auto* game = s.world.findObjectOfType<flower_petals::FlowerGame>();
    state.counters["plucked"] = static_cast<double>(game->NumberAll());
    state.counters["regrowths"] = static_cast<double>(game->regrowths);
}
BENCHMARK(BM_FlowerPetalsFramePlucking)->Unit(benchmark::kMicrosecond);

}  // namespace

#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "toys/ambient-mixer/scene.h"
#include "toys/fireworks/FireworkController.h"
#include "toys/fireworks/scene.h"
#include "toys/spinner/SpinnerController.h"
#include "toys/spinner/art.h"
#include "toys/spinner/scene.h"
#include "bench/support/scene.h"

using namespace engine;

namespace {

using bench::Scene;

// The spinner turning fast while a finger swirls round its arm.
void BM_SpinnerFrameSwirling(benchmark::State& state) {
    Scene s(Game_12::entry());
    auto* spinner = s.world.findObjectOfType<Game_12::SpinnerController>();
    Camera* camera = Camera::main(s.world);
    const Vec3 c = camera->worldToScreenPoint(spinner->transform().position());
    const float h = static_cast<float>(s.world.screen.height);
    const float r = Game_12::art::kArmDistance * 96.0f;
    s.down(c.x, h - (c.y - r));
    s.world.frame(1 / 60.0f);
    float a = -90;
    for (auto _ : state) {
        a += 6;
        s.move(c.x + std::cos(a * kDeg2Rad) * r, h - (c.y + std::sin(a * kDeg2Rad) * r));
        s.world.frame(1 / 60.0f);
    }
}
BENCHMARK(BM_SpinnerFrameSwirling)->Unit(benchmark::kMicrosecond);

// The spinner let go at speed, turning freely with its smear drawn.
void BM_SpinnerFrameSpinningFree(benchmark::State& state) {
    Scene s(Game_12::entry());
    auto* spinner = s.world.findObjectOfType<Game_12::SpinnerController>();
    s.world.frame(1 / 60.0f);
    for (auto _ : state) {
        if (spinner->_speed < 1500) spinner->_speed = 2000;
        s.world.frame(1 / 60.0f);
    }
}
BENCHMARK(BM_SpinnerFrameSpinningFree)->Unit(benchmark::kMicrosecond);

// A finger dragging the spark about with ten bursts in the air (the most a player's taps
// keep alive).
void BM_FireworksFrameTenBursts(benchmark::State& state) {
    Scene s(Game_13::entry());
    auto* controller = s.world.findObjectOfType<Game_13::FireworkController>();
    for (int i = 0; i < 10; ++i) controller->Launch({60.0f + 40.0f * i, 300.0f + 40.0f * (i % 5)});
    s.down(270, 500);
    s.world.frame(1 / 60.0f);
    float x = 0;
    int frame = 0;
    for (auto _ : state) {
        x += 1;
        // One more every half second, as the oldest goes after five: ten stay alive.
        if (++frame % 30 == 0) controller->Launch({60.0f + 4.0f * static_cast<float>(frame % 100), 350});
        s.move(270 + 100 * std::sin(x * 0.05f), 500);
        s.world.frame(1 / 60.0f);
    }
}
BENCHMARK(BM_FireworksFrameTenBursts)->Unit(benchmark::kMicrosecond);

// The mixer with a finger on a slider, all seven sources playing.
void BM_AmbientMixerFrameDragging(benchmark::State& state) {
    Scene s(Game_16::entry());
    s.down(200, 240);
    s.world.frame(1 / 60.0f);
    float x = 0;
    for (auto _ : state) {
        x += 1;
        s.move(330 + 150 * std::sin(x * 0.05f), 240);
        s.world.frame(1 / 60.0f);
    }
}
BENCHMARK(BM_AmbientMixerFrameDragging)->Unit(benchmark::kMicrosecond);

}  // namespace

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/core/game_object.h"
#include "toys/barrel-shooting/MetalController.h"
#include "toys/barrel-shooting/scene.h"
#include "toys/light-bulbs/LightBulbController.h"
#include "toys/light-bulbs/scene.h"
#include "toys/plate-throwing/DragPlate.h"
#include "toys/plate-throwing/scene.h"
#include "bench/support/scene.h"

using namespace engine;

namespace {

struct Scene : bench::Scene {
    int frame = 0;
    using bench::Scene::Scene;
    // A tap every `every` frames at one of a few points (window pixels, top-left origin).
    void step(int every, const Vec2* points, int count) {
        auto& input = world.system<Input>();
        const int f = frame++;
        const Vec2 p = points[(f / every) % count];
        if (f % every == 0) input.pointerDown(0, p.x, p.y);
        if (f % every == 1) input.pointerUp(0, p.x, p.y);
        world.frame(1 / 60.0f);
    }
};

// Plates thrown at the wall, a tap every N frames (60: one a second, 20: three): some in
// flight, the shards of the last ones settling.
void BM_PlateThrowingFrameThrowing(benchmark::State& state) {
    Scene s(Game_26::entry());
    const int every = static_cast<int>(state.range(0));
    const Vec2 points[] = {{150, 250}, {380, 320}, {270, 180}, {200, 450}};
    for (int i = 0; i < 600; ++i) s.step(every, points, 4);
    for (auto _ : state) s.step(every, points, 4);
    state.counters["broken"] = static_cast<double>(s.world.findObjectOfType<Game_26::DragPlate>()->broken);
}
BENCHMARK(BM_PlateThrowingFrameThrowing)->Arg(60)->Arg(30)->Arg(20)->Unit(benchmark::kMicrosecond);

// Balls fired at the stack four times a second, the stack stood back up every five seconds.
void BM_BarrelShootingFrameShooting(benchmark::State& state) {
    Scene s(Game_32::entry());
    auto* controller = s.world.findObjectOfType<Game_32::MetalController>();
    const Vec2 points[] = {{270, 300}, {220, 420}, {320, 420}, {270, 520}};
    auto run = [&] {
        if (s.frame % 300 == 299) controller->OnReset();
        s.step(15, points, 4);
    };
    for (int i = 0; i < 600; ++i) run();
    for (auto _ : state) run();
}
BENCHMARK(BM_BarrelShootingFrameShooting)->Unit(benchmark::kMicrosecond);

// Bulbs tossed from both launchers, each smashed by a tap on it half a second after it
// flies: shards of glass and glitter from the last ones in the air.
void BM_LightBulbsFrameSmashing(benchmark::State& state) {
    Scene s(Game_34::entry());
    auto* controller = s.world.findObjectOfType<Game_34::LightBulbController>();
    Camera* camera = Camera::main(s.world);
    auto run = [&] {
        auto& input = s.world.system<Input>();
        const int f = s.frame++;
        if (f % 60 == 30) {
            const std::vector<GameObject*> bulbs = controller->poolObjs.takenCopies();
            if (!bulbs.empty()) {
                const Vec3 p = camera->worldToScreenPoint(bulbs.back()->transform().position());
                const float h = static_cast<float>(s.world.screen.height);
                input.pointerDown(0, p.x, h - p.y);
            }
        }
        if (f % 60 == 31) input.pointerUp(0, 0, 0);
        s.world.frame(1 / 60.0f);
    };
    for (int i = 0; i < 600; ++i) run();
    for (auto _ : state) run();
    state.counters["smashed"] = static_cast<double>(controller->number);
}
BENCHMARK(BM_LightBulbsFrameSmashing)->Unit(benchmark::kMicrosecond);

}  // namespace

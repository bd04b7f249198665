// How the frame of each throwing toy grows with the rate of throws: a tap every 60 / N
// frames for N throws a second (bulbs: N bulbs launched a second, each smashed 0.4 s into
// its flight). Ten seconds to reach a steady state, then 1,200 frames timed one by one.
// Counters: the frame's median and 99th percentile (ms) and the objects alive, on average.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <vector>

#include "bench/support/scene.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "toys/barrel-shooting/MetalController.h"
#include "toys/barrel-shooting/scene.h"
#include "toys/dominoes/scene.h"
#include "toys/light-bulbs/LightBulbController.h"
#include "toys/light-bulbs/scene.h"
#include "toys/plate-throwing/scene.h"

using namespace engine;

namespace {

constexpr int kSettleFrames = 600;
constexpr int kTimedFrames = 1200;

int activeObjects(const GameObject& o) {
    if (o.isDestroyed() || !o.activeInHierarchy()) return 0;
    int n = 1;
    for (const auto& child : o.children()) n += activeObjects(*child);
    return n;
}

int activeObjects(const World& world) {
    int n = 0;
    for (const Scene* scene : world.loadedScenes())
        for (const auto& root : scene->roots()) n += activeObjects(*root);
    return n;
}

// Runs `frame` (which steps the world once) to a steady state, then times it frame by frame.
void timeFrames(benchmark::State& state, World& world, const std::function<void()>& frame) {
    for (int i = 0; i < kSettleFrames; ++i) frame();
    std::vector<double> ms;
    ms.reserve(kTimedFrames);
    double live = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        live += activeObjects(world);
        state.ResumeTiming();
    }
    std::sort(ms.begin(), ms.end());
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
    state.counters["live"] = live / static_cast<double>(ms.size());
}

// A tap of finger 0 every `every` frames, at the points in turn (window pixels, top left).
struct Tapper {
    bench::Scene& scene;
    int every;
    std::vector<Vec2> points;
    int frame = 0;
    void operator()() {
        const int f = frame++;
        const Vec2 p = points[static_cast<size_t>(f / every) % points.size()];
        if (f % every == 0) scene.down(p.x, p.y);
        if (f % every == 1) scene.up(p.x, p.y);
        scene.world.frame(bench::kFrame);
    }
};

int everyFrames(const benchmark::State& state) { return std::max(2, 60 / static_cast<int>(state.range(0))); }

void BM_ScalingPlates(benchmark::State& state) {
    bench::Scene s(Game_26::entry());
    Tapper tap{s, everyFrames(state), {{150, 250}, {380, 320}, {270, 180}, {200, 450}, {330, 600}}};
    timeFrames(state, s.world, std::ref(tap));
}

void BM_ScalingBarrels(benchmark::State& state) {
    bench::Scene s(Game_32::entry());
    auto* controller = s.world.findObjectOfType<Game_32::MetalController>();
    Tapper tap{s, everyFrames(state), {{270, 300}, {220, 420}, {320, 420}, {270, 520}}};
    // The stack stood back up every five seconds, as a player would.
    timeFrames(state, s.world, [&] {
        if (tap.frame % 300 == 299) controller->OnReset();
        tap();
    });
}

void BM_ScalingDominoes(benchmark::State& state) {
    bench::Scene s(Game_39::entry());
    Tapper tap{s, everyFrames(state), {{270, 520}, {200, 600}, {340, 450}, {280, 700}}};
    timeFrames(state, s.world, std::ref(tap));
}

void BM_ScalingBulbs(benchmark::State& state) {
    bench::Scene s(Game_34::entry());
    auto* controller = s.world.findObjectOfType<Game_34::LightBulbController>();
    Camera* camera = Camera::main(s.world);
    const int every = everyFrames(state);
    int frame = 0;
    bool left = false;
    std::deque<std::pair<int, Ref<GameObject>>> flying;  // launched on frame, bulb
    timeFrames(state, s.world, [&] {
        const int f = frame++;
        if (f % every == 0) {
            controller->OnSpawn(left = !left);
            const std::vector<GameObject*> after = controller->poolObjs.takenCopies();
            if (!after.empty()) flying.emplace_back(f, after.back()->ref());
        }
        if (!flying.empty() && f - flying.front().first >= 24) {
            GameObject* bulb = flying.front().second.get();
            flying.pop_front();
            if (bulb && bulb->activeSelf()) {
                const Vec3 p = camera->worldToScreenPoint(bulb->transform().position());
                s.down(p.x, static_cast<float>(s.world.screen.height) - p.y);
            }
        } else {
            s.up(0, 0);
        }
        s.world.frame(bench::kFrame);
    });
}

#define SCALING(bm) BENCHMARK(bm)->Arg(1)->Arg(2)->Arg(5)->Arg(10)->Arg(20)->Iterations(kTimedFrames)->Unit(benchmark::kMicrosecond)
SCALING(BM_ScalingPlates);
SCALING(BM_ScalingBulbs);
SCALING(BM_ScalingBarrels);
SCALING(BM_ScalingDominoes);

}  // namespace

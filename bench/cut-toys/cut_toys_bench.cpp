#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/support/scene.h"
#include "engine/core/game_object.h"
#include "toys/breakable-objects/BrokenController.h"
#include "toys/breakable-objects/destruction.h"
#include "toys/breakable-objects/scene.h"
#include "toys/corn-peeling/CornController.h"
#include "toys/corn-peeling/scene.h"
#include "toys/fruit-slicing/KnifeController.h"
#include "toys/fruit-slicing/scene.h"
#include "toys/grass-cutting/GrassController.h"
#include "toys/grass-cutting/LawnController.h"
#include "toys/grass-cutting/scene.h"
#include "toys/soap-cutting/SoapKnife.h"
#include "toys/soap-cutting/scene.h"

namespace {

// A finger held on the board: a chop every 0.2 s, slices falling and settling, a fruit
// changing every second or two.
void BM_FruitSlicingFrameChopping(benchmark::State& state) {
    bench::Scene s(fruit_slicing::entry());
    s.down(270, 620);
    for (int i = 0; i < 600; ++i) s.world.frame(bench::kFrame);
    for (auto _ : state) s.world.frame(bench::kFrame);
    state.counters["fruits"] = static_cast<double>(s.world.findObjectOfType<Game_41::KnifeController>()->number);
}
BENCHMARK(BM_FruitSlicingFrameChopping)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// A finger dragging down over the soap twice a second: a row of cubes tumbling off each
// time, a fresh bar every few seconds.
void BM_SoapCuttingFrameSlicing(benchmark::State& state) {
    bench::Scene s(soap_cutting::entry());
    int frame = 0;
    auto run = [&] {
        const int f = frame++ % 30;
        if (f == 0) s.down(270, 400);
        if (f > 0 && f < 12) s.move(270, 400.0f + 25.0f * static_cast<float>(f));
        if (f == 12) s.up(270, 700);
        s.world.frame(bench::kFrame);
    };
    for (int i = 0; i < 600; ++i) run();
    for (auto _ : state) run();
    state.counters["cuts"] = static_cast<double>(s.world.findObjectOfType<Game_44::SoapKnife>()->cuts);
}
BENCHMARK(BM_SoapCuttingFrameSlicing)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// A tap on a standing object every half second: chunks flying and settling, knock-ons, a
// new set every few seconds with the last one's pieces shrinking away.
void BM_BreakableObjectsFrameSmashing(benchmark::State& state) {
    bench::Scene s(breakable_objects::entry());
    auto* controller = s.world.findObjectOfType<Game_21::BrokenController>();
    int frame = 0;
    auto run = [&] {
        const int f = frame++ % 30;
        if (f == 0)
            for (const auto& o : controller->currentSet()) {
                const auto* d = o.get() ? o->getComponent<Game_21::destruction>() : nullptr;
                if (!d || d->isBroken) continue;
                const engine::Vec2 p = s.windowPoint(o->transform().position() + engine::Vec3{0, 0.35f, 0});
                s.down(p.x, p.y);
                break;
            }
        if (f == 1) s.up(0, 0);
        s.world.frame(bench::kFrame);
    };
    for (int i = 0; i < 600; ++i) run();
    for (auto _ : state) run();
    state.counters["sets"] = static_cast<double>(controller->sets);
}
BENCHMARK(BM_BreakableObjectsFrameSmashing)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// A finger held and circling slowly over the lawn: the mower following with its engine
// running, clumps cut with clippings; the lawn is grown back every five seconds, so there
// is always grass in the mower's way.
void BM_GrassCuttingFrameMowing(benchmark::State& state) {
    bench::Scene s(grass_cutting::entry());
    auto* controller = s.world.findObjectOfType<Game_14::GrassController>();
    int frame = 0;
    s.down(270, 600);
    auto run = [&] {
        if (frame % 300 == 299) controller->OnReset();
        const float a = static_cast<float>(frame++) * 0.02f;
        s.move(270.0f + 170.0f * std::cos(a), 560.0f + 260.0f * std::sin(a * 0.7f));
        s.world.frame(bench::kFrame);
    };
    for (int i = 0; i < 600; ++i) run();
    for (auto _ : state) run();
    state.counters["regrown"] = static_cast<double>(s.world.findObjectOfType<Game_14::GrassController>()->regrown);
    state.counters["cut"] = static_cast<double>(s.world.findObjectOfType<Game_14::LawnController>()->cut);
}
BENCHMARK(BM_GrassCuttingFrameMowing)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// A finger rubbing up and down the cob: kernels popping with bursts and pops; a fresh cob
// slides in every seven seconds, so there are always kernels under the finger.
void BM_CornPeelingFrameRubbing(benchmark::State& state) {
    bench::Scene s(corn_peeling::entry());
    auto* controller = s.world.findObjectOfType<Game_18::CornController>();
    int frame = 0;
    s.down(270, 480);
    auto run = [&] {
        if (frame % 420 == 419 && controller->isStart) controller->OnReset();
        const float a = static_cast<float>(frame++) * 0.05f;
        s.move(270.0f + 45.0f * std::sin(a * 1.7f), 480.0f + 300.0f * std::sin(a));
        s.world.frame(bench::kFrame);
    };
    for (int i = 0; i < 600; ++i) run();
    for (auto _ : state) run();
    auto* cob = s.world.findObjectOfType<Game_18::CornController>();
    state.counters["refills"] = static_cast<double>(cob->refills);
    state.counters["left"] = static_cast<double>(cob->numberTotal);
}
BENCHMARK(BM_CornPeelingFrameRubbing)->Unit(benchmark::kMicrosecond);

}  // namespace

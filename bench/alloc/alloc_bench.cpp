// Heap allocations in a steady frame of every scene, headless: the global allocator is
// replaced by one that counts, and each scene is left alone long enough for its start-up
// animations to end. The counter `allocs/frame` is the figure; time is secondary.
// The replacement operators pair malloc with free by design.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "app/scene_table.h"
#include "engine/core/log.h"
#include "tests/support/harness.h"

namespace {
std::atomic<long long> g_allocations{0};
}  // namespace

void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

void BM_SteadyFrameAllocations(benchmark::State& state) {
    engine::setLogQuiet(true);
    harness::Harness h;
    h.load(static_cast<int>(state.range(0)));
    h.wait(8.0f);  // past splashes, scrambles and entry animations
    long long frames = 0;
    long long before = g_allocations.load();
    for (auto _ : state) {
        h.step();
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames ? frames : 1);
}
BENCHMARK(BM_SteadyFrameAllocations)
    ->ArgName("scene")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(8)
    ->Arg(10)
    ->Arg(11)
    ->Arg(23)
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

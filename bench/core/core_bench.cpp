/*
 * Times three recurring costs of the engine core: updating many components, resuming many routines
 * and saving preferences. Each benchmark builds its world or file before its loop, so only the
 * repeated frame or save is measured.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/world.h"
#include "engine/services/files.h"
#include "engine/services/preferences.h"

using namespace engine;

namespace {

struct Spin : Component {
    float angle = 0;
    void update() override { angle += time().deltaTime * 90.0f; }
};

// 1,000 objects five levels deep, each with one per-frame component.
void BM_FrameOf1000Components(benchmark::State& state) {
    World world;
    // The single null parent makes the first pass create root objects.
    std::vector<GameObject*> level{nullptr};
    int made = 0;
    for (int depth = 0; depth < 5 && made < 1000; ++depth) {
        std::vector<GameObject*> next;
        for (GameObject* parent : level) {
            int kids = depth == 0 ? 8 : 5;
            // The cap is tested here too, so the count stops at exactly 1000: levels of 8, 40 and
            // 200 objects make 248, and the next stops after 752.
            for (int k = 0; k < kids && made < 1000; ++k, ++made) {
                GameObject* o = world.createObject("O" + std::to_string(made), parent);
                o->addComponent<Spin>();
                next.push_back(o);
            }
        }
        level = next;
    }
    // One untimed frame keeps first-frame work out of the figure.
    world.frame(1 / 60.0f);
    for (auto _ : state) world.frame(1 / 60.0f);
    state.counters["components"] = made;
}
BENCHMARK(BM_FrameOf1000Components)->Unit(benchmark::kMicrosecond);

// Never finishes, so the number of live routines stays constant however many frames are timed.
Routine waitForever() {
    for (;;) co_await NextFrame{};
}

// 10,000 routines resumed once a frame.
void BM_TenThousandRoutines(benchmark::State& state) {
    World world;
    auto* host = world.createObject("Host")->addComponent<Spin>();
    for (int i = 0; i < 10000; ++i) host->startRoutine(waitForever());
    for (auto _ : state) world.frame(1 / 60.0f);
}
BENCHMARK(BM_TenThousandRoutines)->Unit(benchmark::kMicrosecond);

// One changed value written to the preference file (temporary file, flush, rename).
void BM_PreferenceWrite(benchmark::State& state) {
    std::string dir = files::makeTempDirectory("calmbox-bench");
    Preferences prefs;
    prefs.open(files::join(dir, "preferences.json"));
    // Gives the file some content, so each save handles more than the one changing value.
    for (int i = 0; i < 20; ++i) prefs.setInt("key" + std::to_string(i), i);
    prefs.setString("DataPlayer", std::string(400, 'x'));
    int n = 0;
    for (auto _ : state) {
        // The number differs on every pass, so there is a real change before each save.
        prefs.setInt("NowSesion", ++n);
        benchmark::DoNotOptimize(prefs.save());
    }
    files::removeAll(dir);
}
BENCHMARK(BM_PreferenceWrite)->Unit(benchmark::kMicrosecond);

}  // namespace

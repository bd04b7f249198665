#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "toys/piano/PianoTouchScript.h"
#include "toys/piano/key_art.h"
#include "toys/piano/scene.h"

using namespace engine;

namespace {

// The piano in a 1920×1080 window: ten fingers sliding to and fro across the keys, so
// every frame strikes and releases keys and draws all 88 with the black keys' shadows.
void BM_PianoFrameTenFingersSliding(benchmark::State& state) {
    World world;
    world.screen = {1920, 1080};
    world.system<Input>();
    world.addScene(Game_17::entry());
    world.loadSceneNow(Game_17::entry().buildIndex);
    world.frame(1 / 60.0f);
    auto* piano = world.findObjectOfType<Game_17::PianoTouchScript>();
    piano->vSliderValue = static_cast<float>(state.range(0));
    for (int i = 0; i < 10; ++i) world.frame(1 / 60.0f);  // the keys painted for this zoom
    auto& input = world.system<Input>();
    const float top = static_cast<float>(piano->yOffset + piano->movedowntopbar);
    for (int f = 0; f < 10; ++f) input.pointerDown(f, 100.0f + 170.0f * static_cast<float>(f), top + 100.0f + 40.0f * static_cast<float>(f % 5));
    world.frame(1 / 60.0f);
    float t = 0;
    for (auto _ : state) {
        t += 0.05f;
        for (int f = 0; f < 10; ++f)
            input.pointerMove(f, 100.0f + 170.0f * static_cast<float>(f) + 120.0f * std::sin(t + static_cast<float>(f)),
                              top + 100.0f + 40.0f * static_cast<float>(f % 5));
        world.frame(1 / 60.0f);
    }
}
BENCHMARK(BM_PianoFrameTenFingersSliding)->Arg(10)->Arg(5)->Unit(benchmark::kMicrosecond);

// Painting the five key pictures at a new size, as at start or when the zoom comes to rest,
// for a window and a zoom: 960x540 at ten keys (the start on a 540x960 phone), 1920x1080 at
// ten and at five keys across.
void BM_PianoKeyArtPaint(benchmark::State& state) {
    World world;
    world.screen = {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    world.system<Input>();
    world.addScene(Game_17::entry());
    world.loadSceneNow(Game_17::entry().buildIndex);
    world.frame(1 / 60.0f);
    auto* piano = world.findObjectOfType<Game_17::PianoTouchScript>();
    piano->vSliderValue = static_cast<float>(state.range(2));
    for (int i = 0; i < 10; ++i) world.frame(1 / 60.0f);
    const Game_17::art::KeySize drawn{piano->WhiteKey->width(), piano->WhiteKey->height(), piano->BlackKey->height()};
    int step = 1;
    for (auto _ : state) {
        // A different size every time, past what the art keeps.
        Game_17::art::KeySize size = drawn;
        size.width += step++ % 8;
        benchmark::DoNotOptimize(Game_17::art::keyArt(size));
    }
    state.counters["width"] = drawn.width;
    state.counters["height"] = drawn.whiteHeight;
}
BENCHMARK(BM_PianoKeyArtPaint)->Args({960, 540, 10})->Args({1920, 1080, 10})->Args({1920, 1080, 5})->Unit(benchmark::kMillisecond);

}  // namespace

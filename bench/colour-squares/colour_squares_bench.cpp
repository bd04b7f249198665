#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/support/scene.h"
#include "engine/core/game_object.h"
#include "engine/services/preferences.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "games/colour-squares/Game.h"
#include "games/colour-squares/scene.h"

using namespace engine;

namespace {

// The play scene in time-rush with a finger landing on the odd square every 20 frames
// (a new colour painted over the sixteen squares each time) and the seconds label ticking.
void BM_ColourSquaresFrameTapping(benchmark::State& state) {
    engine::preferences().setInt(Game_8::Key_GameMode, 1);
    bench::Scene s(Game_8::playEntry(), "calmbox_colour_squares_bench");
    World& world = s.world;
    int frame = 0;
    for (auto _ : state) {
        Game_8::Game* game = world.findObjectOfType<Game_8::Game>();
        const int f = frame++ % 20;
        if (f == 0 && game) {
            const Rect r = engine::rectOf(game->colorSquares[static_cast<size_t>(game->oddColorSquare)].get())->screenRect();
            s.input().pointerDown(0, r.center().x, static_cast<float>(world.screen.height) - r.center().y);
        } else if (f == 1) {
            s.input().pointerUp(0, 10, 10);
        }
        world.frame(bench::kFrame);
    }
    if (const Game_8::Game* game = world.findObjectOfType<Game_8::Game>()) {
        state.counters["score"] = game->score;
        state.counters["over"] = game->over;
    }
}
BENCHMARK(BM_ColourSquaresFrameTapping)->Unit(benchmark::kMicrosecond);

// The menu with a finger circling over its buttons (the UI's hit tests each frame).
void BM_ColourSquaresMenuFrameDragging(benchmark::State& state) {
    bench::Scene s(Game_8::entry(), "calmbox_colour_squares_bench");
    s.input().pointerDown(0, 270, 600);
    float a = 0;
    for (auto _ : state) {
        a += 0.1f;
        s.input().pointerMove(0, 270 + 120 * std::cos(a), 600 + 120 * std::sin(a));
        s.world.frame(bench::kFrame);
    }
}
BENCHMARK(BM_ColourSquaresMenuFrameDragging)->Unit(benchmark::kMicrosecond);

}  // namespace

#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "games/four-in-a-row/GameController.h"
#include "games/four-in-a-row/scene.h"
#include "games/number-puzzle/NumberPuzzle.h"
#include "games/number-puzzle/scene.h"

using namespace engine;

namespace {

Vec2 windowPoint(World& world, Vec3 p) {
    Vec3 s = Camera::main(world)->worldToScreenPoint(p);
    return {s.x, static_cast<float>(world.screen.height) - s.y};
}

// The tray with a finger holding a block and circling over the felt, so it keeps pushing
// its neighbours about (fifteen bodies in contact, two rays a frame).
void BM_NumberPuzzleFrameDragging(benchmark::State& state) {
    World world;
    auto& input = world.system<Input>();
    world.addScene(Game_27::entry());
    world.loadSceneNow(Game_27::entry().buildIndex);
    world.frame(1 / 60.0f);
    auto* puzzle = world.findObjectOfType<Game_27::NumberPuzzle>();
    const Vec2 grab = windowPoint(world, puzzle->numberPuzzles->child(5)->transform().position());
    input.pointerDown(0, grab.x, grab.y);
    world.frame(1 / 60.0f);
    int frame = 0;
    for (auto _ : state) {
        const float a = static_cast<float>(frame++) * 0.05f;
        const Vec2 p = windowPoint(world, {1.4f * std::cos(a), 0, 1.4f * std::sin(a)});
        input.pointerMove(0, p.x, p.y);
        world.frame(1 / 60.0f);
    }
}
BENCHMARK(BM_NumberPuzzleFrameDragging)->Unit(benchmark::kMicrosecond);

// Four in a row with a finger sliding the hovering piece and tapping now and then; the
// computer answers, pieces fall and the line test walks the board.
void BM_FourInARowFramePlaying(benchmark::State& state) {
    World world;
    auto& input = world.system<Input>();
    world.addScene(Game_7::entry());
    world.loadSceneNow(Game_7::entry().buildIndex);
    world.frame(1 / 60.0f);
    int frame = 0;
    for (auto _ : state) {
        auto* game = world.findObjectOfType<Game_7::GameController>();
        if (game && game->gameOver) {
            state.PauseTiming();
            world.loadSceneNow(Game_7::entry().buildIndex);
            world.frame(1 / 60.0f);
            state.ResumeTiming();
        }
        const float x = static_cast<float>((frame / 40) % 7);
        const Vec2 p = windowPoint(world, {x, 1, 0});
        if (frame % 40 == 0) input.pointerDown(0, p.x, p.y);
        else if (frame % 40 == 1) input.pointerUp(0, p.x, p.y);
        ++frame;
        world.frame(1 / 60.0f);
    }
}
BENCHMARK(BM_FourInARowFramePlaying)->Unit(benchmark::kMicrosecond);

}  // namespace

// Frame costs of the cube game: layer turns, re-indexing and touch frames.
#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "games/cube-puzzle/BigCube.h"
#include "games/cube-puzzle/cube_templates.h"
#include "games/cube-puzzle/GameManager.h"
#include "games/cube-puzzle/player_settings.h"
#include "games/cube-puzzle/scene.h"
#include "tests/support/harness.h"

using namespace Game_25;

namespace {

struct BareCube {
    engine::World world;
    BigCube* cube = nullptr;
    explicit BareCube(int n) {
        PlayerSettings::resetToLaunchValues();
        PlayerSettings::cubeSize = n;
        cube = world.instantiate(bigCubeTemplate(0.1f))->getComponent<BigCube>();
        cube->GenerateCube();
    }
};

// One frame of a world in which a layer is always turning (a new turn starts as soon as
// the cube is idle), with the re-indexing and win test at each turn's end.
void BM_TurningFrame(benchmark::State& state) {
    BareCube c(static_cast<int>(state.range(0)));
    int layer = 0;
    for (auto _ : state) {
        if (!c.cube->currentlyRotating) {
            PlayerSettings::faceRotation = true;
            c.cube->startRoutine(c.cube->RotateAlongY(90, layer));
            layer = (layer + 1) % c.cube->smallCubes.size();
        }
        c.world.frame(1.0f / 60.0f);
    }
}
BENCHMARK(BM_TurningFrame)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);

// Finding every small cube again by position after a turn.
void BM_ResetPositionAfterRotation(benchmark::State& state) {
    BareCube c(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(c.cube->ResetPositionAfterRotation());
}
BENCHMARK(BM_ResetPositionAfterRotation)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);

// One frame of the whole scene with a finger resting on the cube (one ray cast a frame).
void BM_SceneFrameFingerOnCube(benchmark::State& state) {
    engine::setLogQuiet(true);
    harness::Harness h;
    h.load(Game_25::entry().buildIndex);
    h.wait(6.0f);  // past the scramble
    h.down(0, 270, 480);
    h.step();
    for (auto _ : state) h.step();
    h.up(0, 270, 480);
    h.step();
}
BENCHMARK(BM_SceneFrameFingerOnCube)->Unit(benchmark::kMicrosecond);

}  // namespace

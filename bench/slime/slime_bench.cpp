#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "toys/slime/MeshDeform.h"
#include "toys/slime/scene.h"
#include "toys/slime/scene.h"

using namespace engine;

namespace {

// The slime scene as shipped, with two fingers held on the blob (each frame: two rays,
// two push passes, the spring pass, the mesh write and the normals).
struct PressedSlime {
    World world;
    Game_20::MeshDeform* slime = nullptr;

    PressedSlime() {
        world.system<Input>();
        world.addScene(Game_20::entry());
        world.loadSceneNow(Game_20::entry().buildIndex);
        world.frame(1 / 60.0f);
        slime = world.findObjectOfType<Game_20::MeshDeform>();
        Camera* camera = Camera::main(world);
        auto& input = world.system<Input>();
        for (int finger = 0; finger < 2; ++finger) {
            Vec3 p = slime->transform().transformPoint({finger == 0 ? -0.2f : 0.2f, 0.38f, 0});
            Vec3 s = camera->worldToScreenPoint(p);
            input.pointerDown(finger, s.x, static_cast<float>(world.screen.height) - s.y);
        }
        world.frame(1 / 60.0f);
    }
};

void BM_SlimeFrameTwoTouches(benchmark::State& state) {
    PressedSlime scene;
    for (auto _ : state) scene.world.frame(1 / 60.0f);
    state.counters["vertices"] = static_cast<double>(scene.slime->originalVertices().size());
    state.counters["triangles"] = static_cast<double>(scene.slime->deformingMesh->triangleCount());
}
BENCHMARK(BM_SlimeFrameTwoTouches)->Unit(benchmark::kMicrosecond);

// The slime's own work alone: two pushes and one spring step with the mesh rewrite.
void BM_SlimeDeformTwoPushes(benchmark::State& state) {
    PressedSlime scene;
    Game_20::MeshDeform& slime = *scene.slime;
    const Vec3 a = slime.transform().transformPoint({-0.2f, 0.45f, 0});
    const Vec3 b = slime.transform().transformPoint({0.2f, 0.45f, 0});
    for (auto _ : state) {
        slime.AddDeformingForce(a, 10);
        slime.AddDeformingForce(b, 10);
        slime.update();
    }
}
BENCHMARK(BM_SlimeDeformTwoPushes)->Unit(benchmark::kMicrosecond);

}  // namespace

// One frame of 2,000 sprites and 200 lit meshes at 540x960: headless (the CPU side:
// culling, sorting, sprite geometry) and with the GL ES back end (the same plus GL
// drawing, waited for with glFinish; run the binary under xvfb-run for this one).
// And a frame of a cube puzzle's parts (81 meshes sharing 7 mesh-and-material pairs) drawn
// with and without instancing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/sdl/gl_renderer.h"
#include "engine/platform/sdl/sdl_platform.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/platform.h"
#include "engine/runtime/runner.h"

using namespace engine;

namespace {

// Two scene builders are registered by setup, boot starts a Runner on one of them, and each
// benchmark then times World::frame on that unchanging scene. The headless run ends with the
// frame's data held in RenderSystem, while the GL runs also wait for the back end inside the timed
// loop. Settings go in before the loop, and counters are read after it but before the runner is
// finished. When boot fails, the benchmark is skipped with the error text.
void buildScene(World& w) {
    GameObject* cam = w.createObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().setPosition({0, 0, -20});
    cam->addComponent<Camera>();
    w.createObject("Key Light")->addComponent<Light>()->transform().setEulerAngles({45, 30, 0});

    // Four sprite textures, one sorting order each, as a scene with a few sheets has.
    TexturePtr textures[4];
    for (int i = 0; i < 4; ++i) textures[i] = std::make_shared<Texture>(Image(64, 64, Color::hsv(i / 4.0f, 0.5f, 0.9f)));
    // Everything random below comes from this one generator in a fixed order: four draws for a
    // sprite, six for a mesh. An added or moved draw shifts every later placement, so timings
    // would no longer compare with earlier runs.
    Random& rnd = w.random;
    for (int i = 0; i < 2000; ++i) {
        GameObject* o = w.createObject("Sprite");
        o->transform().setPosition({rnd.floatInclusive(-6, 6), rnd.floatInclusive(-11, 11), rnd.floatInclusive(0, 5)});
        o->transform().setEulerAngles({0, 0, rnd.floatInclusive(0, 360)});
        auto* s = o->addComponent<SpriteRenderer>();
        // The same i % 4 picks texture and sorting order, so sprites of one order all share one
        // texture: sprite 5 gets texture 1 and order 1. Separate choices would mix textures within
        // an order and change how sprites can be batched.
        s->sprite = Sprite::whole(textures[i % 4], 128);
        s->sortingOrder = i % 4;
    }
    for (int i = 0; i < 200; ++i) {
        GameObject* o = createPrimitive(w, i % 2 ? PrimitiveType::Sphere : PrimitiveType::RoundedBox);
        o->transform().setPosition({rnd.floatInclusive(-5, 5), rnd.floatInclusive(-9, 9), rnd.floatInclusive(-2, 2)});
        o->transform().setEulerAngles({rnd.floatInclusive(0, 360), rnd.floatInclusive(0, 360), 0});
        o->getComponent<MeshRenderer>()->material->color = Color::hsv(rnd.value(), 0.5f, 0.9f);
    }
}

// 27 bodies of one mesh and material, and on the outer faces 54 stickers of one mesh and
// six materials: a 3x3x3 cube puzzle's draws.
void buildCubeParts(World& w) {
    GameObject* cam = w.createObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().setPosition({-6, 7, -9});
    cam->transform().setEulerAngles({30, 32, 0});
    cam->addComponent<Camera>()->fieldOfView = 45;
    w.createObject("Key Light")->addComponent<Light>()->transform().setEulerAngles({52, -12, 0});
    // Meshes and materials are made once, outside the loops, and shared by pointer: one body pair
    // and six sticker pairs. Making them per object would leave nothing in common for instancing
    // to group.
    MeshPtr body = primitiveMesh(PrimitiveType::RoundedBox), sticker = primitiveMesh(PrimitiveType::Quad);
    MaterialPtr black = Material::lit(Color(0.08f, 0.08f, 0.08f));
    MaterialPtr colours[6];
    for (int i = 0; i < 6; ++i) colours[i] = Material::lit(Color::hsv(i / 6.0f, 0.7f, 0.9f));
    // Entry f of normals, turns and colours describes the same face, so the three must stay in
    // step. A quad with no turn serves the -z face; the other turns swing it to face outward.
    const Vec3 normals[6] = {{0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}, {-1, 0, 0}, {1, 0, 0}};
    const Vec3 turns[6] = {{90, 0, 0}, {-90, 0, 0}, {0, 180, 0}, {0, 0, 0}, {0, 90, 0}, {0, -90, 0}};
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            for (int z = -1; z <= 1; ++z) {
                Vec3 at{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
                GameObject* o = w.createObject("Body");
                o->transform().setPosition(at);
                o->transform().setLocalScale({0.96f, 0.96f, 0.96f});
                auto* r = o->addComponent<MeshRenderer>();
                r->mesh = body;
                r->material = black;
                for (int f = 0; f < 6; ++f) {
                    // The dot product is 1 on the face's own layer, 0 in the middle and -1
                    // opposite. The corner (1, 1, 1) passes for f = 0, 2 and 5 and gets three
                    // stickers; the centre (0, 0, 0) gets none.
                    if (Vec3::dot(at, normals[f]) < 1) continue;  // only the outer faces
                    GameObject* s = w.createObject("Sticker");
                    // A unit body scaled to 0.96 reaches 0.48 from its centre, so 0.49 leaves the
                    // sticker 0.01 clear of it and the two surfaces don't compete for the same
                    // depth.
                    s->transform().setPosition(at + normals[f] * 0.49f);
                    s->transform().setEulerAngles(turns[f]);
                    s->transform().setLocalScale({0.8f, 0.8f, 1});
                    auto* sr = s->addComponent<MeshRenderer>();
                    sr->mesh = sticker;
                    sr->material = colours[f];
                }
            }
}

void setup(World& w) {
    // The leading number is what boot's scene string selects: "1", its default, for this scene and
    // "2" for the cube.
    w.addScene({1, "Bench", "Bench", buildScene, Orientation::Portrait});
    w.addScene({2, "Cube", "Cube", buildCubeParts, Orientation::Portrait});
}

// Takes over the platform and hands it to the Runner. On failure it returns null and the caller
// reports the text in error.
std::unique_ptr<Runner> boot(std::unique_ptr<Platform> platform, bool headless, std::string& error,
                             const char* scene = "1") {
    RunOptions o;
    o.headless = headless;
    o.scene = scene;
    // A fixed seed, so that the headless and GL runs can lay out the same scene.
    o.seed = 1;
    o.seedGiven = true;
    o.sizeGiven = true;
    o.dt = 1.0f / 60.0f;
    o.dataDir = "/tmp/calmbox-render-bench";
    auto runner = std::make_unique<Runner>(o, std::move(platform));
    if (runner->boot(setup, error) != Runner::Boot::Ok) return nullptr;
    return runner;
}

void BM_Frame2000Sprites200MeshesHeadless(benchmark::State& state) {
    setLogQuiet(true);
    std::string error;
    auto runner = boot(makeNullPlatform(), true, error);
    if (!runner) {
        state.SkipWithError(error.c_str());
        return;
    }
    World& w = runner->world();
    for (auto _ : state) {
        w.frame(1.0f / 60.0f);
        // Marks the vertex data as used, so the compiler can't treat the frame's result as
        // unneeded.
        benchmark::DoNotOptimize(w.system<RenderSystem>().lastFrame().vertices.data());
    }
    const RenderFrame& f = w.system<RenderSystem>().lastFrame();
    state.counters["batches"] = static_cast<double>(f.batches.size());
    state.counters["meshes"] = static_cast<double>(f.meshes.size());
    runner->finish();
}
BENCHMARK(BM_Frame2000Sprites200MeshesHeadless)->Unit(benchmark::kMicrosecond);

void BM_Frame2000Sprites200MeshesGl(benchmark::State& state) {
    setLogQuiet(true);
    std::string error;
    auto runner = boot(makeSdlPlatform(), false, error);
    if (!runner) {
        state.SkipWithError(error.c_str());
        return;
    }
    World& w = runner->world();
    w.system<RenderSystem>().settings.msaaSamples = static_cast<int>(state.range(0));
    // The scene stands still: without this every frame after the first would match the
    // last one drawn and not be drawn.
    w.system<RenderSystem>().setDrawOnlyChanges(false);
    // The wait and the counters below are called on GlRenderer itself, hence the cast from the
    // general back end.
    auto* gl = dynamic_cast<GlRenderer*>(w.system<RenderSystem>().backend());
    for (auto _ : state) {
        w.frame(1.0f / 60.0f);
        // GL may queue commands and return early; waiting in every iteration charges each frame
        // with its own drawing.
        gl->finish();
    }
    // Reports the count the back end says it uses, beside the one requested through the argument.
    state.counters["msaa"] = gl->samplesInUse();
    runner->finish();
}
// Argument: multisampling samples (4, the default, and off).
BENCHMARK(BM_Frame2000Sprites200MeshesGl)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_FrameCubePartsGl(benchmark::State& state) {
    setLogQuiet(true);
    std::string error;
    auto runner = boot(makeSdlPlatform(), false, error, "2");
    if (!runner) {
        state.SkipWithError(error.c_str());
        return;
    }
    World& w = runner->world();
    RenderSystem& rs = w.system<RenderSystem>();
    // Multisampling stays off for both arguments, so instancing is the only setting that differs
    // between them.
    rs.settings.msaaSamples = 0;
    rs.settings.instancing = state.range(0) != 0;
    rs.setDrawOnlyChanges(false);
    auto* gl = dynamic_cast<GlRenderer*>(rs.backend());
    for (auto _ : state) {
        w.frame(1.0f / 60.0f);
        gl->finish();
    }
    state.counters["draws"] = gl->drawCalls();
    runner->finish();
}
// Argument: instancing on (1) or off (0).
BENCHMARK(BM_FrameCubePartsGl)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

// A finger's brush stroke on a 1024x1024 paintable texture, one frame's worth at a time
// (the painting, the running count and the changed region's upload bytes), and slicing
// a 2,000-triangle mesh by a plane (pieces, caps and all).
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_cutting.h"
#include "engine/render/paintable_texture.h"
#include "engine/render/primitives.h"

using namespace engine;

namespace {

// One frame: the finger moved `speed` pixels along a wavy sweep across the picture; the
// brush paints that segment and the renderer's upload bytes for it are prepared. Each
// sweep takes a new path over dirt; every eight sweeps the pane is reset, untimed.
void BM_PaintStrokeFrame1024(benchmark::State& state) {
    const float radius = static_cast<float>(state.range(0));
    const float speed = 40.0f;
    PaintableTexture pane(Image(1024, 1024, Color::hex(0x8A7A66)), Color(0.85f, 0.93f, 1.0f, 0.25f));
    PaintableTexture::Brush brush{radius, 0.6f, 1.0f};
    int sweep = 0;
    float x = 0;
    auto at = [&](float px) {
        return Vec2{px, 512 + 380 * std::sin(static_cast<float>(sweep) * 2.1f + px * 0.006f)};
    };
    size_t bytes = 0;
    for (auto _ : state) {
        if (x >= 1024) {
            x = 0;
            if (++sweep % 8 == 0) {
                state.PauseTiming();
                pane.reset();
                state.ResumeTiming();
            }
        }
        uint64_t before = pane.texture()->version();
        pane.paint(at(x), at(x + speed), brush);
        x += speed;
        std::vector<uint8_t> upload = pane.texture()->image().premultipliedBytes(pane.texture()->changedSince(before));
        bytes += upload.size();
        benchmark::DoNotOptimize(pane.remainingRatio());
        benchmark::DoNotOptimize(upload.data());
    }
    state.counters["upload_kB"] =
        benchmark::Counter(static_cast<double>(bytes) / 1024.0 / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PaintStrokeFrame1024)->Arg(48)->Arg(96)->Unit(benchmark::kMicrosecond);

// A sphere of 2,016 triangles sliced off-centre at a slant; a new plane every time.
void BM_Slice2000Triangles(benchmark::State& state) {
    MeshPtr ball = meshes::sphere(0.5f, 42, 25);
    state.counters["triangles"] = ball->triangleCount();
    int i = 0;
    for (auto _ : state) {
        float a = 0.37f * static_cast<float>(i++);
        MeshCut cut = cutMesh(*ball, {0.1f * std::sin(a), 0.05f, 0}, {std::cos(a), 1.0f, std::sin(a)});
        benchmark::DoNotOptimize(cut.above->triangleCount() + cut.below->triangleCount());
    }
}
BENCHMARK(BM_Slice2000Triangles)->Unit(benchmark::kMicrosecond);

// Breaking the same sphere into six chunks (five cuts) with their hull points.
void BM_Break2000TrianglesIntoSix(benchmark::State& state) {
    MeshPtr ball = meshes::sphere(0.5f, 42, 25);
    Random random(3);
    for (auto _ : state) benchmark::DoNotOptimize(breakMesh(*ball, 6, random).size());
}
BENCHMARK(BM_Break2000TrianglesIntoSix)->Unit(benchmark::kMicrosecond);

}  // namespace

#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/log.h"
#include "bench/support/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "games/colour-sort/ColorController.h"
#include "games/colour-sort/scene.h"

using namespace engine;

namespace {

// The row as shipped with a finger dragging one swatch to and fro across it: each frame the
// UI routes the drag, the swatch follows and the placeholder finds its slot.
void BM_ColourSortFrameDragging(benchmark::State& state) {
    setLogQuiet(true);
    bench::Scene scene(Game_40::entry());
    World& world = scene.world;
    auto* controller = world.findObjectOfType<Game_40::ColorController>();
    const Rect row = rectTransformOf(controller->gameObject())->screenRect();
    auto& input = world.system<Input>();
    const float h = static_cast<float>(world.screen.height);
    const float y = h - row.center().y;
    input.pointerDown(0, row.x + row.width * 0.06f, y);
    world.frame(1 / 60.0f);
    long frame = 0;
    for (auto _ : state) {
        const float t = 0.5f + 0.45f * std::sin(static_cast<float>(frame) * 0.05f);
        input.pointerMove(0, row.x + row.width * t, y - 20);
        world.frame(1 / 60.0f);
        ++frame;
    }
    int dragging = 0;
    for (auto& item : controller->colorItems) dragging += item->dragging();
    state.counters["dragging"] = dragging;
    input.pointerUp(0, row.x, y);
    world.frame(1 / 60.0f);
}
BENCHMARK(BM_ColourSortFrameDragging)->Unit(benchmark::kMicrosecond);

}  // namespace

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/draw_list_2d.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_view.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text_view.h"
#include "engine/ui/ui_factory.h"

using namespace engine;

namespace {

// A hub-sized tree: three tab panels, each a scroll view of a two-column grid of 47
// tiles (image, icon, label), under an overlay bar of four buttons.
void buildHub(World& world) {
    Canvas* canvas = createCanvas(world, "Hub");
    for (int tab = 0; tab < 3; ++tab) {
        ScrollRect* scroll = createScrollView(world, "Panel" + std::to_string(tab), canvas->gameObject());
        rectOf(scroll)->stretch({0, 0}, {0, -300});
        scroll->movementType = ScrollRect::MovementType::Clamped;
        GameObject* content = scroll->content->gameObject();
        auto* grid = content->addComponent<GridLayoutGroup>();
        grid->cellSize = {450, 500};
        grid->spacing = {50, 50};
        grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 2;
        grid->childAlignment = TextAnchor::UpperCenter;
        content->addComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < 47; ++i) {
            Button* tile = createButton(world, "Tile" + std::to_string(i), content, Color{0.9f, 0.95f, 1, 1});
            ImageView* icon = createImage(world, "Icon", tile->gameObject(), Color{0.4f, 0.6f, 0.9f, 1});
            rectOf(icon)->place({0.5f, 1}, {0, -40}, {300, 300});
            TextView* label = createText(world, "Label", tile->gameObject(), "Game " + std::to_string(i), 44);
            label->alignment = TextAnchor::MiddleCenter;
            rectOf(label)->place({0.5f, 0}, {0, 30}, {420, 100});
        }
    }
    Canvas* overlay = createCanvas(world, "Overlay", 10);
    for (int i = 0; i < 4; ++i) {
        Button* b = createButton(world, "Button" + std::to_string(i), overlay->gameObject(), Color::white());
        rectOf(b)->place({0, 1}, {40.0f + 200.0f * static_cast<float>(i), -40}, {160, 160});
    }
}

// One frame of the hub at rest: layout once before drawing, no touches, drawing into the list.
void BM_HubFrameIdle(benchmark::State& state) {
    World world;
    world.system<Input>();
    world.system<DrawList2D>();
    buildHub(world);
    world.frame(1 / 60.0f);
    for (auto _ : state) world.frame(1 / 60.0f);
    state.counters["quads"] = static_cast<double>(world.system<DrawList2D>().items().size());
}
BENCHMARK(BM_HubFrameIdle)->Unit(benchmark::kMicrosecond);

// The same with a finger dragging the list (a hit test and a scroll every frame).
void BM_HubFrameDragging(benchmark::State& state) {
    World world;
    Input& input = world.system<Input>();
    world.system<DrawList2D>();
    buildHub(world);
    world.frame(1 / 60.0f);
    input.pointerDown(0, 270, 700);
    world.frame(1 / 60.0f);
    float y = 700;
    float step = -3;
    for (auto _ : state) {
        y += step;
        if (y < 300 || y > 800) step = -step;
        input.pointerMove(0, 270, y);
        world.frame(1 / 60.0f);
    }
}
BENCHMARK(BM_HubFrameDragging)->Unit(benchmark::kMicrosecond);

}  // namespace

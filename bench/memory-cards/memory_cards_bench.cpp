#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "bench/support/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "games/memory-cards/CardController.h"
#include "games/memory-cards/scene.h"

using namespace engine;

namespace {

// The table as shipped, a finger tapping card after card: each frame a ray on a tap, cards
// turning (tweens, lift and shadow) and pairs compared.
void BM_MemoryCardsFrameTapping(benchmark::State& state) {
    setLogQuiet(true);
    bench::Scene scene(Game_38::entry());
    World& world = scene.world;
    auto* controller = world.findObjectOfType<Game_38::CardController>();
    Camera* camera = Camera::main(world);
    auto& input = world.system<Input>();
    long frame = 0;
    size_t next = 0;
    float x = 0, y = 0;
    for (auto _ : state) {
        // A tap every 20 frames, on the cards in deck order.
        if (frame % 20 == 0) {
            Game_38::Card* card = controller->cards[next++ % controller->cards.size()].get();
            Vec3 s = camera->worldToScreenPoint(card->transform().position());
            x = s.x;
            y = static_cast<float>(world.screen.height) - s.y;
            input.pointerDown(0, x, y);
        } else if (frame % 20 == 1) {
            input.pointerUp(0, x, y);
        }
        world.frame(1 / 60.0f);
        ++frame;
    }
    state.counters["pairs"] = controller->number;
}
BENCHMARK(BM_MemoryCardsFrameTapping)->Unit(benchmark::kMicrosecond);

}  // namespace

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;

namespace {

// A busy arcade screen: `n` sprites, each with a state player cycling four frames while a
// scale and a colour track loop, and two int-driven transitions checked every frame.
void BM_FrameOfAnimators(benchmark::State& state) {
    World world;
    std::vector<SpritePtr> frames;
    for (int i = 0; i < 4; ++i) frames.push_back(std::make_shared<Sprite>());
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        GameObject* o = world.createObject("A" + std::to_string(i));
        auto* sr = o->addComponent<SpriteRenderer>();
        auto* a = o->addComponent<Animator>();
        AnimationState walk{"Walk", {track::scalePunch(o, {1, 1, 1}, 1.1f, 0.5f),
                                     track::spriteColor(sr, Color::white(), {1, 0.8f, 0.8f, 1}, 0.5f)},
                            frames, 8, true};
        a->addState(walk);
        walk.name = "WalkLeft";
        a->addState(walk);
        a->addTransition({"", "WalkLeft", {AnimationCondition::equals("Dir", 1)}});
        a->addTransition({"", "Walk", {AnimationCondition::equals("Dir", 2)}});
        a->setInteger("Dir", 2);
    }
    world.frame(1 / 60.0f);
    for (auto _ : state) world.frame(1 / 60.0f);
    state.counters["animators"] = n;
}
BENCHMARK(BM_FrameOfAnimators)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

/*
 * Starts and stops two endless tweens according to how recently the screen was touched. update()
 * either resets the idle clock and calls begin(), or lets the clock grow until rest() is due;
 * moving_ keeps either from being repeated every frame.
 */
#include "games/knife-throw/MenuMotion.h"

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"

namespace Knife {

void MenuMotion::start() { begin(); }

void MenuMotion::update() {
    if (world().system<engine::Input>().touchCount() > 0) {
        sinceTouch_ = 0;
        if (!moving_) begin();
        return;
    }
    sinceTouch_ += time().unscaledDeltaTime;
    if (moving_ && sinceTouch_ >= kRestAfter) rest();
}

void MenuMotion::begin() {
    moving_ = true;
    if (engine::GameObject* t = target.get())
        engine::tween::rotateLocalBy(t, {0, 0, -360}, 14).setEase(engine::Ease::Linear).setLoops(-1);
    if (engine::GameObject* b = playButton.get())
        engine::tween::scaleTo(b, {1.06f, 1.06f, 1}, 0.8f)
            .setEase(engine::Ease::InOutSine)
            .setLoops(-1, engine::LoopType::PingPong);
}

void MenuMotion::rest() {
    moving_ = false;
    // Both loops were started with -1 and never finish by themselves, so they must be cancelled.
    // The button's goes before the settling tween starts, or two tweens would drive its scale.
    auto& tweens = world().system<engine::TweenSystem>();
    // The target stops where it is; the button settles back to its own size.
    if (engine::GameObject* t = target.get()) tweens.cancelTarget(t);
    if (engine::GameObject* b = playButton.get()) {
        tweens.cancelTarget(b);
        engine::tween::scaleTo(b, {1, 1, 1}, 0.3f).setEase(engine::Ease::OutSine);
    }
}

void MenuMotion::dumpFields(nlohmann::json& fields) const {
    fields["moving"] = moving_;
    fields["sinceTouch"] = sinceTouch_;
}

}  // namespace Knife

/*
 * Each touch that begins borrows the next ring from a fixed pool, moves it under the finger and
 * runs a growth tween and a fade of equal length; the end of the fade hides the ring again. The
 * running count modulo the pool size picks the ring, so with three rings the fourth touch takes
 * the first one back.
 */
#include "toys/breathing/TouchRipple.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_factory.h"
#include "kit/kit.h"

namespace Game_37 {

void TouchRipple::update() {
    for (const engine::Touch& touch : kit::sceneTouches(world()))
        if (touch.phase == engine::TouchPhase::Began) ripple(touch.position);
}

void TouchRipple::ripple(engine::Vec2 screenPosition) {
    engine::RectTransform* canvas = area.get();
    if (!canvas || rings.empty()) return;
    engine::ImageView* ring = rings[static_cast<size_t>(ripples % static_cast<int>(rings.size()))].get();
    // Counted before the null check, so a ring that is gone costs one touch and the next touch
    // moves on to another.
    ++ripples;
    if (!ring) return;
    engine::GameObject* o = ring->gameObject();
    // A ring taken back early may still be spreading; its old tweens would keep writing scale and
    // alpha over the new ones.
    engine::tween::cancel(o);
    engine::rectOf(ring)->anchoredPosition = canvas->screenToLocal(screenPosition);
    o->transform().setLocalScale({0.2f, 0.2f, 0.2f});
    o->setActive(true);
    engine::tween::scaleTo(o, {1.0f, 1.0f, 1.0f}, kSeconds).setEase(engine::Ease::OutCubic);
    // The callbacks run on later frames, so they hold a Ref and look the ring up again rather than
    // keep a raw pointer.
    engine::Ref<engine::ImageView> look = ring->ref<engine::ImageView>();
    engine::tween::value(o, 0.7f, 0.0f, kSeconds, [look](float a) {
        if (engine::ImageView* r = look.get()) r->color.a = a;
    }).onComplete([look] {
        if (engine::ImageView* r = look.get()) r->gameObject()->setActive(false);
    });
    kit::playEffect(bell);
}

void TouchRipple::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["ripples"] = ripples;
}

}  // namespace Game_37

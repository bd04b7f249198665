/*
 * Tweens one field of a UI component through the world's TweenSystem. The public functions differ
 * in the field they pick; fieldTween does the shared work with two nested callbacks, an outer one
 * that reads the start value and returns an inner one that writes the blended value for a given t.
 * Both reach the component through a Ref, not a raw pointer.
 */
#include "engine/ui/ui_tween.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine::tween {

namespace {

template <class V>
V lerpTo(V a, V b, float t) {
    // The end value is returned as it stands, because a + (b - a) can miss b in float: from 1e8 to
    // 1 it rounds to 0.
    return t == 1.0f ? b : a + (b - a) * t;
}
Color lerpTo(Color a, Color b, float t) {
    if (t == 1.0f) return b;
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A tween of one field of a component, started from the field's value when it begins.
template <class C, class V, class Get, class Set>
Tween& fieldTween(C* component, V to, float duration, Get get, Set set) {
    // The component is used right here, so it must not be null.
    GameObject* target = component->gameObject();
    Ref<C> ref = component->template ref<C>();
    return target->world().template system<TweenSystem>().add(target, duration, [ref, to, get, set] {
        C* c = ref.get();
        // With the component already gone there is nothing to read; to just fills the slot, and
        // the inner callback then skips its write.
        V from = c ? get(*c) : to;
        return Tween::Apply([ref, from, to, set](float t) {
            if (C* live = ref.get()) set(*live, lerpTo(from, to, t));
        });
    });
}

}  // namespace

Tween& fade(CanvasGroup* group, float toAlpha, float duration) {
    return fieldTween(group, toAlpha, duration, [](CanvasGroup& g) { return g.alpha; },
                      [](CanvasGroup& g, float v) { g.alpha = v; });
}

Tween& fade(Graphic* graphic, float toAlpha, float duration) {
    return fieldTween(graphic, toAlpha, duration, [](Graphic& g) { return g.color.a; },
                      [](Graphic& g, float v) { g.color.a = v; });
}

Tween& colorTo(Graphic* graphic, Color to, float duration) {
    return fieldTween(graphic, to, duration, [](Graphic& g) { return g.color; },
                      [](Graphic& g, Color v) { g.color = v; });
}

Tween& sizeTo(RectTransform* rect, Vec2 sizeDelta, float duration) {
    return fieldTween(rect, sizeDelta, duration, [](RectTransform& r) { return r.sizeDelta; },
                      [](RectTransform& r, Vec2 v) { r.sizeDelta = v; });
}

Tween& moveAnchoredTo(RectTransform* rect, Vec2 anchoredPosition, float duration) {
    return fieldTween(rect, anchoredPosition, duration, [](RectTransform& r) { return r.anchoredPosition; },
                      [](RectTransform& r, Vec2 v) { r.anchoredPosition = v; });
}

}  // namespace engine::tween

/*
 * Turns pointer positions into a value and the value into anchors. Setters, refresh and drags all
 * end in set(), which clamps, stores, re-anchors and then notifies. Drags use the grabOffset_ left
 * by the last press, so onPointerDown has to come before onDrag.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/ui/rect_transform.h"

namespace engine {

float Slider::clampValue(float v) const {
    // minValue may be above maxValue; std::clamp needs its bounds in order.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

float Slider::normalizedValue() const {
    if (mathf::approximately(minValue, maxValue)) return 0;
    return mathf::inverseLerp(minValue, maxValue, value_);
}

void Slider::setNormalizedValue(float t) { setValue(mathf::lerp(minValue, maxValue, t)); }

void Slider::set(float v, bool notify) {
    float next = clampValue(v);
    bool changed = next != value_;
    // The value and visuals are in place before listeners run, so a listener reads the new state.
    // Visuals update even for an unchanged value, because refresh() may follow a new range.
    value_ = next;
    updateVisuals();
    if (changed && notify) onValueChanged.invoke(value_);
}

void Slider::onEnable() { set(value_, false); }

void Slider::updateVisuals() {
    float t = normalizedValue();
    int a = axis();
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin = {0, 0};
        fill->anchorMax = {1, 1};
        // At t = 0.25 a reversed fill spans 0.75 to 1, otherwise 0 to 0.25.
        if (reversed())
            axisOf(fill->anchorMin, a) = 1 - t;
        else
            axisOf(fill->anchorMax, a) = t;
    }
    if (RectTransform* handle = handleRect.get()) {
        handle->anchorMin = {0, 0};
        handle->anchorMax = {1, 1};
        float p = reversed() ? 1 - t : t;
        axisOf(handle->anchorMin, a) = p;
        axisOf(handle->anchorMax, a) = p;
    }
}

RectTransform* Slider::slideArea() const {
    if (RectTransform* h = handleRect.get(); h && h->parentRect()) return h->parentRect();
    if (RectTransform* f = fillRect.get(); f && f->parentRect()) return f->parentRect();
    return gameObject()->getComponent<RectTransform>();
}

void Slider::followPointer(Vec2 screenPos) {
    RectTransform* area = slideArea();
    if (!area) return;
    UIPlacement p = area->placement();
    int a = axis();
    float length = axisOf(p.rect.size(), a);
    if (length <= 0) return;
    // Distance from the area's start edge: with rect.x = -300, width 600, no grab offset and the
    // pointer at 150, along is 450 and t is 0.75, or 0.25 when reversed.
    float along = axisOf(p.fromScreen(screenPos), a) - grabOffset_ - axisOf(Vec2{p.rect.x, p.rect.y}, a);
    float t = mathf::clamp01(along / length);
    setNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::onPointerDown(const PointerEvent& e) {
    Selectable::onPointerDown(e);
    if (!isActiveAndEnabled() || !isInteractable()) return;
    grabOffset_ = 0;
    RectTransform* handle = handleRect.get();
    RectTransform* area = slideArea();
    if (handle && area && handle->containsScreenPoint(e.position)) {
        // Keep the grab point under the finger instead of jumping the handle's centre there.
        UIPlacement hp = handle->placement();
        Vec2 c = hp.rect.center();
        // The handle's centre goes through screen space into the slide area's units, so it can be
        // compared with the pointer. A grab 20 units past the centre stores 20, which
        // followPointer subtracts, and the value stays put until a drag.
        Vec2 centre = area->placement().fromScreen(hp.toScreen(c));
        grabOffset_ = axisOf(area->placement().fromScreen(e.position), axis()) - axisOf(centre, axis());
        return;
    }
    followPointer(e.position);
}

void Slider::onInitializePotentialDrag(const PointerEvent& e) { e.useDragThreshold = false; }

void Slider::onDrag(const PointerEvent& e) {
    if (isActiveAndEnabled() && isInteractable()) followPointer(e.position);
}

void Slider::dumpFields(nlohmann::json& fields) const {
    Selectable::dumpFields(fields);
    fields["value"] = value_;
    fields["minValue"] = minValue;
    fields["maxValue"] = maxValue;
}

}  // namespace engine

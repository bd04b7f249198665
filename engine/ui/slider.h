#pragma once
// A value between minValue and maxValue set by dragging. A press on the handle drags
// it from where it was grabbed; a press elsewhere on the slider jumps the value there.
// The handle moves inside its parent's rectangle (the slide area) and the fill
// rectangle grows from the start edge; both are re-anchored whenever the value changes.
#include <nlohmann/json_fwd.hpp>

#include "engine/core/ref.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public InitializePotentialDragHandler, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    UIEvent<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float v) { set(v, true); }
    void setValueWithoutNotify(float v) { set(v, false); }
    float normalizedValue() const;
    void setNormalizedValue(float t);
    // Re-applies the range to the value (after changing min, max or wholeNumbers).
    void refresh() { set(value_, true); }

    void onEnable() override;
    void onPointerDown(const PointerEvent& e) override;
    void onInitializePotentialDrag(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    void set(float v, bool notify);
    float clampValue(float v) const;
    void updateVisuals();
    void followPointer(Vec2 screenPos);
    RectTransform* slideArea() const;
    int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

    float value_ = 0;
    float grabOffset_ = 0;  // along the axis, in the slide area's units
};

}  // namespace engine

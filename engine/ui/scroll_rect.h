#pragma once
// A viewport that a finger drags its content through. The content moves with the finger
// along the enabled axes; on release it glides on (inertia) and slows by
// decelerationRate per second. At the ends, Clamped stops the content at the edge,
// Elastic lets it stretch past and springs back, Unrestricted does neither. Content
// smaller than the viewport does not scroll. A drag that starts on a button inside
// scrolls and the button does not click. The mouse wheel scrolls too.
// Positions: normalized (0, 0) shows the content's bottom-left, (1, 1) its top-right.
#include <nlohmann/json_fwd.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/math/vec.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_event.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // this object's rectangle when empty
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 60;     // canvas units per wheel step
    // Canvas units per second, in the content's own (parent's) units.
    Vec2 velocity;
    UIEvent<Vec2> onValueChanged;

    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setHorizontalNormalizedPosition(float v) { setNormalizedAxis(v, 0); }
    void setVerticalNormalizedPosition(float v) { setNormalizedAxis(v, 1); }
    bool isDragging() const { return dragging_; }
    void stopMovement() { velocity = {}; }

    void lateUpdate() override;
    void onDisable() override;
    void onInitializePotentialDrag(const PointerEvent& e) override;
    void onBeginDrag(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onEndDrag(const PointerEvent& e) override;
    void onScroll(const PointerEvent& e) override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    RectTransform* viewRect() const;
    // Canvas units per unit of the content's anchored position.
    Vec2 contentUnitScale() const;
    // The view and the content (grown to the view's size when smaller), in canvas units.
    bool bounds(Rect& view, Rect& contentBounds) const;
    // What to add to the content's anchored position, after moving it by `delta`, to
    // bring its edges back to the view's (zero inside, or when Unrestricted).
    Vec2 offsetFor(Vec2 delta) const;
    void setContentPosition(Vec2 position);
    void setNormalizedAxis(float value, int axis);
    float rubber(float overStretch, float viewSize) const;

    bool dragging_ = false;
    int dragFinger_ = -1;
    Vec2 pointerStart_;   // canvas units
    Vec2 contentStart_;
    Vec2 previousPosition_;
    Vec2 lastNormalized_{-1, -1};
    bool hasPrevious_ = false;
};

}  // namespace engine

#pragma once
// The rectangle of a UI element, laid out inside its parent's rectangle:
//   the anchors (fractions of the parent, min and max) mark a reference area;
//   the element's size is that area's size plus `sizeDelta`;
//   its pivot (a fraction of its own size) sits at the reference area's pivot point
//   plus `anchoredPosition`.
// Equal anchors give a fixed-size element placed relative to one point of the parent;
// anchors (0,0)-(1,1) stretch it with the parent, inset by the offsets.
// Units are canvas units (reference pixels of the 1080x1920 portrait layout). The
// object's local scale scales the element and its children about the pivot; rotation
// is not applied to UI.
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "engine/math/vec.h"
#include "engine/ui/ui_parts.h"
#include "engine/ui/ui_placement.h"
#include "engine/ui/ui_types.h"

namespace engine {

class Canvas;

enum class RectEdge { Left, Right, Top, Bottom };

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    // Distance of the lower-left / upper-right corner from the lower-left / upper-right
    // anchor. Setting one keeps the other corner where it is.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsetMin(Vec2 value);
    void setOffsetMax(Vec2 value);
    void setAnchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Fills the parent (anchors 0..1), inset by the two offsets.
    void stretch(Vec2 offsetMinValue = {}, Vec2 offsetMaxValue = {});
    // A fixed size placed at one anchor point of the parent.
    void place(Vec2 anchor, Vec2 position, Vec2 size, std::optional<Vec2> pivotValue = std::nullopt);
    // Makes the size along `axis` exactly `size`, keeping the anchors.
    void setSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent, `inset` from it, `size` long along that axis.
    void setInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // The rectangle this frame, computed through the parents up to the canvas.
    UIPlacement placement() const;
    // The same, given the parent's placement (what the layout walk uses).
    UIPlacement placeIn(const UIPlacement& parent) const;
    // Relative to the pivot, in this element's own units (as layouts and fitters see it).
    Rect rect() const;
    Vec2 size() const { return placement().rect.size(); }
    Rect canvasRect() const { return placement().canvasRect(); }
    // Window pixels, bottom-left origin, like touch positions.
    Rect screenRect() const { return placement().screenRect(); }
    bool containsScreenPoint(Vec2 screenPos) const { return screenRect().contains(screenPos); }
    // A window-pixel point in this element's units, relative to its pivot.
    Vec2 screenToLocal(Vec2 screenPos) const;

    // The outermost enabled canvas above (or on) this object; null outside any canvas.
    Canvas* rootCanvas() const;
    // The nearest rectangle above this one (objects without one are passed through).
    RectTransform* parentRect() const;

    // The UI components on this object (see ui_parts.h).
    const UIParts& parts() const { return parts_.get(*gameObject()); }

    void dumpFields(nlohmann::json& fields) const override;
    // An element appearing or going changes the layout: the next frame lays out early.
    void onEnable() override { markLayoutDirty(); }
    void onDisable() override { markLayoutDirty(); }
    void onDestroy() override { markLayoutDirty(); }

private:
    void markLayoutDirty() const;
    UIPartsCache parts_;
};

RectTransform* rectTransformOf(const GameObject* object);

}  // namespace engine

#pragma once
// Automatic layout. A layout group places its active children; a content size fitter
// sizes its own element to what it holds. Before drawing, when anything a pass reads
// changed (see ui_system.h), the UI lays out every canvas, widths first and then
// heights (so wrapped text knows its width before its height is asked): fitters from
// the deepest up, then groups from the top down.
//
// The sizes an element asks for come, in order, from a LayoutElement on it (values
// >= 0), a layout group on it, or its graphic (text metrics, sprite size).
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/component.h"
#include "engine/math/vec.h"
#include "engine/ui/ui_types.h"

namespace engine {

class GameObject;
class LayoutState;
class RectTransform;

// Overrides of what an element asks of the layout; -1 leaves a value to the element.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Sizes of the whole group along an axis, from its children.
    virtual float minSize(Axis axis) const = 0;
    virtual float preferredSize(Axis axis) const = 0;
    // Places the children along one axis.
    virtual void arrange(Axis axis) = 0;
    // Writes down the settings its sizes and placing read (the UI compares them between frames).
    virtual void saveSettings(LayoutState& out) const;

protected:
    // Active children with a rectangle, not ignoring layout, in sibling order. The list
    // is kept between calls (no allocation once it has grown); the count needs no list.
    const std::vector<RectTransform*>& layoutChildren() const;
    int layoutChildCount() const;
    // Where a block of `required` size starts along `axis`, aligned inside the padding.
    float startOffset(Axis axis, float required) const;
    Vec2 ownSize() const;

private:
    mutable std::vector<RectTransform*> children_;
};

// What an object asks of the layout along an axis.
float layoutMinSize(const GameObject& object, Axis axis);
float layoutPreferredSize(const GameObject& object, Axis axis);
float layoutFlexibleSize(const GameObject& object, Axis axis);

// Places `child` along `axis`, measured from its parent's left or top edge.
void setChildAlongAxis(RectTransform& child, Axis axis, float pos, float size);
void setChildPositionAlongAxis(RectTransform& child, Axis axis, float pos);

// Cells of one size in rows and columns: the hub's tile grid.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;  // fill rows first (Horizontal) or columns first
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // Columns and rows used for the current children and size.
    int columns() const;
    int rows() const;

    float minSize(Axis axis) const override;
    float preferredSize(Axis axis) const override;
    void arrange(Axis axis) override;
    void saveSettings(LayoutState& out) const override;

private:
    void cellCounts(int& cols, int& rowCount) const;
};

// Children in a row (Horizontal) or a column (Vertical).
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    // Sets the children's sizes (from what they ask) instead of only their positions.
    bool childControlWidth = true, childControlHeight = true;
    // Spreads spare room to the children (along the row) or stretches them (across it).
    bool childForceExpandWidth = true, childForceExpandHeight = true;

    float minSize(Axis axis) const override;
    float preferredSize(Axis axis) const override;
    void arrange(Axis axis) override;
    void saveSettings(LayoutState& out) const override;

protected:
    explicit LinearLayoutGroup(Axis main) : main_(main) {}

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes childSizes(const RectTransform& child, Axis axis) const;
    float total(Axis axis, bool preferred) const;
    Axis main_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

// Sizes its element to its own content (a layout group or a graphic on the same object).
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void apply(Axis axis);
    void dumpFields(nlohmann::json& fields) const override;
};

}  // namespace engine

/*
 * Measures elements and places the children of layout groups, one axis at a time. The layout*Size
 * functions ask an object's LayoutElement first, then its group and graphics; a linear group
 * measures its children through the same functions, so sizes are gathered recursively from the
 * leaves up. arrange() then divides the group's current size among the children and writes
 * positions, while ContentSizeFitter sizes its own element from the same measurements. arrange()
 * reads the size the element has at that moment, so a parent must have sized a nested group on an
 * axis before the group arranges its children there.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_state.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

float at(Vec2 v, Axis a) { return a == Axis::Horizontal ? v.x : v.y; }
float paddingOf(const RectOffset& p, Axis a) { return a == Axis::Horizontal ? p.horizontal() : p.vertical(); }

// The first live element decides alone: a second one on the same object is not consulted, even for
// fields the first leaves negative.
const LayoutElement* layoutElementOf(const GameObject& o) {
    UIParts scratch;
    for (LayoutElement* e : uiPartsOf(o, scratch).layoutElements)
        if (isLive(e)) return e;
    return nullptr;
}

const LayoutGroup* layoutGroupOf(const GameObject& o) {
    UIParts scratch;
    for (LayoutGroup* g : uiPartsOf(o, scratch).layoutGroups)
        if (isLive(g)) return g;
    return nullptr;
}

float pick(float horizontal, float vertical, Axis a) { return a == Axis::Horizontal ? horizontal : vertical; }

float currentSize(const RectTransform& r, Axis a) { return at(r.placement().rect.size(), a); }

}  // namespace

// A negative field means unset and falls through to the group, whereas 0 is a real answer and
// stops the search. Graphics give no minimum.
float layoutMinSize(const GameObject& o, Axis axis) {
    if (const LayoutElement* e = layoutElementOf(o)) {
        float v = pick(e->minWidth, e->minHeight, axis);
        if (v >= 0) return v;
    }
    if (const LayoutGroup* g = layoutGroupOf(o)) return g->minSize(axis);
    return 0;
}

// Never below the minimum. A preferred size set on the LayoutElement replaces what the content
// asks for, while without one the largest of the group and the live graphics wins: a group wanting
// 80 and a picture wanting 120 give 120.
float layoutPreferredSize(const GameObject& o, Axis axis) {
    float min = layoutMinSize(o, axis);
    if (const LayoutElement* e = layoutElementOf(o)) {
        float v = pick(e->preferredWidth, e->preferredHeight, axis);
        if (v >= 0) return std::max(v, min);
    }
    float v = 0;
    if (const LayoutGroup* g = layoutGroupOf(o)) v = std::max(v, g->preferredSize(axis));
    UIParts scratch;
    for (Graphic* gr : uiPartsOf(o, scratch).graphics)
        if (isLive(gr)) v = std::max(v, axis == Axis::Horizontal ? gr->preferredWidth() : gr->preferredHeight());
    return std::max(v, min);
}

// Comes from a LayoutElement alone, so a nested group with flexible children does not itself
// report as flexible.
float layoutFlexibleSize(const GameObject& o, Axis axis) {
    if (const LayoutElement* e = layoutElementOf(o)) {
        float v = pick(e->flexibleWidth, e->flexibleHeight, axis);
        if (v >= 0) return v;
    }
    return 0;
}

// pos is the distance from the parent's left edge, or from its top edge on the vertical axis, so
// it grows downwards.
void setChildAlongAxis(RectTransform& child, Axis axis, float pos, float size) {
    child.setInsetAndSizeFromParentEdge(axis == Axis::Horizontal ? RectEdge::Left : RectEdge::Top, pos, size);
}

// Moves without resizing: the current size is read and written back with the new inset.
void setChildPositionAlongAxis(RectTransform& child, Axis axis, float pos) {
    setChildAlongAxis(child, axis, pos, currentSize(child, axis));
}

namespace {
// The one test of who takes part in layout. Both the list and the counts below go through it, so
// they agree on the number of children.
RectTransform* layoutChild(const GameObject& ch) {
    if (ch.isDestroyed() || !ch.activeInHierarchy()) return nullptr;
    RectTransform* r = ch.getComponent<RectTransform>();
    if (!r) return nullptr;
    if (const LayoutElement* e = layoutElementOf(ch); e && e->ignoreLayout) return nullptr;
    return r;
}
}  // namespace

// Refills one member vector, so the returned reference changes under its holder if this is called
// again. Code reached from arrange() has to count or walk the children by other means.
const std::vector<RectTransform*>& LayoutGroup::layoutChildren() const {
    children_.clear();
    for (const auto& ch : gameObject()->children())
        if (RectTransform* r = layoutChild(*ch)) children_.push_back(r);
    return children_;
}

int LayoutGroup::layoutChildCount() const {
    int n = 0;
    for (const auto& ch : gameObject()->children())
        if (layoutChild(*ch)) ++n;
    return n;
}

Vec2 LayoutGroup::ownSize() const {
    RectTransform* r = gameObject()->getComponent<RectTransform>();
    return r ? r->placement().rect.size() : Vec2{};
}

// required is the content without padding. With size 200, padding 10 on both sides, required 100
// and a fraction of 0.5, the surplus is 80 and the start 10 + 40 = 50. The surplus may be
// negative, in which case the content starts before the padding edge unless the fraction is 0.
float LayoutGroup::startOffset(Axis axis, float required) const {
    float available = at(ownSize(), axis) - paddingOf(padding, axis);
    float surplus = available - required;
    float fraction = axis == Axis::Horizontal ? horizontalFraction(childAlignment) : verticalFraction(childAlignment);
    return (axis == Axis::Horizontal ? padding.left : padding.top) + surplus * fraction;
}

void LayoutGroup::saveSettings(LayoutState& out) const {
    out.add(padding.left);
    out.add(padding.right);
    out.add(padding.top);
    out.add(padding.bottom);
    out.add(static_cast<int>(childAlignment));
}

// ---- grid ----

void GridLayoutGroup::saveSettings(LayoutState& out) const {
    LayoutGroup::saveSettings(out);
    out.add(cellSize);
    out.add(spacing);
    out.add(static_cast<int>(startCorner));
    out.add(static_cast<int>(startAxis));
    out.add(static_cast<int>(constraint));
    out.add(constraintCount);
}

// A fixed count sets one direction and the children fill the other, rounded up: 7 children in 3
// columns need (7 + 2) / 3 = 3 rows. Constraint counts below 1 are treated as 1.
void GridLayoutGroup::cellCounts(int& cols, int& rowCount) const {
    int n = layoutChildCount();
    Vec2 size = ownSize();
    int countX = 1, countY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        countX = std::max(1, constraintCount);
        countY = n > countX ? (n + countX - 1) / countX : 1;
    } else if (constraint == Constraint::FixedRowCount) {
        countY = std::max(1, constraintCount);
        countX = n > countY ? (n + countY - 1) / countY : 1;
    } else {
        auto fit = [](float space, float pad, float cell, float gap) {
            // One gap is added to the space because n cells have only n - 1 gaps: 320 wide with
            // cells of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps an exact fit from
            // rounding down to one fewer, and the first test avoids dividing by zero.
            return cell + gap <= 0 ? 1 : std::max(1, static_cast<int>(std::floor((space - pad + gap + 0.001f) / (cell + gap))));
        };
        countX = fit(size.x, padding.horizontal(), cellSize.x, spacing.x);
        countY = fit(size.y, padding.vertical(), cellSize.y, spacing.y);
    }
    // At least 1 even with no children, which keeps the upper bounds of the clamps below from
    // falling under their lower bound of 1.
    int m = std::max(n, 1);
    if (startAxis == Axis::Horizontal) {
        cols = std::clamp(countX, 1, m);
        rowCount = std::clamp(countY, 1, (m + countX - 1) / countX);
    } else {
        rowCount = std::clamp(countY, 1, m);
        cols = std::clamp(countX, 1, (m + countY - 1) / countY);
    }
    // Flexible counts along the cross axis follow the children, not the current size.
    if (constraint == Constraint::Flexible) {
        // With 7 children and room for 3 columns and 2 rows, the clamps above leave 2 rows; this
        // makes it 3, so the last child has a cell even if it lies outside the rectangle.
        if (startAxis == Axis::Horizontal)
            rowCount = (m + cols - 1) / cols;
        else
            cols = (m + rowCount - 1) / rowCount;
    }
}

int GridLayoutGroup::columns() const {
    int c = 1, r = 1;
    cellCounts(c, r);
    return c;
}

int GridLayoutGroup::rows() const {
    int c = 1, r = 1;
    cellCounts(c, r);
    return r;
}

// Cells have a fixed size and do not shrink, so the minimum is the preferred size.
float GridLayoutGroup::minSize(Axis axis) const { return preferredSize(axis); }

float GridLayoutGroup::preferredSize(Axis axis) const {
    int n = layoutChildCount();
    int count = 0;
    // A flexible grid asks for a roughly square shape, whatever its present width: 10 children
    // give ceil(sqrt(10)) = 4 columns.
    if (axis == Axis::Horizontal) {
        if (constraint == Constraint::FixedColumnCount)
            count = constraintCount;
        else if (constraint == Constraint::FixedRowCount)
            count = (n + std::max(1, constraintCount) - 1) / std::max(1, constraintCount);
        else
            count = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    } else {
        // The flexible case divides by columns(), which depends on the element's present size.
        // With a horizontal start axis that is its width, so the width has to be settled before
        // the height is asked for.
        if (constraint == Constraint::FixedColumnCount)
            count = (n + std::max(1, constraintCount) - 1) / std::max(1, constraintCount);
        else if (constraint == Constraint::FixedRowCount)
            count = constraintCount;
        else
            count = (n + columns() - 1) / columns();
    }
    count = std::max(count, 0);
    float cell = at(cellSize, axis), gap = at(spacing, axis);
    // Each cell brings a gap and the last one is taken back: 4 cells of 100 with gaps of 10 give
    // 440 - 10 = 430. No cells leave just the padding.
    return paddingOf(padding, axis) + (cell + gap) * static_cast<float>(count) - (count > 0 ? gap : 0.0f);
}

void GridLayoutGroup::arrange(Axis axis) {
    const std::vector<RectTransform*>& children = layoutChildren();
    if (children.empty()) return;
    int cols = 1, rowCount = 1;
    cellCounts(cols, rowCount);
    int perMainAxis = startAxis == Axis::Horizontal ? cols : rowCount;
    // startCorner is read as two bits: the low one mirrors columns, the high one rows. The enum's
    // values must keep that order.
    int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
    float required = axis == Axis::Horizontal
                         ? cols * cellSize.x + (cols - 1) * spacing.x
                         : rowCount * cellSize.y + (rowCount - 1) * spacing.y;
    float start = startOffset(axis, required);
    for (size_t i = 0; i < children.size(); ++i) {
        int k = static_cast<int>(i);
        // The child's index runs along the start axis first. With 3 columns and a horizontal start
        // axis, child 3 lands at x 0, y 1; mirrored from the right, x becomes 3 - 1 - 0 = 2.
        int x = startAxis == Axis::Horizontal ? k % perMainAxis : k / perMainAxis;
        int y = startAxis == Axis::Horizontal ? k / perMainAxis : k % perMainAxis;
        if (cornerX == 1) x = cols - 1 - x;
        if (cornerY == 1) y = rowCount - 1 - y;
        if (axis == Axis::Horizontal)
            setChildAlongAxis(*children[i], axis, start + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        else
            setChildAlongAxis(*children[i], axis, start + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

// ---- rows and columns ----

void LinearLayoutGroup::saveSettings(LayoutState& out) const {
    LayoutGroup::saveSettings(out);
    out.add(spacing);
    out.add(childControlWidth);
    out.add(childControlHeight);
    out.add(childForceExpandWidth);
    out.add(childForceExpandHeight);
}

// The result keeps min no larger than preferred, which the clamp in arrange() relies on. A child
// whose size is not controlled counts as rigid at its current size.
LinearLayoutGroup::ChildSizes LinearLayoutGroup::childSizes(const RectTransform& child, Axis axis) const {
    bool control = axis == Axis::Horizontal ? childControlWidth : childControlHeight;
    bool expand = axis == Axis::Horizontal ? childForceExpandWidth : childForceExpandHeight;
    ChildSizes s{};
    if (!control) {
        s.min = s.preferred = currentSize(child, axis);
        s.flexible = 0;
    } else {
        const GameObject& o = *child.gameObject();
        s.min = layoutMinSize(o, axis);
        s.preferred = std::max(s.min, layoutPreferredSize(o, axis));
        s.flexible = layoutFlexibleSize(o, axis);
    }
    // Forced expansion gives every child at least one share of the surplus. An uncontrolled child
    // then gets a larger slot but keeps its own size within it.
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

float LinearLayoutGroup::total(Axis axis, bool preferred) const {
    // Walks the children itself: arrange() holds the shared list while it calls this.
    float sum = 0, widest = 0;
    int n = 0;
    for (const auto& ch : gameObject()->children()) {
        RectTransform* c = layoutChild(*ch);
        if (!c) continue;
        ChildSizes s = childSizes(*c, axis);
        float v = preferred ? s.preferred : s.min;
        sum += v;
        widest = std::max(widest, v);
        ++n;
    }
    float pad = paddingOf(padding, axis);
    // Across the main axis the children lie side by side, so the largest one decides; along it
    // they add up, with gaps only between them. Children of 50 and 70 with spacing 10 give 70
    // across and 130 along, plus padding.
    if (axis != main_) return pad + widest;
    return pad + sum + (n == 0 ? 0.0f : spacing * static_cast<float>(n - 1));
}

float LinearLayoutGroup::minSize(Axis axis) const { return total(axis, false); }
float LinearLayoutGroup::preferredSize(Axis axis) const { return total(axis, true); }

void LinearLayoutGroup::arrange(Axis axis) {
    const std::vector<RectTransform*>& children = layoutChildren();
    if (children.empty()) return;
    bool control = axis == Axis::Horizontal ? childControlWidth : childControlHeight;
    float alignment = axis == Axis::Horizontal ? horizontalFraction(childAlignment) : verticalFraction(childAlignment);
    float size = at(ownSize(), axis);
    float inner = size - paddingOf(padding, axis);

    if (axis != main_) {
        for (RectTransform* c : children) {
            ChildSizes s = childSizes(*c, axis);
            // A flexible child fills the inner space, a rigid one stops at its preferred size, and
            // neither goes below its minimum. With inner 200, min 20 and preferred 80, the slot is
            // 200 if flexible and 80 if not.
            float required = std::clamp(inner, s.min, s.flexible > 0 ? std::max(size, s.min) : s.preferred);
            float start = startOffset(axis, required);
            if (control)
                setChildAlongAxis(*c, axis, start, required);
            else
                setChildPositionAlongAxis(*c, axis, start + (required - currentSize(*c, axis)) * alignment);
        }
        return;
    }

    // From here the children are laid one after another from the left or top padding, each in a
    // slot of its own.
    float pos = axis == Axis::Horizontal ? padding.left : padding.top;
    float totalMin = total(axis, false), totalPreferred = total(axis, true);
    float totalFlexible = 0;
    for (RectTransform* c : children) totalFlexible += childSizes(*c, axis).flexible;
    float flexMultiplier = 0;
    // Both totals include the padding, so they are compared with the full size. startOffset adds
    // the padding itself, which is why it is taken off again in the call below.
    float surplus = size - totalPreferred;
    if (surplus > 0) {
        if (totalFlexible == 0)
            pos = startOffset(axis, totalPreferred - paddingOf(padding, axis));
        else
            flexMultiplier = surplus / totalFlexible;
    }
    // How far the children grow from minimum to preferred: totals of 100 and 200 in a size of 150
    // give 0.5. Below the total minimum it stays 0, so the children keep their minimum and
    // overflow. Equal totals would divide by zero, and there the two sizes are the same anyway.
    float minToPreferred =
        totalMin != totalPreferred ? mathf::clamp01((size - totalMin) / (totalPreferred - totalMin)) : 0.0f;
    for (RectTransform* c : children) {
        ChildSizes s = childSizes(*c, axis);
        // The flexible part is non-zero only when there is surplus, so it comes on top of the full
        // preferred size. A surplus of 60 over flexible values 1 and 2 adds 20 and 40.
        float childSize = mathf::lerp(s.min, s.preferred, minToPreferred) + s.flexible * flexMultiplier;
        if (control)
            setChildAlongAxis(*c, axis, pos, childSize);
        else
            setChildPositionAlongAxis(*c, axis, pos + (childSize - currentSize(*c, axis)) * alignment);
        // Advances by the slot, not by the child's own size, so an uncontrolled child smaller than
        // its slot leaves the rest of it empty.
        pos += childSize + spacing;
    }
}

// ---- fitter ----

void ContentSizeFitter::apply(Axis axis) {
    // Each axis has its own mode, and an unconstrained one leaves the element's size untouched.
    FitMode mode = axis == Axis::Horizontal ? horizontalFit : verticalFit;
    RectTransform* r = gameObject()->getComponent<RectTransform>();
    if (mode == FitMode::Unconstrained || !r) return;
    // Measures the fitter's own object, so a group beside it makes the element follow its
    // children. With no group, graphic or element size to measure, the result is 0.
    float size = mode == FitMode::MinSize ? layoutMinSize(*gameObject(), axis) : layoutPreferredSize(*gameObject(), axis);
    r->setSizeWithCurrentAnchors(axis, size);
}

void ContentSizeFitter::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["horizontalFit"] = static_cast<int>(horizontalFit);
    fields["verticalFit"] = static_cast<int>(verticalFit);
}

}  // namespace engine

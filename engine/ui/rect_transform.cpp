/*
 * Works out where a UI element lies from its anchors, pivot, position and size, and turns other
 * ways of stating a place into those fields. The setters only write fields; placement() computes
 * anew on each call, climbing to the outermost enabled canvas and applying placeIn() at each
 * rectangle on the way back down. A caller that already holds the parent's placement saves that
 * walk by using placeIn(). The offset setters build on the current pivot, so a pivot changed after
 * them moves the corners.
 */
#include "engine/ui/rect_transform.h"

#include <typeinfo>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

// The layout asks for placements many times a frame: the lookups on its path compare
// exact types (neither class has subclasses) instead of trying a cast on every component.
template <class T>
T* exactComponent(const GameObject& o) {
    for (const auto& c : o.components()) {
        const Component& component = *c;
        if (typeid(component) == typeid(T) && !component.isDestroyed()) return static_cast<T*>(c.get());
    }
    return nullptr;
}


// The base for an element under no enabled canvas: the window itself acts as the parent rectangle.
UIPlacement screenPlacement(const World& world) {
    UIPlacement p;
    p.rect = Rect(0, 0, static_cast<float>(world.screen.width), static_cast<float>(world.screen.height));
    return p;
}

}  // namespace

RectTransform* rectTransformOf(const GameObject* object) {
    return object ? exactComponent<RectTransform>(*object) : nullptr;
}

void RectTransform::markLayoutDirty() const {
    if (UISystem* ui = gameObject()->world().findSystem<UISystem>()) ui->markLayoutDirty();
}

// The reference area's size cancels out, so no parent is needed: position 10, sizeDelta 100 and
// pivot 0.5 give offsets of -40 and 60.
Vec2 RectTransform::offsetMin() const { return anchoredPosition - Vec2::scale(sizeDelta, pivot); }

Vec2 RectTransform::offsetMax() const {
    return anchoredPosition + Vec2::scale(sizeDelta, Vec2{1, 1} - pivot);
}

void RectTransform::setOffsetMin(Vec2 value) {
    Vec2 delta = value - offsetMin();
    // The size gives up what the corner moves, and the position takes the share that holds
    // offsetMax still: from position 10, size 100 and pivot 0.5, moving -40 to -20 gives size 80
    // and position 20, with the upper corner still at 60.
    sizeDelta -= delta;
    anchoredPosition += Vec2::scale(delta, Vec2{1, 1} - pivot);
}

void RectTransform::setOffsetMax(Vec2 value) {
    Vec2 delta = value - offsetMax();
    sizeDelta += delta;
    anchoredPosition += Vec2::scale(delta, pivot);
}

void RectTransform::stretch(Vec2 offsetMinValue, Vec2 offsetMaxValue) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    setOffsetMin(offsetMinValue);
    setOffsetMax(offsetMaxValue);
}

void RectTransform::place(Vec2 anchor, Vec2 position, Vec2 size, std::optional<Vec2> pivotValue) {
    anchorMin = anchorMax = anchor;
    // Without a pivot the anchor serves, so anchor (1,1) at position 0 puts the element's
    // upper-right corner on the parent's.
    pivot = pivotValue.value_or(anchor);
    anchoredPosition = position;
    sizeDelta = size;
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
    int a = static_cast<int>(axis);
    RectTransform* parent = parentRect();
    float parentSize = 0;
    if (parent)
        parentSize = axisOf(parent->placement().rect.size(), a);
    else if (Canvas* c = rootCanvas(); c && c->gameObject() != gameObject())
        parentSize = axisOf(c->size(), a);
    // Inverts the size rule of placeIn(): in a parent 1000 wide with anchors 0.25 and 0.75, a size
    // of 600 needs a sizeDelta of 100.
    axisOf(sizeDelta, a) = size - parentSize * (axisOf(anchorMax, a) - axisOf(anchorMin, a));
}

void RectTransform::setInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    int axis = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
    bool end = edge == RectEdge::Top || edge == RectEdge::Right;
    float anchor = end ? 1.0f : 0.0f;
    axisOf(anchorMin, axis) = anchor;
    axisOf(anchorMax, axis) = anchor;
    axisOf(sizeDelta, axis) = size;
    // From the far edge positions run negative: right edge, inset 10, size 100 and pivot 0.5 give
    // -60, so the element spans -110 to -10.
    axisOf(anchoredPosition, axis) = end ? -inset - size * (1 - axisOf(pivot, axis)) : inset + size * axisOf(pivot, axis);
}

UIPlacement RectTransform::placeIn(const UIPlacement& parent) const {
    const Rect& p = parent.rect;
    Vec2 refMin{p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height};
    Vec2 refMax{p.x + anchorMax.x * p.width, p.y + anchorMax.y * p.height};
    Vec2 refSize = refMax - refMin;
    Vec2 size = refSize + sizeDelta;
    Vec2 pivotPoint = refMin + Vec2::scale(refSize, pivot) + anchoredPosition;
    Vec2 corner = pivotPoint - Vec2::scale(size, pivot);

    UIPlacement out;
    out.rect = Rect(corner.x, corner.y, size.x, size.y);
    out.canvasScale = parent.canvasScale;
    Vec3 ls = gameObject()->transform().localScale();
    Vec2 s{ls.x, ls.y};
    // Scaling about the pivot: p -> pivot + s * (p - pivot), then the parent's mapping.
    out.scale = Vec2::scale(parent.scale, s);
    // With parent scale 1 and offset 0, local scale 2 and the pivot at 100, this is -100: point
    // 100 stays put and 110 lands on 120.
    out.offset = parent.offset + Vec2::scale(parent.scale, pivotPoint) - Vec2::scale(out.scale, pivotPoint);
    return out;
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* root = nullptr;
    for (GameObject* o = gameObject(); o; o = o->parent())
        if (Canvas* c = exactComponent<Canvas>(*o); c && c->enabled()) root = c;
    return root;
}

RectTransform* RectTransform::parentRect() const {
    for (GameObject* o = gameObject()->parent(); o; o = o->parent())
        if (RectTransform* r = exactComponent<RectTransform>(*o)) return r;
    return nullptr;
}

namespace {

// `base` carried down from just below `top` to `o`, through every rectangle on the way.
UIPlacement placedBelow(const GameObject* o, const GameObject* top, const UIPlacement& base) {
    // Stopping at `top` leaves the canvas object's own rectangle fields unapplied, as `base`
    // stands for it; without a canvas the climb ends at null.
    if (!o || o == top) return base;
    UIPlacement p = placedBelow(o->parent(), top, base);
    if (const RectTransform* r = exactComponent<RectTransform>(*o)) p = r->placeIn(p);
    return p;
}

}  // namespace

UIPlacement RectTransform::placement() const {
    Canvas* root = rootCanvas();
    const GameObject* top = root ? root->gameObject() : nullptr;
    UIPlacement base = root ? root->placement() : screenPlacement(gameObject()->world());
    return placedBelow(gameObject(), top, base);
}

Rect RectTransform::rect() const {
    Rect r = placement().rect;
    return {-pivot.x * r.width, -pivot.y * r.height, r.width, r.height};
}

Vec2 RectTransform::screenToLocal(Vec2 screenPos) const {
    UIPlacement p = placement();
    Vec2 l = p.fromScreen(screenPos);
    Vec2 pivotPoint{p.rect.x + pivot.x * p.rect.width, p.rect.y + pivot.y * p.rect.height};
    return l - pivotPoint;
}

void RectTransform::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["anchorMin"] = {anchorMin.x, anchorMin.y};
    fields["anchorMax"] = {anchorMax.x, anchorMax.y};
    fields["anchoredPosition"] = {anchoredPosition.x, anchoredPosition.y};
    fields["sizeDelta"] = {sizeDelta.x, sizeDelta.y};
}

}  // namespace engine

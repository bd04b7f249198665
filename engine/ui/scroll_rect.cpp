/*
 * Scrolls by writing the content's anchoredPosition. Drags and the wheel set it as their events
 * arrive; lateUpdate() adds the glide or the pull back to the edge, measures the drag's speed for
 * the glide after release, and reports a changed normalized position. Limits come from
 * offsetFor(), the move that brings the content back over the view. bounds() works in canvas units
 * but positions and velocity are in units of the content's parent, so contentUnitScale() converts
 * between them.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// Gaps up to this size count as none, so tiny rounding errors do not start a pull back.
constexpr float kEdgeSlack = 0.001f;


// A critically damped spring toward `target` (the classic game-engine smooth damp).
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) and stays within 0 to 1 for x >= 0, so a long frame ends near the
    // target instead of being thrown far off.
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // No overshoot past the target.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return gameObject()->getComponent<RectTransform>();
}

Vec2 ScrollRect::contentUnitScale() const {
    RectTransform* c = content.get();
    if (!c) return {1, 1};
    UIPlacement p = c->placement();
    Vec3 s = c->gameObject()->transform().localScale();
    // The placement's scale includes the content's own, which has no say in how far
    // anchoredPosition moves it: 1 in total with an own scale of 0.5 gives 2. Callers divide by
    // the result, so zero becomes 1 below.
    Vec2 k{s.x != 0 ? p.scale.x / s.x : p.scale.x, s.y != 0 ? p.scale.y / s.y : p.scale.y};
    if (k.x == 0) k.x = 1;
    if (k.y == 0) k.y = 1;
    return k;
}

bool ScrollRect::bounds(Rect& view, Rect& cb) const {
    RectTransform* v = viewRect();
    RectTransform* c = content.get();
    if (!v || !c) return false;
    view = v->canvasRect();
    cb = c->canvasRect();
    // Smaller content is padded out to the view, on the sides its pivot points away from.
    Vec2 pivot = c->pivot;
    for (int a = 0; a < 2; ++a) {
        // For a view from 0 to 500 and content from 200 to 500 with pivot 1, the excess of 200
        // goes below, giving 0 to 500: short content rests against its pivot's side and needs no
        // offset there.
        float excess = axisOf(view.size(), a) - axisOf(cb.size(), a);
        if (excess <= 0) continue;
        if (a == 0) {
            cb.x -= excess * pivot.x;
            cb.width += excess;
        } else {
            cb.y -= excess * pivot.y;
            cb.height += excess;
        }
    }
    return true;
}

// Takes a planned move and returns what to add to it, both in position units; zero means the view
// stays covered. With a view from 0 to 500, content from -300 to 700 and a move of 350, the lower
// edge would reach 50, so the answer is -50.
Vec2 ScrollRect::offsetFor(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Rect view, cb;
    if (!bounds(view, cb)) return offset;
    Vec2 k = contentUnitScale();
    float minX = cb.x + delta.x * k.x, maxX = cb.xMax() + delta.x * k.x;
    float minY = cb.y + delta.y * k.y, maxY = cb.yMax() + delta.y * k.y;
    if (horizontal) {
        float minOffset = view.x - minX, maxOffset = view.xMax() - maxX;
        if (minOffset < -kEdgeSlack)
            offset.x = minOffset;
        else if (maxOffset > kEdgeSlack)
            offset.x = maxOffset;
    }
    if (vertical) {
        float minOffset = view.y - minY, maxOffset = view.yMax() - maxY;
        if (maxOffset > kEdgeSlack)
            offset.y = maxOffset;
        else if (minOffset < -kEdgeSlack)
            offset.y = minOffset;
    }
    return {offset.x / k.x, offset.y / k.y};
}

float ScrollRect::rubber(float overStretch, float viewSize) const {
    if (viewSize <= 0) return 0;
    // Approaches viewSize but never reaches it, so the pull stiffens: in a view of 500, going 100
    // over shows as about 50 and 500 over as about 177.
    return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

void ScrollRect::setContentPosition(Vec2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    if (!horizontal) position.x = c->anchoredPosition.x;
    if (!vertical) position.y = c->anchoredPosition.y;
    c->anchoredPosition = position;
}

Vec2 ScrollRect::normalizedPosition() const {
    Rect view, cb;
    if (!bounds(view, cb)) return {};
    Vec2 out;
    for (int a = 0; a < 2; ++a) {
        float hidden = axisOf(cb.size(), a) - axisOf(view.size(), a);
        float viewMin = a == 0 ? view.x : view.y, contentMin = a == 0 ? cb.x : cb.y;
        if (hidden <= kEdgeSlack)
            axisOf(out, a) = viewMin > contentMin + kEdgeSlack ? 1.0f : 0.0f;
        else
            axisOf(out, a) = (viewMin - contentMin) / hidden;
    }
    return out;
}

void ScrollRect::setNormalizedAxis(float value, int axis) {
    Rect view, cb;
    RectTransform* c = content.get();
    if (!c || !bounds(view, cb)) return;
    float hidden = axisOf(cb.size(), axis) - axisOf(view.size(), axis);
    float viewMin = axis == 0 ? view.x : view.y, contentMin = axis == 0 ? cb.x : cb.y;
    // The inverse of normalizedPosition(): with the view's edge at 0 and 1000 hidden, value 1 puts
    // the content's lower edge at -1000, which shows its top.
    float wantedMin = viewMin - value * hidden;
    float shift = (wantedMin - contentMin) / axisOf(contentUnitScale(), axis);
    // Returning before the velocity is cleared lets a listener write back the current value
    // without stopping a glide.
    if (std::fabs(shift) <= kEdgeSlack) return;
    axisOf(c->anchoredPosition, axis) += shift;
    axisOf(velocity, axis) = 0;
}

void ScrollRect::setNormalizedPosition(Vec2 value) {
    setNormalizedAxis(value.x, 0);
    setNormalizedAxis(value.y, 1);
}

void ScrollRect::lateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    float dt = time().unscaledDeltaTime;
    Vec2 offset = offsetFor({});
    bool moving = velocity.x != 0 || velocity.y != 0;
    if (!dragging_ && (offset.x != 0 || offset.y != 0 || moving) && dt > 0) {
        Vec2 position = c->anchoredPosition;
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && axisOf(offset, a) != 0) {
                float speed = axisOf(velocity, a);
                // The target is the nearest position that covers the view, worked out afresh each
                // frame; only the speed carries over.
                axisOf(position, a) = smoothDamp(axisOf(position, a), axisOf(position, a) + axisOf(offset, a), speed, elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                axisOf(velocity, a) = speed;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at rate
                // 0.1, a speed of 1000 falls to 100 after one second.
                axisOf(velocity, a) *= std::pow(decelerationRate, dt);
                if (std::fabs(axisOf(velocity, a)) < 1) axisOf(velocity, a) = 0;
                axisOf(position, a) += axisOf(velocity, a) * dt;
            } else {
                axisOf(velocity, a) = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            Vec2 back = offsetFor(position - c->anchoredPosition);
            position += back;
            // Stopping at the end: nothing left to glide with on that axis.
            if (back.x != 0) velocity.x = 0;
            if (back.y != 0) velocity.y = 0;
        }
        setContentPosition(position);
    }
    if (dragging_ && inertia && dt > 0 && hasPrevious_) {
        Vec2 fresh = (c->anchoredPosition - previousPosition_) / dt;
        // Blending evens out jerky finger moves: a 1/60 s frame takes in a sixth of the new speed,
        // and the cap at 1 keeps a long frame from overshooting it.
        velocity = Vec2::lerp(velocity, fresh, std::min(1.0f, dt * 10));
    }
    previousPosition_ = c->anchoredPosition;
    hasPrevious_ = true;
    Vec2 n = normalizedPosition();
    if (!(n == lastNormalized_)) {
        bool first = lastNormalized_.x < 0;
        lastNormalized_ = n;
        if (!first) onValueChanged.invoke(n);
    }
}

void ScrollRect::onDisable() {
    // Once the finger is forgotten, later drag events from it are ignored, even if the component
    // is enabled again meanwhile.
    dragging_ = false;
    dragFinger_ = -1;
    velocity = {};
}

void ScrollRect::onInitializePotentialDrag(const PointerEvent&) {
    // A finger landing on a gliding list stops it, as on any phone.
    velocity = {};
}

void ScrollRect::onBeginDrag(const PointerEvent& e) {
    RectTransform* c = content.get();
    RectTransform* v = viewRect();
    if (!c || !v || !isActiveAndEnabled()) return;
    dragging_ = true;
    dragFinger_ = e.fingerId;
    // Both starting points are kept so that onDrag() works from the total movement and rounding or
    // edge resistance does not build up from event to event.
    pointerStart_ = e.position / v->placement().canvasScale;
    contentStart_ = c->anchoredPosition;
}

void ScrollRect::onDrag(const PointerEvent& e) {
    RectTransform* c = content.get();
    RectTransform* v = viewRect();
    if (!dragging_ || e.fingerId != dragFinger_ || !c || !v || !isActiveAndEnabled()) return;
    Vec2 k = contentUnitScale();
    Vec2 moved = e.position / v->placement().canvasScale - pointerStart_;
    Vec2 position = contentStart_ + Vec2{moved.x / k.x, moved.y / k.y};
    Vec2 offset = offsetFor(position - c->anchoredPosition);
    position += offset;
    if (movementType == MovementType::Elastic) {
        Rect view, cb;
        if (bounds(view, cb)) {
            // The position now sits at the edge and the offset is minus the overshoot, so
            // subtracting the softened value lets the content out again by part of it: an offset
            // of -100 in a view of 500 leaves it about 50 past.
            if (offset.x != 0) position.x -= rubber(offset.x, view.width / k.x);
            if (offset.y != 0) position.y -= rubber(offset.y, view.height / k.y);
        }
    }
    setContentPosition(position);
}

void ScrollRect::onEndDrag(const PointerEvent& e) {
    if (e.fingerId != dragFinger_) return;
    dragging_ = false;
    dragFinger_ = -1;
}

void ScrollRect::onScroll(const PointerEvent& e) {
    RectTransform* c = content.get();
    if (!c || !isActiveAndEnabled()) return;
    // Wheel up shows what is above: the content moves down.
    Vec2 delta{0, -e.scrollDelta * scrollSensitivity};
    if (horizontal && !vertical) delta = {e.scrollDelta * scrollSensitivity, 0};
    Vec2 position = c->anchoredPosition + delta;
    // Elastic content may go past the edge here; lateUpdate() springs it back.
    if (movementType == MovementType::Clamped) position += offsetFor(position - c->anchoredPosition);
    setContentPosition(position);
}

void ScrollRect::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    Vec2 n = normalizedPosition();
    fields["normalizedPosition"] = {n.x, n.y};
    fields["velocity"] = {velocity.x, velocity.y};
}

}  // namespace engine

#pragma once
// Shapes described by signed distance (negative inside, in pixels), which gives
// anti-aliased edges, strokes, insets and soft edges from one description.
// Coordinates are image pixels: origin at the top-left corner, y down, pixel
// centres at half-integers. A Rect here is (left, top, width, height).
#include <functional>
#include <vector>

#include "engine/math/rect.h"
#include "engine/math/vec.h"

namespace engine {

class Shape {
public:
    using Distance = std::function<float(Vec2)>;

    Shape() = default;
    // `bounds` must contain every point where the distance is below zero.
    Shape(Distance distance, Rect bounds) : distance_(std::move(distance)), bounds_(bounds) {}

    static Shape circle(Vec2 center, float radius);
    static Shape ellipse(Vec2 center, Vec2 radii);
    static Shape rect(Rect r) { return roundedRect(r, 0.0f); }
    // Corner radius is clamped to half the shorter side.
    static Shape roundedRect(Rect r, float cornerRadius);
    // A thick line with round ends.
    static Shape capsule(Vec2 a, Vec2 b, float radius);
    // A ring centred on `radius`, `thickness` wide.
    static Shape ring(Vec2 center, float radius, float thickness);
    // Any simple polygon, either winding.
    static Shape polygon(std::vector<Vec2> points);
    // A star with `points` tips; the first tip points up when rotation is 0 (degrees, clockwise).
    static Shape star(Vec2 center, float outerRadius, float innerRadius, int points, float rotationDeg = 0.0f);
    // A heart `size` pixels wide and about as tall, its point downwards.
    static Shape heart(Vec2 center, float size);

    float distance(Vec2 p) const { return distance_ ? distance_(p) : 1e9f; }
    const Rect& bounds() const { return bounds_; }
    bool valid() const { return static_cast<bool>(distance_); }

    // Grown outwards by `amount` pixels (negative shrinks); corners round off.
    Shape offset(float amount) const;
    // A band `width` pixels wide centred on the edge.
    Shape outline(float width) const;
    Shape translated(Vec2 delta) const;
    // Turned clockwise on screen (y down) by `degrees` about `pivot`.
    Shape rotated(float degrees, Vec2 pivot) const;
    Shape unite(const Shape& other) const;
    Shape intersect(const Shape& other) const;
    Shape subtract(const Shape& other) const;

private:
    Distance distance_;
    Rect bounds_;
};

// Edge coverage of a pixel whose centre lies at signed distance `d`: a one-pixel
// ramp, exactly 1 from half a pixel inside; `softness` widens the ramp.
float coverageAt(float d, float softness = 0.0f);

}  // namespace engine

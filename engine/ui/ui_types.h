#pragma once
// Small value types shared by the UI widgets and layouts.
#include "engine/art/text_layout.h"
#include "engine/math/vec.h"

namespace engine {

// Where content sits inside a box, as a text or a layout group aligns it.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// 0, 0.5 or 1 along x (left to right) and y (top to bottom) for an anchor.
inline float horizontalFraction(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
inline float verticalFraction(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }
inline TextAlign textAlignOf(TextAnchor a) { return static_cast<TextAlign>(static_cast<int>(a) % 3); }
inline TextVAlign textVAlignOf(TextAnchor a) { return static_cast<TextVAlign>(static_cast<int>(a) / 3); }

// Inner margins of a layout group, in canvas units.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

enum class Axis { Horizontal = 0, Vertical = 1 };

// One component of a vector by axis index (0 x, 1 y).
inline float& axisOf(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
inline float axisOf(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace engine

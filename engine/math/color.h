/*
 * A four-float colour whose constructors and operators are constexpr, so constants can be built at
 * compile time. Arithmetic does not clamp, so a product or sum may leave the nominal range.
 */
#pragma once
#include <cstdint>

#include "engine/math/mathf.h"

namespace engine {

// Linear RGBA in [0, 1].
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    // 0xRRGGBB, or 0xRRGGBBAA when `withAlpha`.
    static constexpr Color hex(uint32_t v, bool withAlpha = false) {
        // The flag decides the layout, not the value: 0xFF8000 gives about (1, 0.5, 0, 1), and
        // without the flag the top byte is ignored.
        if (withAlpha)
            return {((v >> 24) & 255) / 255.0f, ((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f,
                    (v & 255) / 255.0f};
        return {((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f, 1.0f};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color lerp(Color x, Color y, float t) {
        // Only t is clamped, so the result stays between x and y.
        t = mathf::clamp01(t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled too; use withAlpha afterwards to keep it.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;
    // Hue, saturation and value in [0, 1].
    static Color hsv(float h, float s, float v, float alpha = 1.0f);
};

}  // namespace engine

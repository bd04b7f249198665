/*
 * Sorts its keys by time once, when built, so evaluate() can walk them to the first key at or
 * after the asked time and blend from the one before it. Without keys it gives white.
 */
#pragma once
// Colour (with alpha) along 0..1, linear between keys, clamped at the ends.
#include <algorithm>
#include <vector>

#include "engine/math/color.h"

namespace engine {

struct ColorKey {
    float time = 0;
    Color color;
};

class ColorGradient {
public:
    ColorGradient() = default;
    ColorGradient(Color from, Color to) : keys_{{0, from}, {1, to}} {}
    explicit ColorGradient(std::vector<ColorKey> keys) : keys_(std::move(keys)) {
        // Stable, so two keys at one time keep their given order and make a hard step: the first
        // colour holds at that time, the second just after it.
        std::stable_sort(keys_.begin(), keys_.end(), [](const ColorKey& a, const ColorKey& b) { return a.time < b.time; });
    }
    // A fade from opaque to clear in the given colour.
    static ColorGradient fadeOut(Color c = Color::white()) { return {c, c.withAlpha(0)}; }

    bool empty() const { return keys_.empty(); }
    const std::vector<ColorKey>& keys() const { return keys_; }
    Color evaluate(float t) const {
        if (keys_.empty()) return Color::white();
        if (t <= keys_.front().time) return keys_.front().color;
        for (size_t i = 1; i < keys_.size(); ++i)
            if (t <= keys_[i].time) {
                float span = keys_[i].time - keys_[i - 1].time;
                // Keys at 0.2 and 0.6 with t 0.3 give 0.1 / 0.4 = 0.25.
                float f = span > 0 ? (t - keys_[i - 1].time) / span : 1.0f;
                return Color::lerp(keys_[i - 1].color, keys_[i].color, f);
            }
        return keys_.back().color;
    }

private:
    std::vector<ColorKey> keys_;
};

}  // namespace engine

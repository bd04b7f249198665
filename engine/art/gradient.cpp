/*
 * Evaluates colour ramps and builds the paints that map a position onto them. A paint reduces a
 * point to one number t, Gradient::at() finds the two stops around it, and mixPremultiplied()
 * blends them. Each paint's function holds its own gradient, so it does not depend on the
 * caller's.
 */
#include "engine/art/gradient.h"

#include <algorithm>

namespace engine {

Color mixPremultiplied(Color a, Color b, float t) {
    t = mathf::clamp01(t);
    float alpha = a.a + (b.a - a.a) * t;
    // With almost no alpha the division below would blow up, so the colour is mixed directly.
    if (alpha <= 1e-6f) return Color::lerp(a, b, t).withAlpha(0.0f);
    // Halfway from opaque red to clear, alpha is 0.5 and red is (1 - 0.5) / 0.5 = 1: still full
    // red.
    auto channel = [&](float ca, float cb) { return (ca * a.a + (cb * b.a - ca * a.a) * t) / alpha; };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), alpha};
}

Gradient::Gradient(std::vector<GradientStop> stops) : stops_(std::move(stops)) {
    // Stability keeps stops with equal t in the given order, which makes a hard edge from the
    // first colour to the last.
    std::stable_sort(stops_.begin(), stops_.end(), [](const GradientStop& x, const GradientStop& y) { return x.t < y.t; });
    if (stops_.empty()) stops_.push_back({0.0f, Color::clear()});
}

Color Gradient::at(float t) const {
    if (t <= stops_.front().t) return stops_.front().color;
    if (t >= stops_.back().t) return stops_.back().color;
    for (size_t i = 1; i < stops_.size(); ++i) {
        const GradientStop& hi = stops_[i];
        if (t > hi.t) continue;
        const GradientStop& lo = stops_[i - 1];
        float span = hi.t - lo.t;
        return mixPremultiplied(lo.color, hi.color, span > 0 ? (t - lo.t) / span : 1.0f);
    }
    return stops_.back().color;
}

Paint Paint::linear(Vec2 from, Vec2 to, Gradient g) {
    Vec2 d = to - from;
    float len2 = d.sqrLength();
    // Projects p onto the line: from (0, 0) to (0, 10), the point (3, 5) gives 50 / 100 = 0.5. A
    // line of zero length uses position 0 everywhere.
    return Paint([from, d, len2, g = std::move(g)](Vec2 p) {
        return g.at(len2 > 0 ? Vec2::dot(p - from, d) / len2 : 0.0f);
    });
}

Paint Paint::radial(Vec2 center, float radius, Gradient g) {
    return Paint([center, radius, g = std::move(g)](Vec2 p) {
        return g.at(radius > 0 ? (p - center).length() / radius : 0.0f);
    });
}

}  // namespace engine

/*
 * Turns three channel values into one puzzle's row of colours and measures how far apart colours
 * look. fallingChannel settles which channel drops, asking dominantChannel first and topChannels
 * on a tie, and its result is the index gradientFor expects. deltaE converts both colours with
 * toLab, and smallestNeighbourStep applies it along a row. No state is kept between calls.
 */
#include "games/colour-sort/gradient.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game_40 {

int dominantChannel(const Channels& c) {
    if (c[0] > c[1] && c[0] > c[2]) return 0;
    if (c[1] > c[0] && c[1] > c[2]) return 1;
    if (c[2] > c[0] && c[2] > c[1]) return 2;
    return -1;
}

std::vector<int> topChannels(const Channels& c) {
    // The top is a copy of one of the three values, so exact comparison finds at least one channel
    // and the modulo in fallingChannel has no zero divisor.
    const float top = std::max({c[0], c[1], c[2]});
    std::vector<int> out;
    for (int i = 0; i < 3; ++i)
        if (c[static_cast<size_t>(i)] == top) out.push_back(i);
    return out;
}

int fallingChannel(const Channels& c, int tieBreak) {
    const int dominant = dominantChannel(c);
    if (dominant >= 0) return dominant;
    const std::vector<int> tied = topChannels(c);
    return tied[static_cast<size_t>(tieBreak) % tied.size()];
}

GradientDeal gradientFor(const Channels& c, int dominant, int n) {
    const float d = c[static_cast<size_t>(dominant)];
    // With D = 210 the step is 20, so eight swatches run 210, 190 and so on down to 70, which is
    // D/3.
    const float step = d / 3.0f * 2.0f / 7.0f;
    auto withDominant = [&](float value) {
        Channels v = c;
        v[static_cast<size_t>(dominant)] = value;
        return engine::Color(v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, 1.0f);
    };
    GradientDeal deal;
    deal.first = withDominant(d);
    deal.last = withDominant(d - step * static_cast<float>(n - 1));
    for (int i = 0; i < n; ++i) deal.swatches.push_back(withDominant(d - step * static_cast<float>(i)));
    return deal;
}

namespace {

struct Lab {
    double l, a, b;
};

double linear(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }
// A cube root above the threshold and a straight line below it, where the root would be too steep
// near black.
double labF(double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; }

Lab toLab(engine::Color c) {
    // A channel drawn above 255 gives a component slightly over 1, so each is clamped before the
    // curve.
    const double r = linear(std::clamp(c.r, 0.0f, 1.0f)), g = linear(std::clamp(c.g, 0.0f, 1.0f)),
                 b = linear(std::clamp(c.b, 0.0f, 1.0f));
    // sRGB to XYZ under D65, divided by the white point.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const double fx = labF(x), fy = labF(y), fz = labF(z);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

}  // namespace

float deltaE(engine::Color a, engine::Color b) {
    const Lab p = toLab(a), q = toLab(b);
    return static_cast<float>(std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) + (p.b - q.b) * (p.b - q.b)));
}

float smallestNeighbourStep(const std::vector<engine::Color>& row) {
    float smallest = std::numeric_limits<float>::infinity();
    for (size_t i = 1; i < row.size(); ++i) smallest = std::min(smallest, deltaE(row[i - 1], row[i]));
    return smallest;
}

}  // namespace Game_40

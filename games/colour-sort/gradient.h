#pragma once
// The colours of one puzzle: a gradient in which only the strongest of the three channels
// falls, from its value D to D/3 across the row, and how far apart two colours look.
#include <array>
#include <vector>

#include "engine/math/color.h"

namespace Game_40 {

// Channels 0 red, 1 green, 2 blue, each drawn from [0, 256).
using Channels = std::array<float, 3>;

// The channel strictly greater than both others, or -1 when two or three share the top.
int dominantChannel(const Channels& c);
// The channels sharing the top value (one, two or three of them).
std::vector<int> topChannels(const Channels& c);
// The channel that falls along the gradient: the dominant one, or on a tie the tied
// channel `tieBreak` picks (taken modulo their count), so every deal gets its colours.
int fallingChannel(const Channels& c, int tieBreak);

struct GradientDeal {
    engine::Color first, last;           // the reference bar's two ends
    std::vector<engine::Color> swatches;  // in solved order
};
// n swatches: swatch i has the dominant channel at (D - step i) / 255 with step = 2D/21,
// the other channels as drawn.
GradientDeal gradientFor(const Channels& c, int dominant, int n);

// CIELAB 1976 colour difference of two sRGB colours (alpha ignored): about 2.3 is just
// noticeable side by side.
float deltaE(engine::Color a, engine::Color b);
// The smallest difference between neighbouring colours of a row (infinity for fewer than two).
float smallestNeighbourStep(const std::vector<engine::Color>& row);

}  // namespace Game_40

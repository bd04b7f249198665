#pragma once
// Reads a point on the board as a dart player would: the sector's number and the ring
// (single, double, treble, outer bull, bull). Sizes follow a real board, in metres.
#include <string>

#include "engine/core/component.h"
#include "engine/math/vec.h"

namespace Game_24 {

struct BoardHit {
    std::string label;  // "T20", "D5", "7", "25", "Bull" or "Miss"
    int score = 0;
};

class Dartboard : public engine::Component {
public:
    static constexpr float kBull = 0.00635f, kOuterBull = 0.0159f;
    static constexpr float kTrebleInner = 0.099f, kTrebleOuter = 0.107f;
    static constexpr float kDoubleInner = 0.162f, kDoubleOuter = 0.170f;
    static constexpr float kRadius = 0.225f;  // with the black ring of numbers
    // Clockwise from the top, as on every board.
    static constexpr int kSectors[20] = {20, 1, 18, 4, 13, 6, 10, 15, 2, 17, 3, 19, 7, 16, 8, 11, 14, 9, 12, 5};

    // `x` to the right and `y` up from the centre, in metres, as the thrower sees it.
    static BoardHit read(float x, float y);
    // A world point on the board's face.
    BoardHit readWorld(engine::Vec3 point) const;
};

}  // namespace Game_24

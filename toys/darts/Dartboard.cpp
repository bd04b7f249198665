#include "toys/darts/Dartboard.h"

#include <cmath>

#include "engine/core/transform.h"

namespace Game_24 {

BoardHit Dartboard::read(float x, float y) {
    const float r = std::sqrt(x * x + y * y);
    if (r <= kBull) return {"Bull", 50};
    if (r <= kOuterBull) return {"25", 25};
    if (r > kDoubleOuter) return {"Miss", 0};
    // Degrees clockwise from straight up; sector 20 spans -9 to 9.
    float angle = std::atan2(x, y) * 57.29578f;
    if (angle < 0) angle += 360.0f;
    const int sector = kSectors[static_cast<int>((angle + 9.0f) / 18.0f) % 20];
    if (r >= kDoubleInner) return {"D" + std::to_string(sector), sector * 2};
    if (r >= kTrebleInner && r <= kTrebleOuter) return {"T" + std::to_string(sector), sector * 3};
    return {std::to_string(sector), sector};
}

BoardHit Dartboard::readWorld(engine::Vec3 point) const {
    // The board faces -z: seen from the thrower, its local +x is to the right.
    const engine::Vec3 local = transform().inverseTransformPoint(point);
    return read(local.x, local.y);
}

}  // namespace Game_24

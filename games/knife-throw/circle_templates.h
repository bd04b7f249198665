#pragma once
// The stage circles as data: how many knives each needs, how it turns, and its rim
// layouts. Index i is the circle of stage i + 1 (every fifth stage is a boss instead).
#include <string>
#include <vector>

#include "games/knife-throw/Circle.h"

namespace Knife {

struct CircleDesign {
    int totalKnife = 5;
    std::vector<RotationVariation> rotation;
    std::vector<LevelVariation> levels;
};

// How a boss looks; each is drawn differently from the plain wood.
enum class BossLook { OldOak, CheeseWheel, OrangeSlice, IronShield };

struct BossDesign {
    std::string name;
    BossLook look;
    CircleDesign circle;
};

const std::vector<CircleDesign>& normalCircleDesigns();
const std::vector<BossDesign>& bossDesigns();

}  // namespace Knife

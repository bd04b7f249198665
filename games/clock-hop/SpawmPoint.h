#pragma once
// Survival's places: a 6 x 4 grid, the first `active` places held by clocks, the rest
// free; a clock the dot leaves moves to a free place at random.
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vec.h"

namespace Game_9 {

class SpawmPoint : public engine::Component {
public:
    static constexpr int Counts = 24;
    float deltaPoint = 5;
    int active = 9;
    float deltaCenter = 0.1f;
    std::vector<engine::Vec3> Points;

    // Builds the grid for a view `halfHeight` units from the centre to the top, with the
    // held places shuffled in.
    void SetPoint(float halfHeight);
    // Moves clock `index` to a free place (its old one becomes free) and returns it.
    engine::Vec3 GetRandomPoint(int index);
};

}  // namespace Game_9

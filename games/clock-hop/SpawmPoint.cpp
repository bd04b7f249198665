/*
 * Keeps the grid's places in one list whose first `active` entries are the held ones, so taking or
 * freeing a place is just a swap.
 */
#include "games/clock-hop/SpawmPoint.h"

#include <utility>

#include "engine/core/random.h"

namespace Game_9 {

void SpawmPoint::SetPoint(float halfHeight) {
    const float s = halfHeight / deltaPoint;
    Points.clear();
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 4; ++j)
            Points.push_back({s * (static_cast<float>(i) - 2.5f), s * (static_cast<float>(j) - 1.5f), 0});
    // A partial shuffle: slot k swaps with a random slot from k on, so no place is held twice.
    for (int k = 0; k < active && k < Counts; ++k)
        std::swap(Points[static_cast<size_t>(k)], Points[static_cast<size_t>(random().intInclusive(k, Counts - 1))]);
}

engine::Vec3 SpawmPoint::GetRandomPoint(int index) {
    // Until SetPoint has filled the list, this returns the origin.
    if (Points.size() != static_cast<size_t>(Counts) || index < 0 || index >= Counts) return {};
    const int r = random().intInclusive(active, Counts - 1);
    std::swap(Points[static_cast<size_t>(r)], Points[static_cast<size_t>(index)]);
    return Points[static_cast<size_t>(index)];
}

}  // namespace Game_9

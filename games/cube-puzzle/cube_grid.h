#pragma once
// Which small cube occupies each cell of an N x N x N grid, indexed [x, y, z].
#include <vector>

#include "engine/core/ref.h"

namespace Game_25 {

class SmallCube;

class CubeGrid {
public:
    CubeGrid() = default;
    explicit CubeGrid(int n) : n_(n < 0 ? 0 : n), cells_(static_cast<size_t>(n_) * n_ * n_) {}

    int size() const { return n_; }
    bool contains(int x, int y, int z) const { return x >= 0 && y >= 0 && z >= 0 && x < n_ && y < n_ && z < n_; }
    // Empty for a cell outside the grid or one no small cube was found for.
    SmallCube* at(int x, int y, int z) const { return contains(x, y, z) ? cells_[index(x, y, z)].get() : nullptr; }
    void set(int x, int y, int z, engine::Ref<SmallCube> cube) {
        if (contains(x, y, z)) cells_[index(x, y, z)] = std::move(cube);
    }

private:
    size_t index(int x, int y, int z) const { return (static_cast<size_t>(x) * n_ + y) * n_ + z; }
    int n_ = 0;
    std::vector<engine::Ref<SmallCube>> cells_;
};

}  // namespace Game_25

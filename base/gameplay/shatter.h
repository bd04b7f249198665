#pragma once
// Pieces of something broken flying apart: a plate on a wall, a bulb in the air. The chunks
// are cut once (breakMesh) and kept; each break lays copies of them where the whole object
// was, as small bodies with convex hulls, throws them outwards, and shrinks them away.
// A piece's look shrinks, not its hull, so the physics never rebuilds a shape; a scene
// should keep its pieces' layer from colliding with itself (nobody sees shard on shard,
// and those pairs grow with the square of the pieces).
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"
#include "engine/render/material.h"
#include "engine/render/mesh_cutting.h"

namespace engine {
class GameObject;
class World;
}

namespace VelkKit::Base::GamePlay {

struct ShardSet {
    std::vector<engine::MeshChunk> chunks;
    engine::MaterialPtr material;
};

// Breaks `mesh` into about `pieces` chunks; the same seed always gives the same chunks.
ShardSet makeShards(const engine::Mesh& mesh, int pieces, uint32_t seed, engine::MaterialPtr material,
                    const engine::CutOptions& cut = {});

// How many pieces one toy keeps at once: a break that would pass the cap takes the oldest
// pieces away first, so fast breaking costs a bounded frame.
class ShardCap {
public:
    explicit ShardCap(int maxPieces) : max_(maxPieces) {}
    int maxPieces() const { return max_; }
    // Pieces still in the world.
    int live();
    // Takes the oldest pieces away until `incoming` more fit.
    void makeRoom(engine::World& world, int incoming);
    void add(engine::GameObject* piece);

private:
    void forgetGone();
    int max_;
    std::deque<engine::Ref<engine::GameObject>> pieces_;  // oldest first
};

struct ShatterSettings {
    float burstSpeed = 2.0f;   // outwards from the middle, units per second
    float keepVelocity = 0.3f; // the share of the whole object's velocity each piece keeps
    float spin = 12.0f;        // radians per second at most, about a random axis
    float lifetime = 2.5f;     // seconds until a piece is gone; it shrinks over the last half second
    float density = 400.0f;    // mass per unit of volume
    bool gravity = true;
    int layer = 0;
    ShardCap* cap = nullptr;  // none: no limit
};

// Lays the pieces where the whole object stands (its pose and scale) and sets them flying.
// Returns how many pieces it made.
int shatter(engine::World& world, const ShardSet& shards, engine::Vec3 position, engine::Quat rotation, float scale,
            engine::Vec3 velocity, const ShatterSettings& settings = {});

}  // namespace VelkKit::Base::GamePlay

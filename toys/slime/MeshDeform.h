#pragma once
// Soft-body surface for the slime: every vertex of the object's own mesh has a velocity,
// is pushed away from touch points and pulled back to its rest position by a damped spring.
// While it moves the mesh's vertices are rewritten and its normals recomputed every frame;
// once every vertex is back and still it settles exactly at rest and does nothing until
// the next push.
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vec.h"
#include "engine/render/mesh.h"

namespace Game_20 {

class MeshDeform : public engine::Component {
public:
    float springForce = 20;
    float damping = 5;
    // How far from the finger, in world units, a push eases out (a Gaussian's width).
    float dentRadius = 0.85f;
    engine::MeshPtr deformingMesh;
    std::vector<engine::Vec3> vertexVelocities;
    // The object's scale (uniform); taken from the transform on the first frame.
    float uniformScale = 0.1f;
    bool m_isStart = false;

    // Below both (world units, and world units a second) every vertex counts as at rest.
    static constexpr float kRestDisplacement = 1e-4f;
    static constexpr float kRestSpeed = 1e-3f;
    // The spring is stepped in pieces no longer than this: beyond about 0.2 s a single step
    // of the damped spring grows instead of settling, so one slow frame would blow the slime
    // apart. Frames up to this long take one step, exactly as before.
    static constexpr float kMaxSpringStep = 1.0f / 30.0f;
    bool atRest() const { return !moving_; }

    // Rest and current positions, in the object's local space.
    const std::vector<engine::Vec3>& originalVertices() const { return originalVertices_; }
    const std::vector<engine::Vec3>& displacedVertices() const { return displacedVertices_; }

    void start() override;
    void update() override;
    void onDisable() override;

    void UpdateVertex(int i);
    // A push at a world-space point, on every vertex.
    void AddDeformingForce(engine::Vec3 point, float force);
    // A push from a local-space point on one vertex (adds to its velocity only).
    void AddForceToVertex(int i, engine::Vec3 point, float force);

    void dumpFields(nlohmann::json& fields) const override;

private:
    void spring(size_t k, float dt);
    void springStep(size_t k, float dt);
    void push(size_t k, engine::Vec3 point, float force, float dt);

    std::vector<engine::Vec3> originalVertices_;
    std::vector<engine::Vec3> displacedVertices_;
    bool moving_ = true;
};

}  // namespace Game_20

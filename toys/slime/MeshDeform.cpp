#include "toys/slime/MeshDeform.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"

namespace Game_20 {

void MeshDeform::start() {
    if (auto* renderer = getComponent<engine::MeshRenderer>()) deformingMesh = renderer->mesh;
    if (!deformingMesh) return;
    originalVertices_ = deformingMesh->vertices();
    displacedVertices_ = originalVertices_;
    uniformScale = transform().localScale().x;
    vertexVelocities.assign(originalVertices_.size(), engine::Vec3{});
    m_isStart = true;
}

void MeshDeform::update() {
    if (!m_isStart) return;
    const float dt = time().deltaTime;
    const size_t count = displacedVertices_.size();
    for (size_t k = 0; k < count; ++k) spring(k, dt);
    // The mesh keeps its own array; copying into it reuses its storage.
    deformingMesh->editVertices() = displacedVertices_;
    deformingMesh->recalculateNormals();
}

void MeshDeform::UpdateVertex(int i) { spring(static_cast<size_t>(i), time().deltaTime); }

void MeshDeform::spring(size_t k, float dt) {
    const engine::Vec3 d = (displacedVertices_[k] - originalVertices_[k]) * uniformScale;
    engine::Vec3 v = vertexVelocities[k] - d * (springForce * dt);
    v *= 1.0f - damping * dt;
    vertexVelocities[k] = v;
    displacedVertices_[k] += v * (dt / uniformScale);
}

void MeshDeform::AddDeformingForce(engine::Vec3 point, float force) {
    const engine::Vec3 local = transform().inverseTransformPoint(point);
    const float dt = time().deltaTime;
    const size_t count = displacedVertices_.size();
    for (size_t k = 0; k < count; ++k) push(k, local, force, dt);
}

void MeshDeform::AddForceToVertex(int i, engine::Vec3 point, float force) {
    push(static_cast<size_t>(i), point, force, time().deltaTime);
}

void MeshDeform::push(size_t k, engine::Vec3 point, float force, float dt) {
    const engine::Vec3 q = (displacedVertices_[k] - point) * uniformScale;
    const float m = q.length();
    // A direction that short normalises to zero: a vertex at the point itself gets no push.
    if (m <= engine::kNormalizeEpsilon) return;
    // A wide, smooth dent: full strength under the finger, easing out over dentRadius, so
    // the rim is a gentle slope rather than a crater's edge.
    const float r = m / dentRadius;
    const float strength = force * std::exp(-r * r);
    vertexVelocities[k] += q * (strength * dt / m);
}

void MeshDeform::onDisable() {
    if (!m_isStart) return;
    displacedVertices_ = originalVertices_;
    for (auto& v : vertexVelocities) v = engine::Vec3{};
}

void MeshDeform::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["springForce"] = springForce;
    fields["damping"] = damping;
    fields["dentRadius"] = dentRadius;
    fields["uniformScale"] = uniformScale;
    fields["m_isStart"] = m_isStart;
    fields["vertexCount"] = displacedVertices_.size();
    float deepest = 0;
    for (size_t i = 0; i < displacedVertices_.size(); ++i)
        deepest = std::fmax(deepest, (displacedVertices_[i] - originalVertices_[i]).length() * uniformScale);
    fields["largestDisplacement"] = deepest;
}

}  // namespace Game_20

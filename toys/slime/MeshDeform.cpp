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
    const int count = static_cast<int>(displacedVertices_.size());
    for (int i = 0; i < count; ++i) UpdateVertex(i);
    // The mesh keeps its own array; copying into it reuses its storage.
    deformingMesh->editVertices() = displacedVertices_;
    deformingMesh->recalculateNormals();
}

void MeshDeform::UpdateVertex(int i) {
    const size_t k = static_cast<size_t>(i);
    const float dt = time().deltaTime;
    const engine::Vec3 d = (displacedVertices_[k] - originalVertices_[k]) * uniformScale;
    engine::Vec3 v = vertexVelocities[k] - d * (springForce * dt);
    v *= 1.0f - damping * dt;
    vertexVelocities[k] = v;
    displacedVertices_[k] += v * (dt / uniformScale);
}

void MeshDeform::AddDeformingForce(engine::Vec3 point, float force) {
    const engine::Vec3 local = transform().inverseTransformPoint(point);
    const int count = static_cast<int>(displacedVertices_.size());
    for (int i = 0; i < count; ++i) AddForceToVertex(i, local, force);
}

void MeshDeform::AddForceToVertex(int i, engine::Vec3 point, float force) {
    const size_t k = static_cast<size_t>(i);
    engine::Vec3 q = (displacedVertices_[k] - point) * uniformScale;
    const float m = q.length();
    // Strong near the point, falling off much faster from half a unit on.
    const float shape = m < 0.5f ? valueChange / 1.25f : (m + 1.0f) * valueChange;
    q *= shape;
    const float push = force / (1.0f + q.sqrLength());
    // A vertex at the point itself has no direction to go: it normalises to zero.
    vertexVelocities[k] += q.normalized() * (push * time().deltaTime);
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
    fields["valueChange"] = valueChange;
    fields["uniformScale"] = uniformScale;
    fields["m_isStart"] = m_isStart;
    fields["vertexCount"] = displacedVertices_.size();
    float deepest = 0;
    for (size_t i = 0; i < displacedVertices_.size(); ++i)
        deepest = std::fmax(deepest, (displacedVertices_[i] - originalVertices_[i]).length() * uniformScale);
    fields["largestDisplacement"] = deepest;
}

}  // namespace Game_20

#include "toys/slime/MeshDeform.h"

#include <algorithm>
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
    if (!m_isStart || !moving_) return;
    const float dt = time().deltaTime;
    const size_t count = displacedVertices_.size();
    float farthest = 0, fastest = 0;
    for (size_t k = 0; k < count; ++k) {
        spring(k, dt);
        farthest = std::max(farthest, (displacedVertices_[k] - originalVertices_[k]).sqrLength());
        fastest = std::max(fastest, vertexVelocities[k].sqrLength());
    }
    // The spring only ever comes close to rest: once nothing could show, it is put there
    // exactly, so a still slime costs nothing and its mesh stops changing.
    const float scale2 = uniformScale * uniformScale;
    if (farthest * scale2 < kRestDisplacement * kRestDisplacement && fastest < kRestSpeed * kRestSpeed) {
        displacedVertices_ = originalVertices_;
        for (auto& v : vertexVelocities) v = engine::Vec3{};
        moving_ = false;
    }
    // The mesh keeps its own arrays; copying into them reuses their storage.
    deformingMesh->editVertices() = displacedVertices_;
    deformingMesh->recalculateNormals();
}

void MeshDeform::UpdateVertex(int i) {
    spring(static_cast<size_t>(i), time().deltaTime);
    moving_ = true;
}

void MeshDeform::spring(size_t k, float dt) {
    if (dt <= kMaxSpringStep) {
        springStep(k, dt);
        return;
    }
    const int steps = static_cast<int>(std::ceil(dt / kMaxSpringStep));
    const float piece = dt / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) springStep(k, piece);
}

void MeshDeform::springStep(size_t k, float dt) {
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
    moving_ = true;
}

void MeshDeform::AddForceToVertex(int i, engine::Vec3 point, float force) {
    push(static_cast<size_t>(i), point, force, time().deltaTime);
    moving_ = true;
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
    moving_ = true;  // the mesh still shows the dent: the next update writes it back
}

void MeshDeform::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["springForce"] = springForce;
    fields["damping"] = damping;
    fields["dentRadius"] = dentRadius;
    fields["uniformScale"] = uniformScale;
    fields["m_isStart"] = m_isStart;
    fields["atRest"] = atRest();
    fields["vertexCount"] = displacedVertices_.size();
    float deepest = 0;
    for (size_t i = 0; i < displacedVertices_.size(); ++i)
        deepest = std::fmax(deepest, (displacedVertices_[i] - originalVertices_[i]).length() * uniformScale);
    fields["largestDisplacement"] = deepest;
}

}  // namespace Game_20

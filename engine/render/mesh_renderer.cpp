/*
 * Places a mesh in the world for drawing. The world box and the submitted draw both read the
 * transform at the time of the call, so nothing has to be refreshed when the object moves.
 */
#include "engine/render/mesh_renderer.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/transform.h"
#include "engine/render/draw_collector.h"

namespace engine {

// Absolute values stop rotated axes from cancelling: a quarter turn about z takes extents (2, 1,
// 0) to (1, 2, 0).
Bounds transformBounds(const Bounds& local, const Mat4& m) {
    Bounds out;
    out.center = m.multiplyPoint3x4(local.center);
    // The extents along each world axis are the absolute matrix rows applied to the extents.
    for (int row = 0; row < 3; ++row)
        out.extents[row] = std::fabs(m.at(row, 0)) * local.extents.x + std::fabs(m.at(row, 1)) * local.extents.y +
                           std::fabs(m.at(row, 2)) * local.extents.z;
    return out;
}

Bounds MeshRenderer::bounds() const {
    // Without a mesh the box has no size and sits at the object's position.
    if (!mesh) return {transform().position(), {}};
    return transformBounds(mesh->bounds(), transform().localToWorld());
}

void MeshRenderer::collect(DrawCollector& out) const {
    if (!mesh || !material || mesh->triangles().empty()) return;
    out.mesh(mesh, transform().localToWorld(), material, bounds().center);
}

void MeshRenderer::dumpFields(nlohmann::json& fields) const {
    fields["mesh"] = mesh ? mesh->name : "";
    if (material) {
        const Color& c = material->color;
        fields["color"] = {c.r, c.g, c.b, c.a};
    }
}

}  // namespace engine

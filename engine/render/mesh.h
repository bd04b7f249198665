#pragma once
// Triangle geometry: positions, normals, texture coordinates, vertex colours and
// indices, three per triangle. A triangle's front is the side from which its corners
// run clockwise (the left-handed frame's convention); back faces are culled unless the
// material says otherwise. Texture v runs up from the bottom of the picture.
//
// Every change goes through a setter or edit call, which bumps version(): the GL back
// end uploads a mesh again when its version moved, so a mesh rewritten every frame
// (ripples, a soft body pressed in) simply sets its vertices each frame.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vec.h"

namespace engine {

class Mesh {
public:
    std::string name;

    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<Vec3>& normals() const { return normals_; }
    const std::vector<Vec2>& uvs() const { return uvs_; }
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<uint32_t>& triangles() const { return triangles_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    int triangleCount() const { return static_cast<int>(triangles_.size() / 3); }

    // Setting the vertices also recomputes the bounds.
    void setVertices(std::vector<Vec3> v);
    void setNormals(std::vector<Vec3> n);
    void setUVs(std::vector<Vec2> uv);
    void setColors(std::vector<Color> c);
    // Indices that point past the vertices are dropped with their triangle when drawn.
    void setTriangles(std::vector<uint32_t> t);
    // In-place edits for meshes rewritten every frame; call markChanged() when done
    // (and recalculateBounds() if the shape grew).
    std::vector<Vec3>& editVertices() { return vertices_; }
    std::vector<Color>& editColors() { return colors_; }
    void markChanged() { ++version_; }
    void clear();

    // Smooth normals: each vertex gets the area-weighted average of its triangles' normals.
    // Written into the normals' own storage, so a mesh reshaped every frame allocates nothing.
    void recalculateNormals();
    void recalculateBounds();
    // Local-space box around the vertices.
    const Bounds& bounds() const { return bounds_; }
    uint64_t version() const { return version_; }
    // Moves only when the indices change: a mesh whose vertices move every frame keeps its
    // index buffer on the GPU.
    uint64_t indexVersion() const { return indexVersion_; }

private:
    std::vector<Vec3> vertices_, normals_;
    std::vector<Vec2> uvs_;
    std::vector<Color> colors_;
    std::vector<uint32_t> triangles_;
    Bounds bounds_;
    uint64_t version_ = 1;
    uint64_t indexVersion_ = 1;
};
using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine

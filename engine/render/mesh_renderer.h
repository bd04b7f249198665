#pragma once
// Draws a mesh with a material at its object's transform.
#include "engine/math/mat4.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    MeshPtr mesh;
    MaterialPtr material;

    Bounds bounds() const override;
    void collect(DrawCollector& out) const override;
    void dumpFields(nlohmann::json& fields) const override;
};

// A local box carried through a matrix: the world box around its eight corners.
Bounds transformBounds(const Bounds& local, const Mat4& m);

}  // namespace engine

#pragma once
// What a renderer sees while the render system gathers one camera's draws: the view,
// and calls to add a mesh or a run of unlit triangles. Vertices of triangles are in
// world space; the collector sorts and merges them into the frame's batches.
#include <cstdint>
#include <vector>

#include "engine/math/mat4.h"
#include "engine/render/render_frame.h"

namespace engine {

class Renderer;

struct CameraView {
    Mat4 view, projection, viewProjection;
    Vec3 position, forward, right, up;
    bool orthographic = false;
    float orthographicSize = 5;
    float fieldOfView = 60;
    Rect pixelRect;
    // Depth along the view direction.
    float depthOf(Vec3 p) const { return Vec3::dot(p - position, forward); }
    // Screen pixels covered by one world unit at that depth.
    float pixelsPerUnit(float depth) const;
    // The sorting distance of a point: along the view for orthographic cameras, straight-line
    // for perspective ones.
    float sortDistance(Vec3 p) const;
};

class DrawCollector {
    struct Item;

public:
    // The lists a collector sorts in, kept by the render system from pass to pass so a
    // steady frame allocates nothing for them.
    struct Scratch {
        std::vector<std::pair<float, uint32_t>> opaque;  // distance, mesh index
        std::vector<Item> transparent;
        std::vector<uint32_t> indices;
    };

    DrawCollector(RenderFrame& frame, const CameraView& view, Scratch& scratch);
    const CameraView& view() const { return view_; }

    // A mesh with its world matrix; transparent materials sort by `sortPoint`.
    void mesh(const MeshPtr& mesh, const Mat4& model, const MaterialPtr& material, Vec3 sortPoint);

    // Starts a run of triangles with one texture; returns where its vertices begin.
    // Then push vertices and indices relative to that start.
    uint32_t beginTriangles(const TexturePtr& texture, BlendMode blend, Vec3 sortPoint,
                            const RenderTargetPtr& renderTarget = nullptr);
    void vertex(const BatchVertex& v) { frame_.vertices.push_back(v); }
    void index(uint32_t relative) { scratchIndices_.push_back(base_ + relative); }
    // Two triangles over four vertices given bottom-left, bottom-right, top-right, top-left.
    void quad(uint32_t first) {
        uint32_t q[6] = {0, 3, 2, 0, 2, 1};
        for (uint32_t i : q) index(first + i);
    }
    void endTriangles();

    // Used by the render system.
    void setCurrent(const Renderer* r) { current_ = r; }
    void finish(CameraPass& pass);

private:
    struct Item {
        int layer, order;
        float distance;
        uint32_t sequence;
        bool mesh;
        uint32_t meshIndex;
        uint32_t firstScratch, indexCount;
        TexturePtr texture;
        RenderTargetPtr renderTarget;
        BlendMode blend;
    };
    RenderFrame& frame_;
    const CameraView& view_;
    const Renderer* current_ = nullptr;
    std::vector<std::pair<float, uint32_t>>& opaque_;
    std::vector<Item>& transparent_;
    std::vector<uint32_t>& scratchIndices_;
    uint32_t base_ = 0;
    bool open_ = false;
};

}  // namespace engine

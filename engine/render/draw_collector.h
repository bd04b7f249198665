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
    struct Opaque;
    struct Run;

public:
    // The lists a collector sorts in, kept by the render system from pass to pass so a
    // steady frame allocates nothing for them.
    struct Scratch {
        std::vector<MeshDraw> meshes;  // this pass's, until finish() puts them in drawing order
        std::vector<Opaque> opaque;
        std::vector<Run> runs;
        std::vector<Item> transparent;
        std::vector<uint32_t> indices;
    };

    // With `instancing`, opaque meshes of one mesh and material draw together, and so do
    // such transparent ones that sort next to each other.
    DrawCollector(RenderFrame& frame, const CameraView& view, Scratch& scratch, bool instancing = true);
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
    // Meshes are drawn with this material instead of their own while it is set.
    void setReplacement(MaterialPtr material) { replacement_ = std::move(material); }
    void finish(CameraPass& pass);

private:
    // What decides whether two mesh draws can share one call.
    struct MeshKey {
        const Mesh* mesh;
        const Material* material;
        bool mirrored;
        bool operator==(const MeshKey&) const = default;
        bool operator<(const MeshKey& o) const;
    };
    struct Opaque {
        MeshKey key;
        float distance;
        uint32_t mesh;  // into Scratch::meshes
        uint32_t rank;  // place in front-to-back order
    };
    // Opaque draws of one key, nearest first; `first` indexes Scratch::opaque.
    struct Run {
        uint32_t rank, first, count;
    };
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
    MaterialPtr replacement_;
    std::vector<MeshDraw>& meshes_;
    std::vector<Opaque>& opaque_;
    std::vector<Run>& runs_;
    std::vector<Item>& transparent_;
    std::vector<uint32_t>& scratchIndices_;
    uint32_t base_ = 0;
    bool open_ = false;
    bool instancing_ = true;

    void finishOpaque(CameraPass& pass);
    // Appends one mesh draw of this pass to the frame, joining the last command when it
    // may draw in the same call.
    void emitMesh(CameraPass& pass, uint32_t mesh, bool mayJoin);
};

}  // namespace engine

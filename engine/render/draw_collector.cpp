/*
 * Gathers one camera's draws and writes them to the frame in drawing order, as few commands as
 * sorting allows. mesh() and the beginTriangles()/endTriangles() pair queue entries in the
 * borrowed scratch lists. Triangle vertices go straight into the frame, while their indices wait
 * in scratch because their final order isn't known yet. finish() comes last: it emits opaque
 * meshes front to back, then the sorted transparent entries, merging neighbours that can share a
 * command.
 */
#include "engine/render/draw_collector.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/render/renderer.h"

namespace engine {

float CameraView::pixelsPerUnit(float depth) const {
    // Depth plays no part here: a 1000 pixel high view of size 5 gives 1000 / 10 = 100 pixels per
    // unit. A size of zero or less gives 1 instead of dividing by it.
    if (orthographic) return orthographicSize > 0 ? pixelRect.height / (2 * orthographicSize) : 1.0f;
    // Points at or behind the camera count as 0.001 in front, which keeps the divisor positive.
    float d = std::max(depth, 1e-3f);
    return pixelRect.height / (2 * d * std::tan(fieldOfView * kDeg2Rad * 0.5f));
}

float CameraView::sortDistance(Vec3 p) const { return orthographic ? depthOf(p) : Vec3::distance(p, position); }

namespace {
// A point gone bad (NaN) sorts as if at the camera instead of breaking the sort's order.
float sortable(float d) { return std::isnan(d) ? 0.0f : d; }

// A mirroring matrix turns the triangles' winding, so its draws cull the other side.
bool mirrors(const Mat4& m) {
    // Determinant of the upper 3x3 part, so translation has no say. Scale (-1, 1, 1) gives -1 and
    // mirrors; (-1, -1, 1) gives 1 and doesn't. A flattened matrix gives 0 and counts as
    // unmirrored.
    float det = m.at(0, 0) * (m.at(1, 1) * m.at(2, 2) - m.at(1, 2) * m.at(2, 1)) -
                m.at(0, 1) * (m.at(1, 0) * m.at(2, 2) - m.at(1, 2) * m.at(2, 0)) +
                m.at(0, 2) * (m.at(1, 0) * m.at(2, 1) - m.at(1, 1) * m.at(2, 0));
    return det < 0;
}
}  // namespace

bool DrawCollector::MeshKey::operator<(const MeshKey& o) const {
    // std::less orders unrelated pointers consistently, which a plain < doesn't promise. The
    // address order only brings equal keys together; finishOpaque() sorts the runs by rank
    // afterwards.
    std::less<const void*> before;
    if (mesh != o.mesh) return before(mesh, o.mesh);
    if (material != o.material) return before(material, o.material);
    return mirrored < o.mirrored;
}

DrawCollector::DrawCollector(RenderFrame& frame, const CameraView& view, Scratch& scratch, bool instancing)
    : frame_(frame), view_(view), meshes_(scratch.meshes), opaque_(scratch.opaque), runs_(scratch.runs),
      transparent_(scratch.transparent), scratchIndices_(scratch.indices), instancing_(instancing) {
    meshes_.clear();
    opaque_.clear();
    runs_.clear();
    transparent_.clear();
    scratchIndices_.clear();
}

void DrawCollector::mesh(const MeshPtr& m, const Mat4& model, const MaterialPtr& own, Vec3 sortPoint) {
    // The replacement also decides the list: a transparent mesh drawn with an opaque replacement
    // is queued as opaque. The chosen material is dereferenced below, so it must not be null.
    const MaterialPtr& material = replacement_ ? replacement_ : own;
    uint32_t index = static_cast<uint32_t>(meshes_.size());
    meshes_.push_back({m, model, material});
    if (!material->transparent()) {
        // Opaque draws sort by depth along the view even in perspective, unlike the transparent
        // ones below. The rank of 0 is a placeholder until finishOpaque() sets it.
        opaque_.push_back({{m.get(), material.get(), mirrors(model)}, sortable(view_.depthOf(sortPoint)), index, 0});
        return;
    }
    Item it{};
    it.layer = current_ ? current_->sortingLayer : 0;
    it.order = current_ ? current_->sortingOrder : 0;
    it.distance = sortable(view_.sortDistance(sortPoint));
    // The list's size numbers the entries in arrival order, shared by meshes and triangle runs,
    // and settles ties in finish().
    it.sequence = static_cast<uint32_t>(transparent_.size());
    it.mesh = true;
    it.meshIndex = index;
    transparent_.push_back(std::move(it));
}

uint32_t DrawCollector::beginTriangles(const TexturePtr& texture, BlendMode blend, Vec3 sortPoint,
                                       const RenderTargetPtr& renderTarget) {
    // index() adds this start to each relative index: with 100 vertices already in the frame,
    // relative index 2 is stored as 102. Stored indices are thus frame-wide, and runs can be
    // merged without rewriting them.
    base_ = static_cast<uint32_t>(frame_.vertices.size());
    Item it{};
    it.layer = current_ ? current_->sortingLayer : 0;
    it.order = current_ ? current_->sortingOrder : 0;
    it.distance = sortable(view_.sortDistance(sortPoint));
    it.sequence = static_cast<uint32_t>(transparent_.size());
    it.mesh = false;
    it.firstScratch = static_cast<uint32_t>(scratchIndices_.size());
    it.texture = texture;
    it.renderTarget = renderTarget;
    it.blend = blend;
    transparent_.push_back(std::move(it));
    open_ = true;
    return base_;
}

void DrawCollector::endTriangles() {
    if (!open_) return;
    open_ = false;
    // The open run must still be the last entry, so no transparent mesh() or second
    // beginTriangles() may come between the start and the end of a run.
    Item& it = transparent_.back();
    it.indexCount = static_cast<uint32_t>(scratchIndices_.size()) - it.firstScratch;
    if (it.indexCount == 0) transparent_.pop_back();
}

void DrawCollector::emitMesh(CameraPass& pass, uint32_t mesh, bool join) {
    // A command covers `count` consecutive entries of frame_.meshes, so a joining draw has to
    // directly follow the previous one there.
    if (join)
        ++pass.commands.back().count;
    else
        pass.commands.push_back({DrawCommand::Kind::Mesh, static_cast<uint32_t>(frame_.meshes.size())});
    // The draw is moved out, so each queued mesh is emitted once and its scratch entry must not be
    // read afterwards.
    frame_.meshes.push_back(std::move(meshes_[mesh]));
}

void DrawCollector::finishOpaque(CameraPass& pass) {
    // Opaque front to back, so hidden pixels are rejected early.
    // Ties keep the order they came in, as the transparent ones keep their sequence: a
    // total order, so std::sort needs no buffer and stays repeatable.
    std::sort(opaque_.begin(), opaque_.end(), [](const Opaque& a, const Opaque& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.mesh < b.mesh;
    });
    if (!instancing_) {
        for (const Opaque& o : opaque_) emitMesh(pass, o.mesh, false);
        return;
    }
    // Depth testing makes their order free: draws of one key go together, nearest first,
    // each run where its nearest draw would have gone.
    for (size_t i = 0; i < opaque_.size(); ++i) opaque_[i].rank = static_cast<uint32_t>(i);
    // Keys A B A C B at ranks 0 to 4 become A0 A2 B1 B4 C3, giving runs with ranks 0, 1 and 3. The
    // meshes are then emitted as A A B B C in three commands instead of five.
    std::sort(opaque_.begin(), opaque_.end(), [](const Opaque& a, const Opaque& b) {
        return a.key == b.key ? a.rank < b.rank : a.key < b.key;
    });
    for (size_t i = 0; i < opaque_.size(); ++i) {
        if (i > 0 && opaque_[i].key == opaque_[i - 1].key)
            ++runs_.back().count;
        else
            runs_.push_back({opaque_[i].rank, static_cast<uint32_t>(i), 1});
    }
    std::sort(runs_.begin(), runs_.end(), [](const Run& a, const Run& b) { return a.rank < b.rank; });
    for (const Run& r : runs_)
        for (uint32_t k = 0; k < r.count; ++k) emitMesh(pass, opaque_[r.first + k].mesh, k > 0);
}

void DrawCollector::finish(CameraPass& pass) {
    finishOpaque(pass);

    // Layer first, then order, then farthest first. The unique sequence makes the order total, and
    // sortable() has already kept NaN out of the distances.
    std::sort(transparent_.begin(), transparent_.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.sequence < b.sequence;
    });
    // Both start false, so the first transparent entry can't join an opaque command or a batch of
    // an earlier pass.
    bool lastIsOpenBatch = false, lastIsMesh = false;
    for (const Item& it : transparent_) {
        if (it.mesh) {
            // Instances draw in order, so neighbours in the sorted list may share a call.
            const MeshDraw& d = meshes_[it.meshIndex];
            bool join = false;
            if (instancing_ && lastIsMesh) {
                // The previous draw is read from the frame because emitMesh() has moved it out of
                // the scratch list. Mirrored and unmirrored draws stay apart since they cull
                // opposite sides.
                const MeshDraw& prev = frame_.meshes.back();
                join = prev.mesh == d.mesh && prev.material == d.material && mirrors(prev.model) == mirrors(d.model);
            }
            emitMesh(pass, it.meshIndex, join);
            lastIsOpenBatch = false;
            lastIsMesh = true;
            continue;
        }
        lastIsMesh = false;
        // Fetched anew for each entry, since adding a batch can move the vector's storage. A mesh
        // in between closes the batch, or later triangles would be drawn before that mesh.
        BatchDraw* last = lastIsOpenBatch ? &frame_.batches.back() : nullptr;
        if (!last || last->texture != it.texture || last->renderTarget != it.renderTarget || last->blend != it.blend) {
            BatchDraw b;
            b.texture = it.texture;
            b.renderTarget = it.renderTarget;
            b.blend = it.blend;
            b.firstIndex = static_cast<uint32_t>(frame_.indices.size());
            pass.commands.push_back({DrawCommand::Kind::Batch, static_cast<uint32_t>(frame_.batches.size())});
            frame_.batches.push_back(std::move(b));
            last = &frame_.batches.back();
            lastIsOpenBatch = true;
        }
        // Copying in sorted order keeps each batch's indices contiguous: two matching quads of 6
        // indices become one batch of 12.
        frame_.indices.insert(frame_.indices.end(), scratchIndices_.begin() + it.firstScratch,
                              scratchIndices_.begin() + it.firstScratch + it.indexCount);
        last->indexCount += it.indexCount;
    }
    meshes_.clear();
    opaque_.clear();
    runs_.clear();
    transparent_.clear();
    scratchIndices_.clear();
}

}  // namespace engine

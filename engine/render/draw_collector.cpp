#include "engine/render/draw_collector.h"

#include <algorithm>
#include <cmath>

#include "engine/render/renderer.h"

namespace engine {

float CameraView::pixelsPerUnit(float depth) const {
    if (orthographic) return orthographicSize > 0 ? pixelRect.height / (2 * orthographicSize) : 1.0f;
    float d = std::max(depth, 1e-3f);
    return pixelRect.height / (2 * d * std::tan(fieldOfView * kDeg2Rad * 0.5f));
}

float CameraView::sortDistance(Vec3 p) const { return orthographic ? depthOf(p) : Vec3::distance(p, position); }

namespace {
// A point gone bad (NaN) sorts as if at the camera instead of breaking the sort's order.
float sortable(float d) { return std::isnan(d) ? 0.0f : d; }
}  // namespace

DrawCollector::DrawCollector(RenderFrame& frame, const CameraView& view, Scratch& scratch)
    : frame_(frame), view_(view), opaque_(scratch.opaque), transparent_(scratch.transparent),
      scratchIndices_(scratch.indices) {
    opaque_.clear();
    transparent_.clear();
    scratchIndices_.clear();
}

void DrawCollector::mesh(const MeshPtr& m, const Mat4& model, const MaterialPtr& material, Vec3 sortPoint) {
    uint32_t index = static_cast<uint32_t>(frame_.meshes.size());
    frame_.meshes.push_back({m, model, material});
    if (!material->transparent()) {
        opaque_.push_back({sortable(view_.depthOf(sortPoint)), index});
        return;
    }
    Item it{};
    it.layer = current_ ? current_->sortingLayer : 0;
    it.order = current_ ? current_->sortingOrder : 0;
    it.distance = sortable(view_.sortDistance(sortPoint));
    it.sequence = static_cast<uint32_t>(transparent_.size());
    it.mesh = true;
    it.meshIndex = index;
    transparent_.push_back(std::move(it));
}

uint32_t DrawCollector::beginTriangles(const TexturePtr& texture, BlendMode blend, Vec3 sortPoint,
                                       const RenderTargetPtr& renderTarget) {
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
    Item& it = transparent_.back();
    it.indexCount = static_cast<uint32_t>(scratchIndices_.size()) - it.firstScratch;
    if (it.indexCount == 0) transparent_.pop_back();
}

void DrawCollector::finish(CameraPass& pass) {
    // Opaque front to back, so hidden pixels are rejected early.
    // Ties keep the order they came in (the mesh index), as the transparent ones keep
    // their sequence: a total order, so std::sort needs no buffer and stays repeatable.
    std::sort(opaque_.begin(), opaque_.end(),
              [](const auto& a, const auto& b) { return a.first != b.first ? a.first < b.first : a.second < b.second; });
    for (const auto& o : opaque_) pass.commands.push_back({DrawCommand::Kind::Mesh, o.second});

    std::sort(transparent_.begin(), transparent_.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.sequence < b.sequence;
    });
    bool lastIsOpenBatch = false;
    for (const Item& it : transparent_) {
        if (it.mesh) {
            pass.commands.push_back({DrawCommand::Kind::Mesh, it.meshIndex});
            lastIsOpenBatch = false;
            continue;
        }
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
        frame_.indices.insert(frame_.indices.end(), scratchIndices_.begin() + it.firstScratch,
                              scratchIndices_.begin() + it.firstScratch + it.indexCount);
        last->indexCount += it.indexCount;
    }
    opaque_.clear();
    transparent_.clear();
    scratchIndices_.clear();
}

}  // namespace engine

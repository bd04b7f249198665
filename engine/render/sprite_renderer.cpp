/*
 * Turns a sprite into a grid of textured quads, one cell for Simple and three by three for Sliced.
 * localRect() applies size, pivot and flips, and both bounds() and collect() build on it, so
 * culling and drawing agree. collect() pairs position stops with texture stops, then sends the
 * cells to the collector as one triangle run.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/transform.h"
#include "engine/render/draw_collector.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

Vec2 SpriteRenderer::localSize() const {
    if (!sprite) return {};
    return drawMode == SpriteDrawMode::Sliced ? size : sprite->size();
}

// With width 2 and pivot x 0.25 the rectangle runs from -0.5 to 1.5; flipped, the pivot counts as
// 0.75 and it runs from -1.5 to 0.5.
Rect SpriteRenderer::localRect() const {
    if (!sprite) return {};
    Vec2 s = localSize();
    Vec2 pivot = sprite->pivot;
    // Flipping mirrors the picture about the pivot.
    float px = flipX ? 1 - pivot.x : pivot.x;
    float py = flipY ? 1 - pivot.y : pivot.y;
    return {-px * s.x, -py * s.y, s.x, s.y};
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite) return {transform().position(), {}};
    Rect r = localRect();
    Bounds local{{r.center().x, r.center().y, 0}, {r.width * 0.5f, r.height * 0.5f, 0}};
    return transformBounds(local, transform().localToWorld());
}

void SpriteRenderer::collect(DrawCollector& out) const {
    if (!sprite || color.a <= 0) return;
    const Mat4& m = transform().localToWorld();
    Rect r = localRect();
    float texW = sprite->texture ? static_cast<float>(sprite->texture->width()) : 1.0f;
    float texH = sprite->texture ? static_cast<float>(sprite->texture->height()) : 1.0f;
    const Rect& src = sprite->rect;

    // Column and row stops in local units and in texture pixels; Simple has one cell.
    float xs[4], ys[4], us[4], vs[4];
    int cols = 1, rows = 1;
    xs[0] = r.x;
    xs[1] = r.xMax();
    ys[0] = r.y;
    ys[1] = r.yMax();
    us[0] = src.x;
    us[1] = src.xMax();
    vs[0] = src.yMax();  // bottom of the sprite is the larger image row
    vs[1] = src.y;
    if (drawMode == SpriteDrawMode::Sliced) {
        // Guards the divisions below against a zero or negative density.
        float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100.0f;
        float l = sprite->border.x / ppu, b = sprite->border.y / ppu, rt = sprite->border.z / ppu,
              t = sprite->border.w / ppu;
        // Borders wider than the size shrink together so they still meet.
        float sx = (l + rt) > r.width && (l + rt) > 0 ? r.width / (l + rt) : 1.0f;
        // Borders of 1 and 1 in a height of 1 give a factor of 0.5, so they meet in the middle and
        // the centre row has no height.
        float sy = (b + t) > r.height && (b + t) > 0 ? r.height / (b + t) : 1.0f;
        // The position stops swap borders here and the texture stops are reversed further down;
        // both are needed for a mirrored border to keep its own thickness.
        if (flipX) std::swap(l, rt);
        if (flipY) std::swap(b, t);
        cols = rows = 3;
        xs[0] = r.x, xs[1] = r.x + l * sx, xs[2] = r.xMax() - rt * sx, xs[3] = r.xMax();
        ys[0] = r.y, ys[1] = r.y + b * sy, ys[2] = r.yMax() - t * sy, ys[3] = r.yMax();
        float bl = sprite->border.x, bb = sprite->border.y, br = sprite->border.z, bt = sprite->border.w;
        us[0] = src.x, us[1] = src.x + bl, us[2] = src.xMax() - br, us[3] = src.xMax();
        vs[0] = src.yMax(), vs[1] = src.yMax() - bb, vs[2] = src.y + bt, vs[3] = src.y;
    }
    // A flipped picture runs the other way across the same stops.
    if (flipX) std::reverse(us, us + cols + 1);
    if (flipY) std::reverse(vs, vs + rows + 1);
    auto u = [&](int i) { return us[i] / texW; };
    auto v = [&](int j) { return vs[j] / texH; };

    out.beginTriangles(sprite->texture, blend, bounds().center);
    uint32_t n = 0;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            // Cells without area are skipped. n advances only for emitted cells, so it stays the
            // run's index of the next quad's first corner.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            out.vertex({m.multiplyPoint3x4({xs[i], ys[j], 0}), {u(i), v(j)}, color});
            out.vertex({m.multiplyPoint3x4({xs[i + 1], ys[j], 0}), {u(i + 1), v(j)}, color});
            out.vertex({m.multiplyPoint3x4({xs[i + 1], ys[j + 1], 0}), {u(i + 1), v(j + 1)}, color});
            out.vertex({m.multiplyPoint3x4({xs[i], ys[j + 1], 0}), {u(i), v(j + 1)}, color});
            out.quad(n);
            n += 4;
        }
    out.endTriangles();
}

void SpriteRenderer::dumpFields(nlohmann::json& fields) const {
    fields["sprite"] = sprite ? sprite->name : "";
    fields["color"] = {color.r, color.g, color.b, color.a};
    fields["flipX"] = flipX;
    fields["flipY"] = flipY;
    fields["sortingLayer"] = sortingLayer;
    fields["sortingOrder"] = sortingOrder;
}

}  // namespace engine

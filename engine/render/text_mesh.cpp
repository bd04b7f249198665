/*
 * Lays text out, caches the result and draws it as glyph quads from the render system's shared
 * atlas. layout() feeds the measuring methods as well as collect(), so bounds and picture come
 * from the same lines. Layout space has y pointing down, so localRect() and collect() both negate
 * it for the object's local space.
 */
#include "engine/render/text_mesh.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/draw_collector.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"

namespace engine {

// May still be null if no system font is found; callers check for that.
const Font* TextMesh::resolvedFont() const {
    return font ? font : systemFont(bold ? FontWeight::Bold : FontWeight::Regular);
}

// Recomputes only when a field in the key changes; colour is not among them, so fading text costs
// no new layout. The returned reference shows the new content after the next recomputation.
const TextLayout& TextMesh::layout() const {
    const Font* f = resolvedFont();
    Key k{text, f, fontSize, width, lineSpacing, alignment, anchor};
    if (laidOut_ && k == key_) return layout_;
    key_ = k;
    laidOut_ = true;
    if (!f) {
        layout_ = {};
        return layout_;
    }
    TextStyle style;
    style.size = fontSize;
    style.align = alignment;
    style.valign = anchor;
    style.lineSpacing = lineSpacing;
    style.wrap = width > 0;
    layout_ = layoutText(*f, text, style, {width, 0});
    return layout_;
}

// For a wrapping width of 4 the box starts at -2 when centred, at -4 when right-aligned and at 0
// otherwise.
float TextMesh::originX() const {
    // A wrapping box is placed by its alignment; without one the layout already centres
    // or right-aligns each line about x = 0.
    if (width <= 0) return 0;
    if (alignment == TextAlign::Center) return -width * 0.5f;
    if (alignment == TextAlign::Right) return -width;
    return 0;
}

float TextMesh::preferredWidth() const {
    const Font* f = resolvedFont();
    if (!f) return 0;
    if (width > 0) {
        float w = 0;
        for (const TextLine& l : layout().lines) w = std::max(w, l.width);
        return w;
    }
    return engine::preferredWidth(*f, text, fontSize);
}

float TextMesh::preferredHeight() const { return layout().bounds.height; }

Rect TextMesh::localRect() const {
    const Rect& b = layout().bounds;  // top-left origin, y down
    // The lower edge becomes the origin: a layout box from y 0 to 2 turns into a rectangle from -2
    // to 0.
    return {b.x + originX(), -(b.y + b.height), b.width, b.height};
}

Bounds TextMesh::bounds() const {
    Rect r = localRect();
    Bounds local{{r.center().x, r.center().y, 0}, {r.width * 0.5f, r.height * 0.5f, 0}};
    return transformBounds(local, transform().localToWorld());
}

void TextMesh::collect(DrawCollector& out) const {
    const Font* f = resolvedFont();
    RenderSystem* rs = RenderSystem::of(world());
    if (!f || !rs || text.empty() || color.a <= 0) return;
    const TextLayout& l = layout();
    const Transform& t = transform();
    Vec3 centre = bounds().center;
    float scale = std::fabs(t.lossyScale().y);
    // Pixels per local unit at the text's depth, so the atlas is asked for glyphs at their size on
    // screen. A zero scale counts as 1 to keep the density from becoming zero.
    float ppu = out.view().pixelsPerUnit(out.view().depthOf(centre)) * (scale > 0 ? scale : 1.0f);
    std::vector<GlyphQuad> quads = rs->glyphAtlas().quads(*f, l, {originX(), 0}, ppu);
    if (quads.empty()) return;
    const Mat4& m = t.localToWorld();

    // Read after quads(), so that pages added by that call are counted too.
    int pages = rs->glyphAtlas().pageCount();
    // A run has one texture, so each page in use gets its own run, with vertex numbers starting
    // again at 0.
    for (int page = 0; page < pages; ++page) {
        bool any = false;
        for (const GlyphQuad& q : quads) any = any || q.page == page;
        if (!any) continue;
        out.beginTriangles(rs->atlasPage(page), BlendMode::Transparent, centre);
        uint32_t n = 0;
        for (const GlyphQuad& q : quads) {
            if (q.page != page) continue;
            float x0 = q.x, x1 = q.x + q.width, yTop = -q.y, yBottom = -(q.y + q.height);
            out.vertex({m.multiplyPoint3x4({x0, yBottom, 0}), {q.u0, q.v1}, color});
            out.vertex({m.multiplyPoint3x4({x1, yBottom, 0}), {q.u1, q.v1}, color});
            out.vertex({m.multiplyPoint3x4({x1, yTop, 0}), {q.u1, q.v0}, color});
            out.vertex({m.multiplyPoint3x4({x0, yTop, 0}), {q.u0, q.v0}, color});
            out.quad(n);
            n += 4;
        }
        out.endTriangles();
    }
}

void TextMesh::dumpFields(nlohmann::json& fields) const {
    fields["text"] = text;
    fields["color"] = {color.r, color.g, color.b, color.a};
}

}  // namespace engine

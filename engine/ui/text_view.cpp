/*
 * Lays text out on demand and keeps two caches: the layout, and the glyph quads made from it. The
 * public fields have no setters to report a change, so layoutIn compares a key of its inputs and
 * raises layoutVersion_ when it lays out again. draw rebuilds the quads when that version, the
 * glyph cache generation or the pixel scale differs. The caches are mutable, so const calls write
 * to them.
 */
#include "engine/ui/text_view.h"

#include <nlohmann/json.hpp>

#include "engine/ui/layout_state.h"
#include "engine/ui/rect_transform.h"

namespace engine {

const Font* TextView::resolvedFont() const { return font ? font : systemFont(FontWeight::Regular); }

TextStyle TextView::styleAt(float size) const {
    TextStyle s;
    s.size = size;
    s.align = textAlignOf(alignment);
    s.valign = textVAlignOf(alignment);
    s.lineSpacing = lineSpacing;
    s.wrap = wrap;
    return s;
}

const TextLayout& TextView::layoutIn(Vec2 box) const {
    const Font* f = resolvedFont();
    // A new field that affects layout must join this key, or changing it would leave the old
    // layout showing.
    LayoutKey key{text, f, fontSize, minSize, maxSize, lineSpacing, bestFit, wrap, alignment, box};
    if (laidOut_ && key == key_) return layout_;
    key_ = std::move(key);
    laidOut_ = true;
    ++layoutVersion_;
    if (!f) {
        layout_ = TextLayout{};
        shownSize_ = fontSize;
        return layout_;
    }
    // The size is settled first because the layout is made at that size.
    shownSize_ = bestFit ? bestFitSize(*f, text, styleAt(fontSize), box, minSize, maxSize) : fontSize;
    layout_ = layoutText(*f, text, styleAt(shownSize_), box);
    return layout_;
}

const TextLayout& TextView::layout() const {
    RectTransform* rt = rectTransform();
    return layoutIn(rt ? rt->placement().rect.size() : Vec2{});
}

float TextView::shownSize() const {
    // Called for its side effect of bringing shownSize_ up to date.
    layout();
    return shownSize_;
}

float TextView::preferredWidth() const {
    const Font* f = resolvedFont();
    return f ? engine::preferredWidth(*f, text, fontSize) : 0.0f;
}

float TextView::preferredHeight() const {
    const Font* f = resolvedFont();
    if (!f) return 0;
    RectTransform* rt = rectTransform();
    // Wrapping makes the height depend on the current width, so the width must be set before this
    // is asked.
    float width = rt && wrap ? rt->placement().rect.width : 0.0f;
    return engine::preferredHeight(*f, text, styleAt(fontSize), width);
}

// bestFit, minSize and maxSize stay out because preferred sizes are measured at fontSize.
void TextView::saveLayoutInputs(LayoutState& out) const {
    out.add(text);
    out.add(static_cast<const void*>(resolvedFont()));
    out.add(fontSize);
    out.add(static_cast<int>(alignment));
    out.add(wrap);
    out.add(lineSpacing);
}

void TextView::draw(UIDrawContext& ctx, const UINode& node) const {
    Color c = drawColor(node.alpha);
    const Font* f = resolvedFont();
    if (c.a <= 0 || !f || text.empty()) return;
    const Rect& r = node.place.rect;
    const TextLayout& l = layoutIn(r.size());
    float ppu = node.place.pixelsPerUnit();
    if (quadsLayoutVersion_ != layoutVersion_ || quadsGeneration_ != ctx.glyphs.generation() ||
        quadsPixelsPerUnit_ != ppu) {
        // Quads are built without the element's position, which is added below, so moving the
        // element does not rebuild them.
        quads_ = ctx.glyphs.atlas().quads(*f, l, {}, ppu);
        quadsLayoutVersion_ = layoutVersion_;
        quadsGeneration_ = ctx.glyphs.generation();
        quadsPixelsPerUnit_ = ppu;
    }
    for (const GlyphQuad& q : quads_) {
        // Flips the layout's downward y: in a rectangle with yMax 150, a quad at y 10 and height
        // 20 gets its bottom at 120.
        Rect glyph(r.x + q.x, r.yMax() - q.y - q.height, q.width, q.height);
        drawScreenQuad(ctx, node.place.toScreen(glyph), c, ctx.glyphs.pageTexture(q.page), {q.u0, q.v0, q.u1, q.v1},
                       node.clip);
    }
}

void TextView::dumpFields(nlohmann::json& fields) const {
    Graphic::dumpFields(fields);
    fields["text"] = text;
    fields["fontSize"] = fontSize;
}

}  // namespace engine

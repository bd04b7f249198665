/*
 * Answers touches and draws in the same call, keeping only what has to outlast a call: slider
 * grabs, laid-out labels and a glyph buffer. Callers work in top-left rectangles; touch points are
 * flipped into that space for hit tests, and rectangles are flipped back by toScreen as they are
 * drawn. beginFrame has to run before the frame's controls, because it drops the grabs of fingers
 * that have gone. A control called without a world or the systems it needs does nothing and
 * returns false or the value it was given.
 */
#include "engine/ui/imgui.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/render/draw_list_2d.h"
#include "engine/ui/ui_draw.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

// Stands in for a slider's identity, since controls have no ids. The half-pixel tolerance absorbs
// rounding in a recomputed rectangle; a slider that moves further in one step during a drag no
// longer matches its grab.
bool sameRect(const Rect& a, const Rect& b) {
    return std::fabs(a.x - b.x) < 0.5f && std::fabs(a.y - b.y) < 0.5f && std::fabs(a.width - b.width) < 0.5f &&
           std::fabs(a.height - b.height) < 0.5f;
}

// Touch points are bottom-left; the pass's rectangles are top-left.
Vec2 topLeft(Vec2 p, float height) { return {p.x, height - p.y}; }

// The right and bottom edges are excluded, so a point on the border of two touching rectangles
// hits just one of them.
bool containsTopLeft(const Rect& r, Vec2 p) {
    return p.x >= r.x && p.x < r.xMax() && p.y >= r.y && p.y < r.yMax();
}

}  // namespace

// Call only while a world is current; the pointer is dereferenced without a test.
ImmediateGui& gui::pass() { return World::current()->system<ImmediateGui>(); }

ImmediateGui::ImmediateGui() {
    // The systems it draws through, made up front (see UISystem's constructor).
    if (World* w = World::current()) {
        w->system<DrawList2D>();
        w->system<UISystem>();
    }
}

namespace {
DrawList2D* drawList() {
    World* w = World::current();
    return w ? w->findSystem<DrawList2D>() : nullptr;
}
}  // namespace

float ImmediateGui::screenHeight() const {
    World* w = World::current();
    return w ? static_cast<float>(w->screen.height) : 0.0f;
}

// Subtracts the height as well as y, because the result's origin is the bottom-left corner: with a
// 1000 pixel high window, y 10 and height 80 give 1000 - 10 - 80 = 910.
Rect ImmediateGui::toScreen(Rect r) const { return {r.x, screenHeight() - r.y - r.height, r.width, r.height}; }

void ImmediateGui::beginFrame() {
    World* w = World::current();
    Input* in = w ? w->findSystem<Input>() : nullptr;
    // A grab ends with its finger (a new press with the same id starts afresh).
    grabs_.erase(std::remove_if(grabs_.begin(), grabs_.end(),
                                [&](const Grab& g) {
                                    if (!in) return true;
                                    // A finger with phase Ended is still in the list, so its grab
                                    // survives this frame and the slider takes the lift position;
                                    // the grab goes once the finger is no longer listed.
                                    for (const Touch& t : in->touches())
                                        if (t.fingerId == g.fingerId) return t.phase == TouchPhase::Began;
                                    return true;
                                }),
                 grabs_.end());
}

void ImmediateGui::drawTexture(Rect rect, const TexturePtr& texture, Color tint) {
    if (DrawList2D* list = drawList(); list && texture) list->quad(toScreen(rect), tint, texture);
}

void ImmediateGui::drawRect(Rect rect, Color color) {
    if (DrawList2D* list = drawList()) list->quad(toScreen(rect), color);
}

// Keeps no state between frames: a touch carries its start position, so the frame of the lift is
// enough to test both ends of the press. Sliding out and back in before lifting still counts.
bool ImmediateGui::button(Rect rect) {
    World* w = World::current();
    Input* in = w ? w->findSystem<Input>() : nullptr;
    if (!in) return false;
    UISystem* ui = w->findSystem<UISystem>();
    float h = screenHeight();
    for (const Touch& t : in->touches()) {
        if (t.phase != TouchPhase::Ended) continue;
        if (ui && ui->pressStartedOnUI(t.fingerId)) continue;
        if (containsTopLeft(rect, topLeft(t.startPosition, h)) && containsTopLeft(rect, topLeft(t.position, h)))
            return true;
    }
    return false;
}

// Input is handled before drawing, so the thumb shows this frame's value. Without a grab the value
// is returned as passed, even outside the range; only the drawn thumb is clamped.
float ImmediateGui::horizontalSlider(Rect rect, float value, float left, float right) {
    float thumbW = skin.thumbWidth > 0 ? skin.thumbWidth : rect.height;
    thumbW = std::min(thumbW, rect.width);
    float travel = rect.width - thumbW;
    // The centre moves over the width less one thumb, so the thumb stays inside. With x 0, width
    // 200 and thumb 40, value 5 of 0 to 10 gives 20 + 0.5 * 160 = 100. A range with left above
    // right also works.
    auto thumbCentreX = [&](float v) {
        float t = left == right ? 0.0f : mathf::clamp01((v - left) / (right - left));
        return rect.x + thumbW * 0.5f + t * travel;
    };
    // The inverse of thumbCentreX. With no travel, as when the thumb fills the slider, it gives
    // left.
    auto valueAt = [&](float centreX) {
        float t = travel > 0 ? mathf::clamp01((centreX - rect.x - thumbW * 0.5f) / travel) : 0.0f;
        return left + (right - left) * t;
    };

    World* w = World::current();
    Input* in = w ? w->findSystem<Input>() : nullptr;
    UISystem* ui = w ? w->findSystem<UISystem>() : nullptr;
    float h = screenHeight();
    if (in) {
        for (const Touch& t : in->touches()) {
            Vec2 p = topLeft(t.position, h);
            Grab* grab = nullptr;
            for (auto& g : grabs_)
                if (g.fingerId == t.fingerId && sameRect(g.rect, rect)) grab = &g;
            if (!grab && t.phase == TouchPhase::Began && containsTopLeft(rect, p) &&
                !(ui && ui->pressStartedOnUI(t.fingerId))) {
                float centre = thumbCentreX(value);
                // Keeping the offset leaves the value as it was when the thumb is touched off
                // centre. Elsewhere the offset is 0, which centres the thumb under the finger.
                float offset = std::fabs(p.x - centre) <= thumbW * 0.5f ? p.x - centre : 0.0f;
                grabs_.push_back({t.fingerId, rect, offset});
                grab = &grabs_.back();
            }
            if (grab) value = valueAt(p.x - grab->offset);
        }
    }

    float trackH = rect.height * skin.trackHeight;
    Rect track{rect.x, rect.y + (rect.height - trackH) * 0.5f, rect.width, trackH};
    if (skin.sliderTrack)
        drawTexture(track, skin.sliderTrack, skin.trackColor);
    else
        drawRect(track, skin.trackColor);
    Rect thumb{thumbCentreX(value) - thumbW * 0.5f, rect.y, thumbW, rect.height};
    if (skin.sliderThumb)
        drawTexture(thumb, skin.sliderThumb, skin.thumbColor);
    else
        drawRect(thumb, skin.thumbColor);
    return value;
}

// The returned reference points into labels_, so it holds only until the next call, which may
// clear or grow the vector. Fonts are compared by address.
const TextLayout& ImmediateGui::labelLayout(const Font& font, std::string_view text, TextAnchor alignment, Vec2 box) {
    for (const KeptLabel& k : labels_)
        if (k.font == &font && k.size == skin.fontSize && k.alignment == alignment && k.box.x == box.x &&
            k.box.y == box.y && k.text == text)
            return k.layout;
    // Labels whose text keeps changing would pile up: start again past a few dozen.
    if (labels_.size() >= 64) labels_.clear();
    TextStyle style;
    style.size = skin.fontSize;
    style.align = textAlignOf(alignment);
    style.valign = textVAlignOf(alignment);
    labels_.push_back({&font, skin.fontSize, alignment, box, std::string(text), layoutText(font, text, style, box)});
    return labels_.back().layout;
}

void ImmediateGui::label(Rect rect, std::string_view text, TextAnchor alignment) {
    World* w = World::current();
    DrawList2D* list = drawList();
    UISystem* ui = w ? w->findSystem<UISystem>() : nullptr;
    const Font* font = skin.font ? skin.font : systemFont(FontWeight::Regular);
    if (!list || !ui || !font || text.empty()) return;
    const TextLayout& layout = labelLayout(*font, text, alignment, rect.size());
    GlyphCache& glyphs = ui->glyphs();
    UIDrawContext ctx{*list, glyphs};
    glyphs.atlas().quadsInto(quads_, *font, layout, {rect.x, rect.y}, 1.0f);
    for (const GlyphQuad& q : quads_)
        drawScreenQuad(ctx, toScreen(Rect{q.x, q.y, q.width, q.height}), skin.textColor, glyphs.pageTexture(q.page),
                       {q.u0, q.v0, q.u1, q.v1}, std::nullopt);
}

}  // namespace engine

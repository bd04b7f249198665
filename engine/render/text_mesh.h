#pragma once
// Text in the scene, in the object's x-y plane facing -z. `fontSize` is the em size in
// world units; the text sits around the object's position by `alignment` (left edge,
// centre or right edge there) and `anchor` (top, middle or bottom there). With a
// `width` the text wraps to that width, aligned inside it.
//
// Measurements come from engine/art's font metrics, so they are the same headless and
// in a window; glyphs are drawn from a shared atlas at the size they appear on screen.
#include <string>

#include "engine/art/font.h"
#include "engine/art/text_layout.h"
#include "engine/math/color.h"
#include "engine/render/renderer.h"

namespace engine {

class TextMesh : public Renderer {
public:
    std::string text;
    const Font* font = nullptr;  // none: DejaVu Sans (bold when `bold`)
    bool bold = false;
    float fontSize = 0.5f;
    Color color = Color::white();
    TextAlign alignment = TextAlign::Center;
    TextVAlign anchor = TextVAlign::Middle;
    float width = 0;  // wrap width in world units; 0: one line per line break
    float lineSpacing = 1.0f;

    // Width of the widest line and height of the block, in local units.
    float preferredWidth() const;
    float preferredHeight() const;
    // The text block in local units (x right, y up).
    Rect localRect() const;
    const TextLayout& layout() const;
    const Font* resolvedFont() const;

    Bounds bounds() const override;
    void collect(DrawCollector& out) const override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    float originX() const;

    struct Key {
        std::string text;
        const Font* font = nullptr;
        float size = 0, width = 0, lineSpacing = 0;
        TextAlign align{};
        TextVAlign anchor{};
        bool operator==(const Key&) const = default;
    };
    mutable Key key_;
    mutable TextLayout layout_;
    mutable bool laidOut_ = false;
};

}  // namespace engine

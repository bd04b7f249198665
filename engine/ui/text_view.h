#pragma once
// Text in an element's rectangle: a font from the art kit (DejaVu Sans unless set),
// a size in canvas units, alignment, wrapping to the rectangle's width, and an optional
// best fit that picks the largest size in [minSize, maxSize] that fits the rectangle.
// Measurements come from the font's metrics alone, so a headless run answers the same
// preferred sizes as a window.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/art/font.h"
#include "engine/art/glyph_atlas.h"
#include "engine/art/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_types.h"

namespace engine {

class TextView : public Graphic {
public:
    std::string text;
    const Font* font = nullptr;  // null: the system's regular font
    float fontSize = 36;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1;
    bool bestFit = false;
    float minSize = 10, maxSize = 40;

    const Font* resolvedFont() const;
    // The size drawn: fontSize, or the best fit for the rectangle.
    float shownSize() const;
    // Widest line without wrapping, at fontSize.
    float preferredWidth() const override;
    // Height of the text wrapped to the rectangle's current width, at fontSize.
    float preferredHeight() const override;
    void saveLayoutInputs(LayoutState& out) const override;
    // The text laid out in the current rectangle (top-left origin, y down).
    const TextLayout& layout() const;

    void draw(UIDrawContext& ctx, const UINode& node) const override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    TextStyle styleAt(float size) const;
    const TextLayout& layoutIn(Vec2 box) const;

    struct LayoutKey {
        std::string text;
        const Font* font = nullptr;
        float fontSize = 0, minSize = 0, maxSize = 0, lineSpacing = 0;
        bool bestFit = false, wrap = false;
        TextAnchor alignment = TextAnchor::UpperLeft;
        Vec2 box;
        bool operator==(const LayoutKey&) const = default;
    };
    mutable LayoutKey key_;
    mutable bool laidOut_ = false;
    mutable float shownSize_ = 0;
    mutable TextLayout layout_;
    mutable uint64_t layoutVersion_ = 0;
    // Glyph quads of the layout at one raster scale.
    mutable std::vector<GlyphQuad> quads_;
    mutable uint64_t quadsLayoutVersion_ = 0, quadsGeneration_ = 0;
    mutable float quadsPixelsPerUnit_ = 0;
};

}  // namespace engine

#pragma once
// An immediate-mode pass: call these every frame from a component's update (like a GUI
// callback) and they draw and answer at once. Rectangles are in window pixels with the
// origin at the TOP LEFT and y growing downwards: Rect(x, y, width, height) with (x, y)
// the top-left corner. What they draw goes under every canvas.
//
// Any finger works them, except a finger that landed on canvas UI.
//   button: true in the frame a finger that went down inside lifts inside.
//   horizontalSlider: a finger that lands on the thumb drags it from where it grabbed;
//     landing elsewhere on the slider jumps the thumb there first.
//
//   if (gui::button({10, 10, 80, 80})) sustain = !sustain;
//   hSliderValue = gui::horizontalSlider({x, y, w, 40}, hSliderValue, 0, maxScroll);
#include <string>
#include <string_view>
#include <vector>

#include "engine/art/font.h"
#include "engine/art/glyph_atlas.h"
#include "engine/art/text_layout.h"
#include "engine/core/system.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_types.h"

namespace engine {

// How the pass draws its controls.
struct GuiSkin {
    TexturePtr sliderThumb;  // none: a plain rectangle of thumbColor
    Color thumbColor = Color::white();
    float thumbWidth = 0;    // 0: as wide as the slider is tall
    TexturePtr sliderTrack;
    Color trackColor{1, 1, 1, 0.35f};
    float trackHeight = 0.3f;  // of the slider's height
    const Font* font = nullptr;  // null: the system's regular font
    float fontSize = 16;       // pixels
    Color textColor = Color::white();
};

// The pass's state in a world: its skin and the sliders being dragged.
class ImmediateGui : public System {
public:
    ImmediateGui();
    int order() const override { return -950; }
    void beginFrame() override;

    GuiSkin skin;

    void drawTexture(Rect rect, const TexturePtr& texture, Color tint = Color::white());
    void drawRect(Rect rect, Color color);
    bool button(Rect rect);
    float horizontalSlider(Rect rect, float value, float left, float right);
    void label(Rect rect, std::string_view text, TextAnchor alignment = TextAnchor::UpperLeft);

private:
    struct Grab {
        int fingerId;
        Rect rect;
        float offset;  // finger x minus thumb centre when it landed
    };
    // A label drawn every frame keeps its layout, so a steady frame lays out and
    // allocates nothing for it.
    struct KeptLabel {
        const Font* font;
        float size;
        TextAnchor alignment;
        Vec2 box;
        std::string text;
        TextLayout layout;
    };
    const TextLayout& labelLayout(const Font& font, std::string_view text, TextAnchor alignment, Vec2 box);
    Rect toScreen(Rect topLeftRect) const;
    float screenHeight() const;
    std::vector<Grab> grabs_;
    std::vector<KeptLabel> labels_;
    std::vector<GlyphQuad> quads_;
};

namespace gui {
// The pass of the current world.
ImmediateGui& pass();
inline GuiSkin& skin() { return pass().skin; }
inline void drawTexture(Rect rect, const TexturePtr& texture, Color tint = Color::white()) {
    pass().drawTexture(rect, texture, tint);
}
inline void drawRect(Rect rect, Color color) { pass().drawRect(rect, color); }
inline bool button(Rect rect) { return pass().button(rect); }
inline float horizontalSlider(Rect rect, float value, float left, float right) {
    return pass().horizontalSlider(rect, value, left, right);
}
inline void label(Rect rect, std::string_view text, TextAnchor alignment = TextAnchor::UpperLeft) {
    pass().label(rect, text, alignment);
}
}  // namespace gui

}  // namespace engine

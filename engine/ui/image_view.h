#pragma once
// A picture or a plain colour filling an element's rectangle.
//   Simple: the sprite stretched over the rectangle (or fitted, with preserveAspect).
//   Sliced: the sprite's border (Sprite::border) keeps its size, the middle stretches.
//   Filled: only part of the sprite shows, by fillAmount: a bar from one edge
//           (Horizontal, Vertical) or a pie from the centre (Radial360).
// Without a sprite it is a rectangle of `color`.
#include <nlohmann/json_fwd.hpp>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

class ImageView : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
    // Radial360 0 bottom, 1 right, 2 top, 3 left.
    static constexpr int kOriginLeft = 0, kOriginRight = 1;
    static constexpr int kOriginBottom = 0, kOriginTop = 1;
    static constexpr int kRadialBottom = 0, kRadialRight = 1, kRadialTop = 2, kRadialLeft = 3;

    SpritePtr sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;  // sliced: draw the middle patch
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;  // Radial360
    // Sliced borders are divided by this (2 halves them on screen).
    float pixelsPerUnitMultiplier = 1;

    // The sprite's size in canvas units (its pixels at 100 per unit, the canvas default).
    float preferredWidth() const override;
    float preferredHeight() const override;
    void saveLayoutInputs(LayoutState& out) const override;
    // Sizes the element to the sprite (for fixed-size anchors).
    void setNativeSize();

    void draw(UIDrawContext& ctx, const UINode& node) const override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    Rect fittedRect(const Rect& r, const UINode& node) const;
    void drawSliced(UIDrawContext& ctx, const UINode& node, const Rect& r, Color c) const;
    void drawFilled(UIDrawContext& ctx, const UINode& node, const Rect& r, Color c) const;
    void drawRadial(UIDrawContext& ctx, const UINode& node, const Rect& r, Color c, float amount) const;
};

}  // namespace engine

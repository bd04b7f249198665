#pragma once
// What a graphic needs to draw itself: the element's place this frame, the alpha of the
// groups above it, the clip of the masks above it, and the list the quads go to.
#include <optional>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vec.h"
#include "engine/render/draw_list_2d.h"
#include "engine/ui/glyph_cache.h"
#include "engine/ui/ui_placement.h"

namespace engine {

class Canvas;
class GameObject;
class RectTransform;
struct UIParts;

// One element met while walking a canvas, in drawing order.
struct UINode {
    GameObject* object = nullptr;
    RectTransform* rect = nullptr;  // null for an object without one (it takes its parent's place)
    const UIParts* parts = nullptr; // the object's UI components (valid during the visit)
    Canvas* canvas = nullptr;       // the root canvas
    UIPlacement place;
    float alpha = 1;                // product of the canvas groups above
    bool blocksRaycasts = true;
    bool interactable = true;
    std::optional<Rect> clip;       // window pixels; from the masks above
    int depth = 0;
};

struct UIDrawContext {
    DrawList2D& list;
    GlyphCache& glyphs;
};

// Texture coordinates of a quad: u0, v0 at the top-left of the picture, v growing downwards.
struct UVRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// An axis-aligned quad in window pixels; nothing when it lies wholly outside the clip.
void drawScreenQuad(UIDrawContext& ctx, const Rect& screenRect, Color color, const TexturePtr& texture, UVRect uv,
                    const std::optional<Rect>& clip);

}  // namespace engine

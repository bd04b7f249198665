#pragma once
// The frame's screen-space overlay: UI and the immediate-mode pass append textured,
// tinted quads here; the renderer draws them over the scene in order. Coordinates are
// window pixels with the origin at the bottom left (y up), like touch positions.
#include <optional>
#include <vector>

#include "engine/core/system.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/texture.h"

namespace engine {

struct DrawItem2D {
    Vec2 corners[4];  // bottom-left, bottom-right, top-right, top-left
    Vec2 uv[4];       // texture coordinates in [0, 1], v from the top of the image
    Color color = Color::white();
    TexturePtr texture;  // none: a plain colour
    std::optional<Rect> clip;
};

class DrawList2D : public System {
public:
    // Runs before the renderer so its items are ready to draw.
    int order() const override { return 900; }
    void beginFrame() override { items_.clear(); }

    // An axis-aligned quad; `uv` is in texture pixels from the top-left (whole texture if empty).
    void quad(Rect rect, Color color, const TexturePtr& texture = nullptr, Rect uvPixels = {},
              std::optional<Rect> clip = std::nullopt);
    void add(DrawItem2D item) { items_.push_back(std::move(item)); }
    const std::vector<DrawItem2D>& items() const { return items_; }
    void clear() { items_.clear(); }

private:
    std::vector<DrawItem2D> items_;
};

inline void DrawList2D::quad(Rect r, Color color, const TexturePtr& texture, Rect uvPx, std::optional<Rect> clip) {
    DrawItem2D d;
    d.corners[0] = {r.x, r.y};
    d.corners[1] = {r.xMax(), r.y};
    d.corners[2] = {r.xMax(), r.yMax()};
    d.corners[3] = {r.x, r.yMax()};
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (texture && uvPx.width > 0 && uvPx.height > 0) {
        u0 = uvPx.x / texture->width();
        u1 = uvPx.xMax() / texture->width();
        v0 = uvPx.y / texture->height();
        v1 = uvPx.yMax() / texture->height();
    }
    // Bottom corners take the bottom of the picture (larger v, since v runs down the image).
    d.uv[0] = {u0, v1};
    d.uv[1] = {u1, v1};
    d.uv[2] = {u1, v0};
    d.uv[3] = {u0, v0};
    d.color = color;
    d.texture = texture;
    d.clip = clip;
    items_.push_back(std::move(d));
}

}  // namespace engine

/*
 * Adds a window-pixel rectangle to the draw list as one textured quad, unless it is empty, fully
 * transparent or outside the clip.
 */
#include "engine/ui/ui_draw.h"

namespace engine {

void drawScreenQuad(UIDrawContext& ctx, const Rect& r, Color color, const TexturePtr& texture, UVRect uv,
                    const std::optional<Rect>& clip) {
    if (r.width <= 0 || r.height <= 0 || color.a <= 0) return;
    if (clip && !clip->overlaps(r)) return;
    DrawItem2D d;
    d.corners[0] = {r.x, r.y};
    d.corners[1] = {r.xMax(), r.y};
    d.corners[2] = {r.xMax(), r.yMax()};
    d.corners[3] = {r.x, r.yMax()};
    // The corners with the lowest y take v1, the picture's bottom edge.
    d.uv[0] = {uv.u0, uv.v1};
    d.uv[1] = {uv.u1, uv.v1};
    d.uv[2] = {uv.u1, uv.v0};
    d.uv[3] = {uv.u0, uv.v0};
    d.color = color;
    d.texture = texture;
    d.clip = clip;
    ctx.list.add(std::move(d));
}

}  // namespace engine

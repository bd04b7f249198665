/*
 * Draws a two-colour gradient as a row of flat quads, each with one blended colour and its own
 * slice of the mask, so that together they show the whole mask once.
 */
#include "games/colour-sort/GradientBar.h"

#include <nlohmann/json.hpp>

namespace Game_40 {

void GradientBar::SetColor(const std::string& property, engine::Color value) {
    if (property == "_Color") _Color = value;
    if (property == "_Color2") _Color2 = value;
}

void GradientBar::draw(engine::UIDrawContext& ctx, const engine::UINode& node) const {
    const engine::Rect r = node.place.rect;
    const float w = r.width / kStrips;
    for (int i = 0; i < kStrips; ++i) {
        // Taken at the strip's middle: strip 0 gets 0.5 / 64, about 0.008, and strip 63 about
        // 0.992, so neither end shows its pure colour.
        const float t = (static_cast<float>(i) + 0.5f) / kStrips;
        engine::Color c = engine::Color::lerp(_Color, _Color2, t) * color * tint();
        c.a *= node.alpha;
        const engine::Rect strip(r.x + w * static_cast<float>(i), r.y, w, r.height);
        const engine::UVRect uv{static_cast<float>(i) / kStrips, 0, static_cast<float>(i + 1) / kStrips, 1};
        engine::drawScreenQuad(ctx, node.place.toScreen(strip), c, mask, uv, node.clip);
    }
}

void GradientBar::dumpFields(nlohmann::json& fields) const {
    Graphic::dumpFields(fields);
    fields["_Color"] = {_Color.r, _Color.g, _Color.b, _Color.a};
    fields["_Color2"] = {_Color2.r, _Color2.g, _Color2.b, _Color2.a};
}

}  // namespace Game_40

#pragma once
// The reference bar: a rounded bar running from "_Color" at its left end to "_Color2" at
// its right, drawn as thin strips through a rounded mask.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/color.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace Game_40 {

class GradientBar : public engine::Graphic {
public:
    static constexpr int kStrips = 64;

    engine::Color _Color = engine::Color::white();
    engine::Color _Color2 = engine::Color::white();
    engine::TexturePtr mask;  // white where the bar is, clear outside its rounded ends

    // Sets "_Color" or "_Color2"; other names are ignored.
    void SetColor(const std::string& property, engine::Color value);

    void draw(engine::UIDrawContext& ctx, const engine::UINode& node) const override;
    void dumpFields(nlohmann::json& fields) const override;
};

}  // namespace Game_40

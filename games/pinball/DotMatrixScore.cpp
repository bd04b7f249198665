/*
 * Turns a score into a centred row of digit sprites, redrawing only when the value changes.
 */
#include "games/pinball/DotMatrixScore.h"

#include <nlohmann/json.hpp>

#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "games/pinball/art.h"

namespace Game_49 {

void DotMatrixScore::setValue(int v) {
    // value starts at -1, so a first score of 0 still gets drawn.
    if (v == value) return;
    value = v;
    std::string text = std::to_string(v < 0 ? 0 : v);
    // A score too long for the display becomes all nines: 12345 on four places reads 9999.
    if (text.size() > digits.size()) text = std::string(digits.size(), '9');
    // Centres the row on x = 0: three digits at pitch 0.66 sit at -0.66, 0 and 0.66.
    const float first = -0.5f * pitch * static_cast<float>(text.size() - 1);
    for (size_t i = 0; i < digits.size(); ++i) {
        engine::SpriteRenderer* r = digits[i].get();
        if (!r) continue;
        const bool lit = i < text.size();
        r->sprite = art::dotGlyphSprite(lit ? text[i] - '0' : 10);
        r->transform().setLocalPosition({first + pitch * static_cast<float>(i), 0, 0});
        r->setEnabled(lit);
    }
}

void DotMatrixScore::dumpFields(nlohmann::json& fields) const { fields["value"] = value; }

}  // namespace Game_49

#pragma once
// What one bubble knows: whether it has popped since the last refill, its looks, and where
// the look is shown. A plain record held by the bubble's component.
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace Game_11 {

struct ButterData {
    bool isHit = false;
    // Looks of an intact bubble (one is picked at every refill) and of a popped one (one is
    // picked at every pop).
    std::vector<engine::SpritePtr> m_SpriteStart;
    std::vector<engine::SpritePtr> m_SpriteEnd;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
};

}  // namespace Game_11

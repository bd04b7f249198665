#include "toys/spinner/SpinBlur.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"

namespace Game_12 {

void SpinBlur::lateUpdate() {
    const SpinnerController* c = spinner.get();
    const engine::GameObject* body = c ? c->m_tran_Spinner.get() : nullptr;
    const engine::SpriteRenderer* look = c ? c->spriteRenderer.get() : nullptr;
    if (!body || !look) return;
    const float speed = c->_speed;
    const float strength = engine::mathf::clamp((speed - fromSpeed) / (fullSpeed - fromSpeed), 0.0f, 1.0f);
    // The copies spread over the last frame's turn, never past a third of one (the lobes
    // repeat every 120 degrees), so the smear fills in towards a blur at full speed.
    const float spread = std::min(speed * world().time.deltaTime, 110.0f) * static_cast<float>(c->direction);
    const float angle = body->transform().localEulerAngles().z;
    const size_t n = ghosts.size();
    for (size_t i = 0; i < n; ++i) {
        engine::SpriteRenderer* g = ghosts[i].get();
        if (!g) continue;
        const float back = static_cast<float>(i + 1) / static_cast<float>(n);
        g->setEnabled(strength > 0);
        g->gameObject()->transform().setLocalEulerAngles({0, 0, angle - spread * back});
        g->color = look->color.withAlpha(maxAlpha * strength * (1.0f - 0.6f * back));
    }
}

}  // namespace Game_12

/*
 * Carries one bubble between intact and popped. A hit reports to the controller, which keeps both
 * counts and plays the sound, while the popped mark and the sprite stay here; a reset restores
 * those two and leaves the counts alone.
 */
#include "toys/bubble-wrap/Butter.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "kit/kit.h"
#include "toys/bubble-wrap/ButterController.h"

namespace Game_11 {

void Butter::awake() { onMessage("OnHit", [this] { OnHit(); }); }

void Butter::OnHit() {
    // A finger moving across a bubble can hit it on several frames; without this the remaining
    // count would drop more than once.
    if (_butterData.isHit) return;
    ButterController* controller = ButterController::s_Instance.get();
    if (!controller) return;
    // The last bubble brings this to 0, which schedules the refill a second ahead, so the rest of
    // this pop finishes first.
    controller->setNumber_Total(controller->Number_Total() - 1);
    if (kit::soundOn()) controller->Sound_Butter();
    kit::vibrate(world());
    _butterData.isHit = true;
    show(_butterData.m_SpriteEnd);
    controller->setNumberAll(controller->NumberAll() + 1);
}

void Butter::OnReset() {
    if (!_butterData._spriteRenderer) {
        if (auto* own = getComponent<engine::SpriteRenderer>())
            _butterData._spriteRenderer = own->ref<engine::SpriteRenderer>();
    }
    _butterData.isHit = false;
    show(_butterData.m_SpriteStart);
}

void Butter::show(const std::vector<engine::SpritePtr>& looks) {
    // With no looks the present sprite stays, and the random pick below never gets an empty range.
    if (looks.empty()) return;
    const int pick = random().intExclusive(0, static_cast<int>(looks.size()));
    if (auto* renderer = _butterData._spriteRenderer.get()) renderer->sprite = looks[static_cast<size_t>(pick)];
}

void Butter::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["isHit"] = _butterData.isHit;
    const auto* renderer = _butterData._spriteRenderer.get();
    fields["sprite"] = renderer && renderer->sprite ? renderer->sprite->name : "";
}

}  // namespace Game_11

#include "base/gameplay/action_raycast.h"

#include <optional>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"

namespace VelkKit::Base::GamePlay {

void Action_Raycast::Raycast_Check(const HitCallback& callback) {
    engine::World& w = world();
    if (const engine::UISystem* ui = w.findSystem<engine::UISystem>(); ui && ui->pointerOverUI()) return;
    const engine::Input* input = w.findSystem<engine::Input>();
    TouchRaySource* source = touchRaySource();
    if (!input || !source) return;
    std::optional<engine::Ray> ray = source->rayThroughScreenPoint(w, input->pointerPosition());
    if (!ray) return;
    _ray = *ray;
    _raycasthit = source->raycast(w, _ray, m_Distance_Check, m_layerCheck);
    if (_raycasthit && callback) callback(_raycasthit);
}

}  // namespace VelkKit::Base::GamePlay

/*
 * Runs cheap checks on the pointer and camera before querying physics, and leaves the stored ray
 * and hit untouched when one fails. It does not test for a press, so the caller decides when to
 * check.
 */
#include "base/gameplay/action_raycast.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"

namespace VelkKit::Base::GamePlay {

void Action_Raycast::Raycast_Check(const HitCallback& callback) {
    engine::World& w = world();
    if (const engine::UISystem* ui = w.findSystem<engine::UISystem>(); ui && ui->pointerOverUI()) return;
    const engine::Input* input = w.findSystem<engine::Input>();
    const engine::Camera* camera = engine::Camera::main(w);
    if (!input || !camera) return;
    // Beside a portrait scene's column there is nothing to touch.
    if (!w.playArea().contains(input->pointerPosition())) return;
    _ray = camera->screenPointToRay(input->pointerPosition());
    // A miss also replaces the stored hit, and then there is no callback.
    _raycasthit = w.system<engine::Physics3D>().raycast(_ray, m_Distance_Check, m_layerCheck);
    if (_raycasthit && callback) callback(_raycasthit);
}

}  // namespace VelkKit::Base::GamePlay

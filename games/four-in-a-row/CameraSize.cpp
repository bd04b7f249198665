/*
 * Each frame, after the updates, sizes the camera from the row count of the board's controller, so
 * a changed board height is followed.
 */
#include "games/four-in-a-row/CameraSize.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "games/four-in-a-row/GameController.h"

namespace Game_7 {

void CameraSize::awake() {
    // A camera set beforehand wins over the one on this object.
    if (!cam)
        if (auto* own = gameObject()->getComponent<engine::Camera>()) cam = own->ref<engine::Camera>();
    if (engine::Camera* c = cam.get()) c->setOrthographic(true);
}

void CameraSize::lateUpdate() {
    engine::Camera* c = cam.get();
    engine::GameObject* owner = world().find("GameController");
    auto* controller = owner ? owner->getComponent<GameController>() : nullptr;
    // Six rows give (6 + 2) * 0.5 = 4.
    if (c && controller) c->orthographicSize = static_cast<float>(controller->numRows + 2) * 0.5f;
}

}  // namespace Game_7

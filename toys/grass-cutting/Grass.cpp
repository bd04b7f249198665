/*
 * Cuts and regrows one clump by switching its game object off and on, and takes each hit off the
 * controller's count.
 */
#include "toys/grass-cutting/Grass.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "toys/grass-cutting/GrassController.h"

namespace Game_14 {

void Grass::awake() {
    onMessage("OnHit", [this] { OnHit(); });
}

void Grass::OnReset() {
    // Read before setActive(true), which would hide whether the clump was cut; one still standing
    // skips the growing.
    const bool wasCut = !gameObject()->activeSelf();
    gameObject()->setActive(true);
    if (wasCut) {
        // Growing back: up out of the ground rather than there at once.
        gameObject()->transform().setLocalScale({1, 0.15f, 1});
        engine::tween::scaleTo(gameObject(), {1, 1, 1}, 0.45f).setEase(engine::Ease::OutBack);
    }
}

void Grass::OnHit() {
    if (GrassController* controller = GrassController::Instance())
        controller->setNumberTotal(controller->NumberTotal() - 1);
    gameObject()->setActive(false);
}

}  // namespace Game_14

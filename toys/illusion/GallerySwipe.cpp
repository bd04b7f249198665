/*
 * Turns finished sideways swipes into single gallery steps.
 */
#include "toys/illusion/GallerySwipe.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "kit/kit.h"

namespace Game_43 {

void GallerySwipe::update() {
    AoAnhController* controller = gallery.get();
    if (!controller) return;
    const float needed = swipeShare * world().playArea().width;
    for (const engine::Touch& t : kit::sceneTouches(world())) {
        if (t.phase != engine::TouchPhase::Ended) continue;
        const float dx = t.position.x - t.startPosition.x;
        const float dy = t.position.y - t.startPosition.y;
        // With a play area 1000 wide a swipe needs 120: a dx of -150 with a dy of 40 steps
        // forward, but a dy of 200 rejects it.
        if (std::fabs(dx) < needed || std::fabs(dx) < std::fabs(dy)) continue;
        controller->ChangeImage(dx < 0 ? 1 : -1);
    }
}

}  // namespace Game_43

/*
 * Passes a collision's relative speed to the controller's Click, which ignores soft knocks;
 * without a controller nothing happens.
 */
#include "toys/newtons-cradle/Sphere.h"

#include "toys/newtons-cradle/SphereController.h"

namespace Game_45 {

void Sphere::onCollisionEnter(const engine::Collision& collision) {
    if (SphereController* controller = SphereController::Instance())
        controller->Click(collision.relativeVelocity.length());
}

}  // namespace Game_45

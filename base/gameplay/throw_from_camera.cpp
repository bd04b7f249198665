/*
 * Turns a point of the screen into an aimed shot, then gives that shot to a body. The ray only
 * chooses the target; the velocity is worked out from the launch point, which may lie elsewhere.
 * Nothing moves until launch() is called with the result.
 */
#include "base/gameplay/throw_from_camera.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"

namespace VelkKit::Base::GamePlay {

CameraThrow throwFromCamera(const engine::Camera& camera, engine::Physics3D& physics, engine::Vec2 screenPoint,
                            const ThrowSettings& settings) {
    CameraThrow t;
    t.ray = camera.screenPointToRay(screenPoint);
    t.hit = physics.raycast(t.ray, settings.range, settings.layers);
    // An infinite range gives no usable point along the ray, hence the finite fallback.
    const float missAt = std::isfinite(settings.range) ? settings.range : settings.missDistance;
    t.target = t.hit ? t.hit.point : t.ray.getPoint(missAt);
    t.from = settings.from.value_or(camera.gameObject()->transform().position());
    t.spin = settings.spin;

    const engine::Vec3 toTarget = t.target - t.from;
    const float distance = toTarget.length();
    float flightSeconds = 0;
    if (settings.perDistance) {
        // At speed 2, a target 10 away gets velocity 20 and is reached in 0.5 s.
        t.velocity = toTarget * settings.speed;
        flightSeconds = settings.speed > 0 ? 1.0f / settings.speed : 0.0f;
    } else {
        t.velocity = toTarget.normalized() * settings.speed;
        // A speed of zero or less counts as no flight time, avoiding a division by zero.
        flightSeconds = settings.speed > 0 ? distance / settings.speed : 0.0f;
    }
    // Half the speed gravity takes away over the flight puts the arc back through the target.
    if (settings.allowForGravity) t.velocity = t.velocity - physics.gravity() * (0.5f * flightSeconds);
    return t;
}

void launch(engine::Rigidbody& body, const CameraThrow& shot) {
    body.setVelocity(shot.velocity);
    body.setAngularVelocity(shot.spin);
    body.wakeUp();
}

}  // namespace VelkKit::Base::GamePlay

#pragma once
// Throwing or firing something from the camera at what a finger touches: the ray through
// the touch, the point it aims at, and a launch velocity and spin. The launch sets the
// body's velocity directly, so a throw is the same whatever the frame rate and the mass.
//
//   ThrowSettings s;
//   s.range = 60; s.layers = 1u << 8; s.speed = 20;
//   CameraThrow t = throwFromCamera(*camera, world.system<Physics3D>(), touch.position, s);
//   launch(*ball->getComponent<Rigidbody>(), t);
//
// A ray that hits nothing still aims: at the point `range` along it (or `missDistance`
// when the range is unlimited), so every touch throws somewhere sensible.
#include <cstdint>
#include <optional>

#include "engine/math/ray.h"
#include "engine/math/vec.h"
#include "engine/physics3d/physics3d.h"

namespace engine {
class Camera;
class Rigidbody;
}  // namespace engine

namespace VelkKit::Base::GamePlay {

struct ThrowSettings {
    float range = engine::Physics3D::kInfinity;  // how far the ray looks
    uint32_t layers = engine::Physics3D::kAllLayers;
    float missDistance = 50;                     // where a miss aims when the range is unlimited
    std::optional<engine::Vec3> from;            // launch point; the camera's position when empty
    // Speed towards the target in units per second; with `perDistance`, per unit of distance
    // (every throw then takes 1 / speed seconds, and a target twice as far gets twice the push).
    float speed = 10;
    bool perDistance = false;
    // Adds the upward speed that lets gravity bring the throw down on the target instead of
    // under it (for slow, lobbed throws).
    bool allowForGravity = false;
    engine::Vec3 spin;  // angular velocity at launch, radians per second
};

struct CameraThrow {
    engine::Ray ray;          // from the camera through the touch
    engine::RaycastHit hit;   // what the ray hit; empty on a miss
    engine::Vec3 from;        // launch point
    engine::Vec3 target;      // the hit point, or the miss point along the ray
    engine::Vec3 velocity;    // launch velocity
    engine::Vec3 spin;
    bool hitSomething() const { return static_cast<bool>(hit); }
};

CameraThrow throwFromCamera(const engine::Camera& camera, engine::Physics3D& physics, engine::Vec2 screenPoint,
                            const ThrowSettings& settings = {});

// Gives the body the throw's velocity and spin (replacing what it had).
void launch(engine::Rigidbody& body, const CameraThrow& shot);

}  // namespace VelkKit::Base::GamePlay

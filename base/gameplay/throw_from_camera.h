#pragma once
// A throw from the main camera through a point of the screen: the ray, the launch velocity
// along it and an optional spin. It is worked out once, when the throw happens, so the
// same throw launches the same way at any frame rate; the caller hands the velocities to
// the projectile's rigid body.
#include "engine/math/ray.h"
#include "engine/math/vec.h"

namespace engine {
class World;
}

namespace VelkKit::Base::GamePlay {

struct Throw {
    engine::Ray ray;                  // from the camera through the screen point
    engine::Vec3 velocity;            // `speed` units a second along the ray
    engine::Vec3 angularVelocity;     // the spin asked for, radians a second
};

// `screenPoint` is in the engine's screen pixels (bottom-left origin, as touches give it).
// With no main camera the ray starts at the origin and runs along +z.
Throw throwFromCamera(engine::World& world, engine::Vec2 screenPoint, float speed, engine::Vec3 spin = {});

}  // namespace VelkKit::Base::GamePlay

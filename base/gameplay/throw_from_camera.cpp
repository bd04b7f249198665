#include "base/gameplay/throw_from_camera.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace VelkKit::Base::GamePlay {

Throw throwFromCamera(engine::World& world, engine::Vec2 screenPoint, float speed, engine::Vec3 spin) {
    Throw t;
    if (const engine::Camera* camera = engine::Camera::main(world)) t.ray = camera->screenPointToRay(screenPoint);
    t.velocity = t.ray.direction * speed;
    t.angularVelocity = spin;
    return t;
}

}  // namespace VelkKit::Base::GamePlay

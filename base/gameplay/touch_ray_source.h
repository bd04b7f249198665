#pragma once
// The scene side of a touch ray: the main camera's ray through a point of the screen and
// a cast of that ray into the 3D physics. Action_Raycast asks the process-wide source set
// here; tests put in their own.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/ref.h"
#include "engine/math/ray.h"
#include "engine/math/vec.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace VelkKit::Base::GamePlay {

// What the ray hit (empty `object`: nothing).
struct RaycastHit {
    engine::Ref<engine::GameObject> object;
    engine::Vec3 point;
    engine::Vec3 normal;
    float distance = 0;

    explicit operator bool() const { return static_cast<bool>(object); }
    engine::GameObject* gameObject() const { return object.get(); }
};

class TouchRaySource {
public:
    virtual ~TouchRaySource() = default;
    // Window pixels, bottom-left origin (as touches are); none without a main camera.
    virtual std::optional<engine::Ray> rayThroughScreenPoint(engine::World& world, engine::Vec2 screenPos) = 0;
    virtual RaycastHit raycast(engine::World& world, const engine::Ray& ray, float maxDistance,
                               uint32_t layerMask) = 0;
};

// Null restores the engine's own source.
void setTouchRaySource(std::shared_ptr<TouchRaySource> source);
TouchRaySource* touchRaySource();

}  // namespace VelkKit::Base::GamePlay

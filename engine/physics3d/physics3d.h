#pragma once
// The 3D physics world of a World: gravity, the layer collision matrix, and queries.
// Created on first use with world.system<Physics3D>(); steps once per fixed step, after
// every component's fixedUpdate, then reports contacts (see collision.h).
// Queries see transforms as they are now (moved objects are pushed to their bodies first).
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/system.h"
#include "engine/math/quat.h"
#include "engine/math/ray.h"
#include "engine/math/vec.h"

namespace engine {

namespace detail {
class World3D;
}

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
    Ref<Collider> collider;  // empty when nothing was hit
    Ref<Rigidbody> rigidbody;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    int triangleIndex = -1;  // for a triangle mesh collider

    explicit operator bool() const { return static_cast<bool>(collider); }
    GameObject* gameObject() const;
    Transform* transform() const;
};

class Physics3D : public System {
public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    Physics3D();
    ~Physics3D() override;
    int order() const override { return -99; }
    void fixedStep(float dt) override;
    bool inMotion() const override;

    Vec3 gravity() const;
    void setGravity(Vec3 gravity);
    bool queriesHitTriggers = true;
    // Queries first push transforms moved since the last step to their bodies.
    bool autoSyncTransforms = true;

    // Layers 0..31. Ignored pairs neither collide nor trigger. A rigidbody's colliders use
    // the layer of the rigidbody's object.
    void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool getIgnoreLayerCollision(int layerA, int layerB) const;

    // The first collider along the ray (from a camera through a screen point, say).
    RaycastHit raycast(const Ray& ray, float maxDistance = kInfinity, uint32_t layerMask = kAllLayers);
    RaycastHit raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                       uint32_t layerMask = kAllLayers) {
        return raycast(Ray(origin, direction), maxDistance, layerMask);
    }
    // Every collider along the ray, nearest first.
    std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = kInfinity,
                                       uint32_t layerMask = kAllLayers);
    // Colliders touching or inside the sphere.
    std::vector<Collider*> overlapSphere(Vec3 center, float radius, uint32_t layerMask = kAllLayers);
    // Colliders touching or inside the box of half-size `halfExtents` turned by `orientation`.
    std::vector<Collider*> overlapBox(Vec3 center, Vec3 halfExtents, Quat orientation = Quat::identity(),
                                      uint32_t layerMask = kAllLayers);

    // Pushes moved transforms and changed colliders to the simulation now.
    void syncTransforms();

    // Internal.
    detail::World3D& impl() { return *impl_; }

private:
    std::unique_ptr<detail::World3D> impl_;
};

}  // namespace engine

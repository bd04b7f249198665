#pragma once
// The 2D physics world of a World: gravity, the layer collision matrix, and queries.
// Created on first use with world.system<Physics2D>(); steps once per fixed step, after
// every component's fixedUpdate, then reports contacts (see collision2d.h).
// Queries see transforms as they are now (moved objects are pushed to their bodies first).
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/system.h"
#include "engine/math/ray.h"
#include "engine/math/vec.h"

namespace engine {

namespace detail {
class World2D;
}

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    Ref<Collider2D> collider;  // empty when nothing was hit
    Ref<Rigidbody2D> rigidbody;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    float fraction = 0;  // of the query's length, when it had one

    explicit operator bool() const { return static_cast<bool>(collider); }
    GameObject* gameObject() const;
    Transform* transform() const;
};

class Physics2D : public System {
public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    Physics2D();
    ~Physics2D() override;
    int order() const override { return -100; }
    void fixedStep(float dt) override;
    bool inMotion() const override;

    Vec2 gravity() const;
    void setGravity(Vec2 gravity);
    int velocityIterations = 8;
    int positionIterations = 3;
    bool queriesHitTriggers = true;
    // A ray or point starting inside a collider reports it at distance 0.
    bool queriesStartInColliders = true;
    // Queries first push transforms moved since the last step to their bodies.
    bool autoSyncTransforms = true;

    // Layers 0..31. Ignored pairs neither collide nor trigger.
    void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool getIgnoreLayerCollision(int layerA, int layerB) const;

    // The first collider along the ray (direction need not be normalised).
    RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                         uint32_t layerMask = kAllLayers);
    // Every collider along the ray, nearest first.
    std::vector<RaycastHit2D> raycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                         uint32_t layerMask = kAllLayers);
    // A 3D ray (from a camera) against the 2D colliders, each at its transform's Z: the
    // nearest along the ray. An orthographic camera's ray picks what lies under the point.
    RaycastHit2D getRayIntersection(const Ray& ray, float distance = kInfinity,
                                    uint32_t layerMask = kAllLayers);
    std::vector<RaycastHit2D> getRayIntersectionAll(const Ray& ray, float distance = kInfinity,
                                                    uint32_t layerMask = kAllLayers);

    Collider2D* overlapPoint(Vec2 point, uint32_t layerMask = kAllLayers);
    std::vector<Collider2D*> overlapPointAll(Vec2 point, uint32_t layerMask = kAllLayers);
    Collider2D* overlapCircle(Vec2 center, float radius, uint32_t layerMask = kAllLayers);
    std::vector<Collider2D*> overlapCircleAll(Vec2 center, float radius, uint32_t layerMask = kAllLayers);
    // `angle` in degrees.
    Collider2D* overlapBox(Vec2 center, Vec2 size, float angle, uint32_t layerMask = kAllLayers);
    std::vector<Collider2D*> overlapBoxAll(Vec2 center, Vec2 size, float angle,
                                           uint32_t layerMask = kAllLayers);

    // Pushes moved transforms and changed colliders to the simulation now.
    void syncTransforms();

    // Internal.
    detail::World2D& impl() { return *impl_; }

private:
    std::unique_ptr<detail::World2D> impl_;
};

}  // namespace engine

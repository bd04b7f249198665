/*
 * Resolves the other object of a collision through its Ref, giving null when the Ref is empty, and
 * counts live listeners so that World2D can skip contact reports while both counts are zero.
 */
#include "engine/physics2d/collision2d.h"

#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"

namespace engine {
namespace {
int g_collisionListeners = 0;
int g_triggerListeners = 0;
}  // namespace

GameObject* Collision2D::gameObject() const {
    Collider2D* c = collider.get();
    return c ? c->gameObject() : nullptr;
}

Transform* Collision2D::transform() const {
    Collider2D* c = collider.get();
    return c ? &c->transform() : nullptr;
}

CollisionListener2D::CollisionListener2D() {
    ++g_collisionListeners;
}
// A copy is a separate listener whose destructor will decrement, so it must count itself; its stay
// flag starts fresh.
CollisionListener2D::CollisionListener2D(const CollisionListener2D&) {
    ++g_collisionListeners;
}
CollisionListener2D::~CollisionListener2D() {
    --g_collisionListeners;
}
int CollisionListener2D::liveCount() {
    return g_collisionListeners;
}

TriggerListener2D::TriggerListener2D() {
    ++g_triggerListeners;
}
TriggerListener2D::TriggerListener2D(const TriggerListener2D&) {
    ++g_triggerListeners;
}
TriggerListener2D::~TriggerListener2D() {
    --g_triggerListeners;
}
int TriggerListener2D::liveCount() {
    return g_triggerListeners;
}

}  // namespace engine

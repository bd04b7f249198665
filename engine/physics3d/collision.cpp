/*
 * Looks up the other object of a contact through its collider reference, giving null when that
 * reference yields none, and keeps two process-wide counts of live listeners. Constructors raise
 * the counts and destructors lower them, so contact reporting can stop at zero.
 */
#include "engine/physics3d/collision.h"

#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"

namespace engine {
namespace {
int g_collisionListeners = 0;
int g_triggerListeners = 0;
}  // namespace

GameObject* Collision::gameObject() const {
    Collider* c = collider.get();
    return c ? c->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    Collider* c = collider.get();
    return c ? &c->transform() : nullptr;
}

CollisionListener::CollisionListener() {
    ++g_collisionListeners;
}
// A copy is destroyed like any listener, so it is counted too.
CollisionListener::CollisionListener(const CollisionListener&) {
    ++g_collisionListeners;
}
CollisionListener::~CollisionListener() {
    --g_collisionListeners;
}
int CollisionListener::liveCount() {
    return g_collisionListeners;
}

TriggerListener::TriggerListener() {
    ++g_triggerListeners;
}
TriggerListener::TriggerListener(const TriggerListener&) {
    ++g_triggerListeners;
}
TriggerListener::~TriggerListener() {
    --g_triggerListeners;
}
int TriggerListener::liveCount() {
    return g_triggerListeners;
}

}  // namespace engine

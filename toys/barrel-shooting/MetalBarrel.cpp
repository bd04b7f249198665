/*
 * Keeps one barrel's starting pose and reports its hard knocks. start() must run before OnReset()
 * or toppled(), because both depend on the pose it records. The controller decides whether a
 * reported knock is heard.
 */
#include "toys/barrel-shooting/MetalBarrel.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "toys/barrel-shooting/MetalController.h"

namespace Game_32 {

void MetalBarrel::start() {
    if (auto* own = getComponent<engine::Rigidbody>()) rigidbody = own->ref<engine::Rigidbody>();
    posStart = transform().position();
    quaternionStart = transform().rotation();
    // The stack stands still until something hits it, so settling never clangs.
    if (auto* body = rigidbody.get()) body->sleep();
}

void MetalBarrel::onCollisionEnter(const engine::Collision& collision) {
    const float impulse = collision.impulse.length();
    // A knock of exactly 10 is still silent; only a stronger one is passed on.
    if (impulse <= kClangImpulse) return;
    if (MetalController* controller = MetalController::Instance()) controller->Clang(impulse);
}

void MetalBarrel::OnReset() {
    engine::Rigidbody* body = rigidbody.get();
    if (body) {
        body->setRotation(quaternionStart);
        body->setPosition(posStart);
        // Without clearing both velocities the barrel would carry its old motion into the restored
        // pose.
        body->setVelocity({});
        body->setAngularVelocity({});
        body->sleep();
    } else {
        transform().setRotation(quaternionStart);
        transform().setPosition(posStart);
    }
}

bool MetalBarrel::toppled() const {
    const engine::Vec3 up = transform().rotation() * engine::Vec3::up();
    // An upright barrel has up.y = 1; below 0.8 it leans more than about 37 degrees. A barrel
    // still upright counts once it is over 0.3 units from its start, in any direction.
    return up.y < 0.8f || (transform().position() - posStart).length() > 0.3f;
}

void MetalBarrel::dumpFields(nlohmann::json& fields) const {
    fields["toppled"] = toppled();
    fields["posStart"] = {posStart.x, posStart.y, posStart.z};
}

}  // namespace Game_32

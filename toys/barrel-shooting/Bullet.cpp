#include "toys/barrel-shooting/Bullet.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "toys/barrel-shooting/MetalController.h"

namespace Game_32 {

void Bullet::awake() {
    if (auto* own = getComponent<engine::Rigidbody>()) rigidbody = own->ref<engine::Rigidbody>();
}

void Bullet::onEnable() { startRoutine(expire()); }

engine::Routine Bullet::expire() {
    co_await engine::Wait{kFlightSeconds};
    // Down to a speck, not to nothing: the tween ends a frame before this wait does, and a
    // ball of no size has a collider the physics cannot keep (it warns every such frame).
    engine::tween::scaleTo(gameObject(), engine::Vec3::one() * kSpeckScale, kShrinkSeconds);
    co_await engine::Wait{kShrinkSeconds};
    if (auto* body = rigidbody.get()) body->setVelocity({});
    if (MetalController* controller = MetalController::Instance()) controller->AddOP(gameObject());
}

}  // namespace Game_32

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
    engine::tween::scaleTo(gameObject(), engine::Vec3::zero(), kShrinkSeconds);
    co_await engine::Wait{kShrinkSeconds};
    if (auto* body = rigidbody.get()) body->setVelocity({});
    if (MetalController* controller = MetalController::Instance()) controller->AddOP(gameObject());
}

}  // namespace Game_32

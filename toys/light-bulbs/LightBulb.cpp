/*
 * Ends a bulb's flight by timer or by smash, both through backToPool; nowIE is non-zero while a
 * timer is pending.
 */
#include "toys/light-bulbs/LightBulb.h"

#include "engine/core/game_object.h"
#include "toys/light-bulbs/LightBulbController.h"

namespace Game_34 {

void LightBulb::awake() {
    if (auto* own = getComponent<engine::Rigidbody>()) rigidbody = own->ref<engine::Rigidbody>();
}

// The timer starts on each enabling, so a reused bulb gets its full flight time.
void LightBulb::onEnable() { nowIE = startRoutine(expire()); }

engine::Routine LightBulb::expire() {
    co_await engine::Wait{kFlightSeconds};
    nowIE = 0;
    backToPool();
}

void LightBulb::Action() {
    if (nowIE != 0) stopRoutine(nowIE);
    nowIE = 0;
    backToPool();
}

void LightBulb::backToPool() {
    if (auto* body = rigidbody.get()) body->setVelocity({});
    if (LightBulbController* controller = LightBulbController::Instance()) controller->AddPool(false, gameObject());
}

}  // namespace Game_34

/*
 * Plays a blow as two chained tweens on the pivot, one down and one back up. Both drive a single
 * value from 0 to 1 that the pose method turns into an angle and a forward offset. The pivot's
 * resting place must be recorded on awake, before the first pose is set.
 */
#include "toys/hammer-nails/HammerSwing.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

namespace Game_42 {

void HammerSwing::awake() {
    if (engine::GameObject* p = pivot.get()) pivotRest_ = p->transform().localPosition();
}

void HammerSwing::start() { pose(0, 0); }

// Halfway down with a reach of 4, the pivot is turned -16 degrees and pushed 2 forward.
void HammerSwing::pose(float down, float reach) {
    engine::GameObject* p = pivot.get();
    if (!p) return;
    p->transform().setLocalEulerAngles({kRaisedDegrees * (1 - down), 0, 0});
    p->transform().setLocalPosition(pivotRest_ + engine::Vec3{0, 0, reach * down});
}

void HammerSwing::Swing(float targetZ) {
    engine::GameObject* p = pivot.get();
    if (!p) return;
    ++swings;
    // A quick second tap would otherwise leave two tweens fighting over the pivot.
    engine::tween::cancel(p);
    const float reach = targetZ - transform().position().z;
    engine::Ref<HammerSwing> self = ref<HammerSwing>();
    engine::tween::value(p, 0.0f, 1.0f, kDownSeconds, [self, reach](float v) {
        if (HammerSwing* s = self.get()) s->pose(v, reach);
    }).setEase(engine::Ease::InQuad).onComplete([self, reach] {
        HammerSwing* s = self.get();
        engine::GameObject* back = s ? s->pivot.get() : nullptr;
        if (!back) return;
        engine::tween::value(back, 1.0f, 0.0f, kUpSeconds, [self, reach](float v) {
            if (HammerSwing* s = self.get()) s->pose(v, reach);
        }).setEase(engine::Ease::InOutQuad);
    });
}

void HammerSwing::dumpFields(nlohmann::json& fields) const { fields["swings"] = swings; }

}  // namespace Game_42

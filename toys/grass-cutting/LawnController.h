#pragma once
// The mower's cutting zone: a clump it touches is cut, with a burst of clippings and a
// vibration.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics3d/collision.h"

namespace engine {
class ParticleSystem;
}

namespace Game_14 {

class LawnController : public engine::Component, public engine::TriggerListener {
public:
    engine::Ref<engine::ParticleSystem> _par;
    int cut = 0;  // for the dump: clumps cut

    void onTriggerEnter(engine::Collider& other) override;
    void dumpFields(nlohmann::json& fields) const override;
};

}  // namespace Game_14

#pragma once
// One kernel on the cob: shown with its collider on, or popped off (hidden, no collider).
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class BoxCollider;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace Game_18 {

class Corn : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> _par;
    engine::Ref<engine::Renderer> _renderer;
    engine::Ref<engine::BoxCollider> _boxCollider;

    void awake() override;
    void OnHit();
    void OnReset();
    // On the cob: shown and collectable.
    bool live() const;

    void dumpFields(nlohmann::json& fields) const override;
};

}  // namespace Game_18

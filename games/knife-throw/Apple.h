#pragma once
// An apple on the rim: a knife passing through it collects it and flies on.
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace Knife {

class Apple : public engine::Component, public engine::TriggerListener2D {
public:
    engine::Ref<engine::ParticleSystem> splatApple;
    engine::Ref<engine::SpriteRenderer> Sprite;
    engine::ClipPtr appleHitSfx;
    engine::Ref<engine::Rigidbody2D> rb;

    bool collected() const { return collected_; }

    void awake() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    bool collected_ = false;
};

}  // namespace Knife

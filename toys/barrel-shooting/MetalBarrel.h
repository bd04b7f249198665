#pragma once
// One barrel of the stack: remembers where it stood, clangs on hard knocks, and stands
// back there on reset.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/rigidbody.h"

namespace Game_32 {

class MetalBarrel : public engine::Component, public engine::CollisionListener {
public:
    static constexpr float kClangImpulse = 10.0f;

    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Vec3 posStart;
    engine::Quat quaternionStart;

    void start() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void OnReset();
    // Knocked over or pushed out of its place.
    bool toppled() const;
    void dumpFields(nlohmann::json& fields) const override;
};

}  // namespace Game_32

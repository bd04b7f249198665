#pragma once
// One domino: it counts as fallen the first time something tagged "Item" strikes it, and
// clicks on every firm contact.
#include <nlohmann/json_fwd.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/rigidbody.h"

namespace Game_39 {

class Domino : public engine::Component, public engine::CollisionListener {
public:
    static constexpr float kSoundImpulse = 0.1f;

    bool isFalling = false;
    engine::Vec3 posStart;
    engine::Vec3 eulerAngle;
    engine::Vec3 struckAt;  // where the strike that felled it this cycle touched it

    // Back to where it stood, at rest.
    void OnReset();

    void start() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    engine::Ref<engine::Rigidbody> body_;
};

}  // namespace Game_39

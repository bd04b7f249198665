#pragma once
// One nail: three blows drive it flush, then it is done and no longer hittable.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"
#include "engine/physics3d/collider.h"

namespace Game_42 {

class Nails : public engine::Component {
public:
    static constexpr int kBlows = 3;
    static constexpr engine::Vec3 kStep{0, 0, 1.5f};  // one blow, into the board

    engine::Ref<engine::BoxCollider> boxCollider;
    bool isDone = false;
    int numberState = 0;

    void OnReset(engine::Vec3 position);
    void HammerTap();
    void dumpFields(nlohmann::json& fields) const override;
};

}  // namespace Game_42

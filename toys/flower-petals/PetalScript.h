#pragma once
// A petal: held on the flower (kinematic, no gravity) until it is plucked, then a light
// thing falling under gravity. OnReset grows it back in its first place.
#include <nlohmann/json_fwd.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"
#include "engine/physics3d/rigidbody.h"

namespace Game_28 {

class PetalScript : public engine::Component {
public:
    engine::Vec3 posStart;
    engine::Quat quaternionStart;
    bool isDefault = true;
    engine::Ref<engine::Rigidbody> rigid;

    bool IsDefault() const { return isDefault; }
    void OnReset();

    void start() override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    engine::Vec3 scaleStart_{1, 1, 1};
};

}  // namespace Game_28

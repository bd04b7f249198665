#pragma once
// An obstacle sliding across the row along world left. It goes when a camera turn starts,
// and when it leaves the camera's view after having been in it (it starts out of view).
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"

namespace engine {
class GameObject;
}

namespace Game_6 {

class ObstacleController : public engine::Component {
public:
    engine::Vec3 dir{};
    engine::Ref<engine::GameObject> temp;
    bool wasSeen = false;

    void start() override;
    void update() override;
    void lateUpdate() override;
    void dumpFields(nlohmann::json& fields) const override;

protected:
    virtual float& speed();
    virtual void passed();
};

}  // namespace Game_6

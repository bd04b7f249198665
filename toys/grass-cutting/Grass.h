#pragma once
// One clump of grass on the lawn; its collider is tagged "Destroyer" for the mower's blade.
#include "engine/core/component.h"

namespace Game_14 {

class Grass : public engine::Component {
public:
    void awake() override;
    void OnReset();
    void OnHit();
};

}  // namespace Game_14

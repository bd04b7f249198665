#pragma once
// A coin sliding across the row like an obstacle, at the items' own speed.
#include "games/lane-dodger/ObstacleController.h"

namespace Game_6 {

class ItemController : public ObstacleController {
protected:
    float& speed() override;
    void passed() override {}
};

}  // namespace Game_6

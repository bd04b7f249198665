#pragma once
// The switch board's touch handler: a new press casts a ray from the main camera and
// sends "Do_Action" to the object it hits (presses on the UI never cast).
#include "base/gameplay/action_raycast.h"

namespace Velk::GameAdd::Game_10 {

class GamePlay_1 : public VelkKit::Base::GamePlay::Action_Raycast {
public:
    void update() override;
    void HomeBtn();

private:
    bool firstFrameDone_ = false;
};

}  // namespace Velk::GameAdd::Game_10

#pragma once
// The coin: it spins on the spot until the character takes it.
#include "engine/core/component.h"

namespace Game_5 {

class Coins : public engine::Component {
public:
    void update() override;
};

}  // namespace Game_5

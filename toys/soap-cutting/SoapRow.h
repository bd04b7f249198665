#pragma once
// One row of soap pieces across the bar; each direct child is a piece with a box collider.
#include "engine/core/component.h"

namespace Game_44 {

class SoapRow : public engine::Component {
public:
    // Makes the row's pieces cuttable: turns on each child's box collider, in child order.
    void AttackRow();
};

}  // namespace Game_44

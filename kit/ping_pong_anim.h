#pragma once
// A pulsing UI element: from smallVt it grows to bigVt (default easing), then shrinks
// back with an ease-in-back, endlessly. Clearing useAnim stops it after the next grow,
// at bigVt.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"

namespace engine {
class RectTransform;
}

class PingPongAnim : public engine::Component {
public:
    engine::Vec3 smallVt{1, 1, 1};
    engine::Vec3 bigVt{1, 1, 1};
    bool useAnim = true;
    float timeDuration = 1;
    engine::Ref<engine::RectTransform> _rect;

    void onEnable() override;

private:
    void grow();
    void shrink();
};

#pragma once
// A light for lit materials. Directional lights shine along the transform's +z (their
// position does not matter); point lights fade out to nothing at `range`.
#include "engine/core/component.h"
#include "engine/math/color.h"

namespace engine {

enum class LightType { Directional, Point };

class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color{1.0f, 0.97f, 0.92f};
    float intensity = 1.0f;
    float range = 10.0f;

    void awake() override;
    void onDestroy() override;
};

}  // namespace engine

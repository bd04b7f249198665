#pragma once
// Keeps the orthographic camera fitted to the board's height (two rows of room).
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"

namespace Game_7 {

class CameraSize : public engine::Component {
public:
    engine::Ref<engine::Camera> cam;
    void awake() override;
    void lateUpdate() override;
};

}  // namespace Game_7

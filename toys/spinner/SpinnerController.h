#pragma once
// The spinner's one controller. A swirl of a finger round a grabbed arm spins it at the
// gesture's average angular speed; it then slows steadily. Grabbing an arm stops it;
// holding the centre drags the whole spinner while it turns on.
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace Game_12 {

class SpinnerController : public engine::Component {
public:
    // How fast a spin dies away, in degrees a second lost every second: a spin of 6 degrees
    // a frame at 60 frames a second (360 a second) comes to rest after 18 seconds.
    static constexpr float kSlowing = 20.0f;
    static inline const std::string kCentreTag = "Spin";

    float _speed = 0;  // degrees a second
    int direction = 1;
    float _rangeCheck = 25;
    uint32_t _layerCheck = engine::Physics3D::kAllLayers;
    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<engine::GameObject> m_tran_Spinner;  // the spinning body
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    float _angle = 0;
    engine::RaycastHit _raycasthit;
    bool isClickSpinner = false;
    bool isClickMid = false;
    engine::Transform* trans = nullptr;
    engine::Vec3 previousPos;
    float timeClick = 0;

    // A grab's click and the whirr of a release; optional.
    engine::Ref<engine::AudioSource> _audio;
    engine::ClipPtr grabClip, releaseClip, colourClip;

    void awake() override;
    void update() override;

    // 1 black, 2 yellow, 3 magenta, 4 cyan, anything else white.
    void SetColor(int colorType);

    void RaycastCheck(engine::Vec2 screenPosition);
    void Check_Angle(engine::Vec2 screenPosition);
    void OnMoveSpin(engine::Vec2 screenPosition);
    void OnReset();
    void Rotate_Spinner();

    void dumpFields(nlohmann::json& fields) const override;

private:
    // The spinner's centre on the screen, where a swirl's angle is measured about.
    engine::Vec3 spinnerScreenPoint() const;
    int finger_ = -1;  // the finger holding the spinner, -1 when idle
};

}  // namespace Game_12

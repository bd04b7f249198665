#pragma once
// The flower: a finger takes hold of a petal and pulls it along; letting go plucks it (a
// pluck, the counter up by one) and it drifts down. When the last one is off, the flower
// grows them all back as soon as one lands, or after a short wait if none does.
#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "base/gameplay/drag_body.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"
#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/text_view.h"

namespace Game_28 {

class PetalScript;

class FlowerGame : public engine::Component {
public:
    float rangeCheck = engine::Physics3D::kInfinity;
    uint32_t layerCheck = 0;
    engine::ClipPtr audioClip;
    engine::ClipPtr audioRegrow;
    engine::ClipPtr audioTouch;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::TextView> textAll;
    int numberPetal = 0;
    int numberAll = 0;
    engine::Ref<engine::GameObject> tranActivities;
    engine::Ref<engine::Rigidbody> rigid_;
    engine::Vec3 rangeClick;
    std::vector<engine::Ref<PetalScript>> lstTrans;
    engine::Ref<VelkKit::Base::GamePlay::BodyDrag> drag;
    // With every petal off and none landing (one caught on another, say), the flower
    // grows back after this long anyway.
    float regrowAfterSeconds = 3;
    int regrowths = 0;

    int NumberAll() const { return numberAll; }
    void SetNumberAll(int value);
    engine::Vec3 ReturnPos() const { return {}; }
    void Check(engine::Vec2 screen);
    void OnEnd();

    void start() override;
    void update() override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    void letGo();
    int finger_ = -1;
    double bareSince_ = -1;  // when the last petal came off
};

}  // namespace Game_28

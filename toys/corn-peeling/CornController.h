#pragma once
// The cob: it slides in, its husk leaf slides away, and then a rubbing finger pops off
// every kernel within a small box around the point it touches, each with a pop and a
// buzz. When no kernel is left, the cob refills a second later and slides in again.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"
#include "engine/physics3d/physics3d.h"
#include "engine/schedule/routine.h"

namespace engine {
class AudioSource;
class Camera;
class GameObject;
}  // namespace engine

namespace Game_18 {

class Corn;

class CornController : public engine::Component {
public:
    uint32_t _layerCheck = 0;
    float _rangeCheck = 0;
    engine::Vec3 _starPos;
    engine::Vec3 _defaultPos;
    engine::Vec3 _halfBox;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::GameObject> _trans_Leaf;
    engine::Ref<engine::Camera> _mainCamera;
    std::vector<engine::Ref<Corn>> _corns;
    engine::Vec3 _localPos_Leaf;
    int numberTotal = 0;
    engine::RaycastHit _raycasthit;
    bool isStart = false;

    int refills = 0;  // for the dump: cobs refilled after the first

    void awake() override;
    void start() override;
    void update() override;
    void OnReset();
    // Kernels still on the cob, counted one by one (numberTotal is the running count).
    int liveKernels() const;
    void dumpFields(nlohmann::json& fields) const override;

private:
    engine::Routine entry();
    bool firstCob_ = true;
};

}  // namespace Game_18

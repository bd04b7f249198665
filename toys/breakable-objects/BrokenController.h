#pragma once
// The shelf's controller: a tap on an object breaks it; when every object of the set is
// broken, a new set (picked at random per spot) is placed 2 s later, and the last set's
// pieces are swept away as it comes.
#include <vector>

#include "base/design_pattern/scene_singleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/math/ray.h"
#include "engine/physics3d/physics3d.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace Game_21 {

class BrokenController : public VelkKit::Base::DesignPattern::SceneSingleton<BrokenController> {
public:
    static constexpr float kNextSetDelay = 2.0f;

    uint32_t _layerCheck = 0;
    float _rangeCheck = 0;
    engine::Ref<engine::Camera> _mainCamera;
    std::vector<engine::Ref<engine::GameObject>> _transPoint;
    std::vector<engine::Prefab> _objCreates;
    int number_Total = 0;
    engine::Ray _ray;
    engine::RaycastHit _raycasthit;
    bool isPlay = false;

    // Scene content beside the rules: a tap that breaks nothing still knocks on what it met.
    engine::ClipPtr knockClip;

    int sets = 0;  // for the dump: sets placed

    int Number_Total() const { return number_Total; }
    void setNumber_Total(int value);

    void awake() override;
    void start() override { OnReset(); }
    void update() override;
    void OnReset();
    // The objects of the set on the shelf now (intact or broken).
    const std::vector<engine::Ref<engine::GameObject>>& currentSet() const { return current_; }
    // Objects of earlier sets still shrinking away.
    int leaving() const;

    void dumpFields(nlohmann::json& fields) const override;

private:
    std::vector<engine::Ref<engine::GameObject>> current_;
    std::vector<engine::Ref<engine::GameObject>> leaving_;
};

}  // namespace Game_21

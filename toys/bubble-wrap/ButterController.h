#pragma once
// The sheet's controller: turns touches into rays that pop bubbles, counts pops across
// refills, and refills the sheet one second after its last bubble pops.
#include <vector>

#include "base/design_pattern/scene_singleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/math/ray.h"
#include "engine/math/vec.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/ui/text_view.h"
#include "toys/bubble-wrap/ButterLine.h"

namespace Game_11 {

class ButterController : public VelkKit::Base::DesignPattern::SceneSingleton<ButterController> {
public:
    // Set when the controller's object is created; the bubbles reach it through this.
    static inline engine::Ref<ButterController> s_Instance;

    std::vector<engine::ClipPtr> audioClips;
    engine::ClipPtr refillClip;
    // How long a fresh sheet takes to inflate; touches wait for it.
    static constexpr float kRefillSeconds = 0.3f;
    uint32_t _layerCheck = 0;  // bit n: layer n
    float _rangeCheck = 0;
    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::RaycastHit _raycasthit;
    engine::Ray _ray;
    std::vector<engine::Ref<ButterLine>> butterLines;
    engine::Ref<engine::TextView> _txtShow;
    int numberAll = 0;
    int number_Total = 0;

    int NumberAll() const { return numberAll; }
    // Also writes the count into the counter text.
    void setNumberAll(int value);
    int Number_Total() const { return number_Total; }
    // Reaching zero schedules the refill one second later.
    void setNumber_Total(int value);

    void awake() override;
    void start() override;
    void update() override;

    void OnReset();
    void Sound_Butter();
    void Raycast_Mobile();
    void User_Input() { Raycast_Mobile(); }
    // Pops what the ray through a screen point (bottom-left pixels) hits first.
    void Raycast_WithPos(engine::Vec2 screenPosition);
    // The mouse version; the frame does not call it, only touches pop bubbles.
    void Raycast_PC();
    void BtnHome();

    // True while a fresh sheet inflates.
    bool refilling() const;

    void dumpFields(nlohmann::json& fields) const override;

private:
    double refilledAt_ = -1;
    void resetSheet();
    void inflate();
};

}  // namespace Game_11

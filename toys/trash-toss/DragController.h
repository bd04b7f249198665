#pragma once
// The trash toy's controller: a quick swipe throws a piece from the camera, the basket
// counts what lands in it, and every fifth piece empties it and moves it elsewhere.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "base/design_pattern/list_pool.h"
#include "base/design_pattern/scene_singleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/math/vec.h"
#include "engine/render/camera.h"
#include "engine/ui/text_view.h"
#include "engine/ui/ui_event.h"

namespace Game_33 {

class DragController : public VelkKit::Base::DesignPattern::SceneSingleton<DragController> {
public:
    static constexpr engine::Vec3 kPieceScale{0.7f, 0.7f, 0.7f};
    static constexpr int kPiecesPerEmptying = 5;

    engine::Prefab objDrag;
    engine::UIEvent<> E_OnDragTrue;
    int numberGarbage = 0;
    std::vector<engine::Ref<engine::GameObject>> listObjDrag;
    engine::Ref<engine::GameObject> tranXotRac;  // the basket
    std::vector<engine::Vec3> listPosRandom;
    int nowPosTrans = -1;  // index into listPosRandom; -1 before the first placing
    float speed = 0.024f;   // launch speed, m/s per pixel of swipe (on a 960-pixel-tall screen)
    float timeDrag = 0.5f;
    engine::ClipPtr audioDrag, audioTrue;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::TextView> textNumber;
    engine::Ref<engine::Camera> mainCamera;
    float timeNow = 0;
    engine::Vec3 posStart;
    int number = 0;
    VelkKit::Base::DesignPattern::ListPool objPool;
    int thrown = 0;  // pieces thrown this visit
    engine::Vec2 lastSwipe;  // of the last throw, in reference pixels

    int NumberGarbage() const { return numberGarbage; }
    engine::GameObject* GetPool();
    bool AddPool(engine::GameObject* piece);
    void ResetXotRac();
    void OnDragTrue();
    // Throws one piece for a swipe of `swipe` screen pixels (up is forward).
    void Throw(engine::Vec2 swipe);

    void awake() override;
    void start() override;
    void update() override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    bool pressed_ = false;
    int pressedFinger_ = -1;
};

}  // namespace Game_33

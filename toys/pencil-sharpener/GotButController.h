#pragma once
// The pencil sharpener: a finger circling the pencil cranks it round its long axis. While
// the finger moves on the left half of the circle the blade bites: shavings fly and the
// pencil gets shorter, the holder rising so the point stays in the blade. A pencil worn
// down drops out of view and comes back new.
#include "base/design_pattern/scene_singleton.h"
#include "base/gameplay/crank_tracker.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text_view.h"

namespace Game_48 {

class GotButController : public VelkKit::Base::DesignPattern::SceneSingleton<GotButController> {
public:
    static constexpr float kRestY = -3.6437f;   // the holder's height with a new pencil
    static constexpr float kHiddenY = -35.0f;   // out of view, below
    static constexpr float kMoveSeconds = 0.5f;  // each way
    static constexpr float kUsedUp = 0.1f;       // the body's scale at which a pencil is done
    // The body never shrinks past this, however long a frame was: a scale at or below zero
    // would turn the pencil inside out.
    static constexpr float kMinScale = 0.05f;
    // A tick of the crank for every this many degrees turned without cutting.
    static constexpr float kTickDegrees = 45.0f;

    float wheelAngle = 0;
    bool wheelBeingHeld = false;
    engine::Vec2 centerPoint;
    float wheelPrevAngle = 0;
    engine::Ref<engine::GameObject> pencilTr;    // the pencil; its parent is the holder
    engine::Ref<engine::GameObject> pencilScale;  // the part that shortens
    engine::Ref<engine::GameObject> pencilTip;    // rides on the top of the shortening part
    float pencilLength = 9;                       // the shortening part's length at scale 1
    engine::Ref<engine::Camera> mainCamera;
    engine::ClipPtr audioClip;                    // a pencil worn down
    engine::ClipPtr audioScrape, audioTick;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::TextView> numberText;
    engine::Ref<engine::ParticleSystem> par;
    bool isShatter = true;
    int number = 0;
    int sharpenings = 0;  // drag events that cut

    void update() override;
    void OnPointerDown(engine::Vec2 position);
    void OnDrag(engine::Vec2 position);
    void OnPointerUp(engine::Vec2 position);

    void dumpFields(nlohmann::json& fields) const override;

private:
    void sharpen();
    void usedUp();
    float bodyHeight() const;
    engine::Vec3 middle() const;
    engine::GameObject* holder() const;

    VelkKit::Base::GamePlay::CrankTracker crank_;
    float sinceTick_ = 0;
    double scrapeEnds_ = 0;  // when the rasp playing now ends
};

}  // namespace Game_48

#pragma once
// The hammer toy's controller: a tap brings the hammer down where it lands. On a nail it
// drives the nail a step in with one of the nail blows; elsewhere it knocks on the board.
// When every nail of a set is in, a fresh set stands at new places, spread apart.
#include <cstdint>
#include <string>
#include <vector>

#include "base/design_pattern/scene_singleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text_view.h"

namespace Game_42 {

class HammerSwing;
class Nails;

class HammerController : public VelkKit::Base::DesignPattern::SceneSingleton<HammerController> {
public:
    // Where a set's nails stand: x and y drawn from these ranges, at this depth.
    static constexpr float kMinX = -7, kMaxX = 7, kMinY = -6, kMaxY = 8, kNailZ = 17;
    // Nails of a set stand at least this far apart (centre to centre), so none hides or
    // shares a head with another; a draw that comes too close is drawn again.
    static constexpr float kMinSpacing = 2.4f;
    static constexpr int kDrawsPerNail = 40;

    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::ParticleSystem> _parEffect;
    engine::Ref<HammerSwing> hammer;
    engine::Ref<engine::AudioSource> audioSource;
    engine::ClipPtr audio_Default;
    std::vector<engine::ClipPtr> audioNails;
    engine::Ref<engine::TextView> numberText;
    std::vector<engine::Ref<Nails>> nails;
    float rangeCheck = 100;
    uint32_t layerCheck = 0;  // bit n: layer n

    int number = 0;
    int taps = 0;            // taps that hit the board or a nail
    std::string lastHitTag;  // the tag of what the last tap hit

    void setNumber(int value);
    void start() override;
    void update() override;

    void OnReset();
    void CheckComplete();
    // Brings the hammer down at a screen point (bottom-left pixels); false when the ray
    // meets nothing.
    bool Tap(engine::Vec2 screenPosition);

    void dumpFields(nlohmann::json& fields) const override;

private:
    engine::Vec3 drawSpot(const std::vector<engine::Vec3>& taken);
};

}  // namespace Game_42

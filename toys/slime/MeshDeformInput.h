#pragma once
// Turns fingers on the slime into pushes: each touch casts a ray from the main camera, and a
// hit on a MeshDeform pushes just in front of the surface while the squish sound plays.
// The sound pauses when the last finger lifts or a touch misses everything; while it plays,
// its loudness follows how fast the finger moves.
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Game_20 {

class MeshDeformInput : public engine::Component {
public:
    float force = 10;
    // How far in front of the surface, along its normal, the push point lies.
    float forceOffset = 0.1f;
    engine::Ref<engine::AudioSource> _audio;
    // The squish keeps playing while a finger is held; its loudness follows the finger's
    // speed: faint while it rests, full when it sweeps a screen height a second.
    static constexpr float kStillLoudness = 0.06f, kLandingLoudness = 0.6f, kLoudnessPerSpeed = 0.95f;
    float squishLoudness = kLandingLoudness;

    void update() override;
    void HandleInput();
    void dumpFields(nlohmann::json& fields) const override;

private:
    bool overUI(int fingerId) const;
    bool wasHeld_ = false;
};

}  // namespace Game_20

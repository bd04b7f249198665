#pragma once
// The snow inside the globe: flakes drifting down and swaying, each coming back in at the
// top when it settles, drawn as one mesh of small quads facing the camera. A tap whirls
// them up again with a shimmer of bells; the music box plays while the sound is on.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"
#include "engine/render/mesh.h"

namespace Game_47 {

class SnowFall : public engine::Component {
public:
    engine::Vec3 centre;       // the globe's centre, world units
    float radius = 1.0f;       // inside of the glass
    float floorY = 0.0f;       // the snowy ground flakes settle on
    int count = 150;
    engine::MeshPtr mesh;      // rewritten every frame
    engine::ClipPtr shimmer;
    engine::Ref<engine::AudioSource> music;

    struct Flake {
        engine::Vec3 position;
        engine::Vec3 velocity;  // added by a stir, dying away
        float fall = 0.2f;      // units per second
        float size = 0.04f;
        float phase = 0;
    };
    const std::vector<Flake>& flakes() const { return flakes_; }
    int stirs() const { return stirs_; }

    void start() override;
    void update() override;
    // Whirls every flake up and round.
    void stir();
    void dumpFields(nlohmann::json& fields) const override;

private:
    engine::Vec3 spawn(bool anywhere);
    void writeMesh();
    std::vector<Flake> flakes_;
    int stirs_ = 0;
};

}  // namespace Game_47

#pragma once
// One firework burst: its stars fly out, fall and fade, trailing light, over a flash that
// glows at the centre; its boom is heard after a delay that grows with its distance.
// Deterministic (the world's random generator, frame time), so tests can follow it.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "toys/fireworks/FireworkStyle.h"

namespace Game_13 {

class FireworkBurst : public engine::Renderer {
public:
    FireworkStyle style;
    // How near the burst is: 1 the nearest (largest, loudest, soonest heard), 0 the farthest.
    float nearness = 0.5f;
    // Where the boom goes, and the boom; it is played once, `boomDelay` seconds in.
    engine::Ref<engine::AudioSource> audio;
    engine::ClipPtr boom;
    float boomDelay = 0.2f;
    float boomVolume = 0.8f;
    bool boomPlayed = false;

    float age = 0;

    // Seconds for sound to come from a burst as near (0..1): a farther one is heard later.
    static float delayFor(float nearness);

    void start() override;
    void update() override;
    engine::Bounds bounds() const override;
    void collect(engine::DrawCollector& out) const override;
    void dumpFields(nlohmann::json& fields) const override;

    int liveStars() const;

private:
    struct Star {
        engine::Vec3 position, velocity;
        engine::Color color;
        float lifetime = 2;
        float size = 0.1f;
        float twinkle = 0;  // a phase of its own
        std::vector<engine::Vec3> trail;  // newest first
    };
    void launch();
    std::vector<Star> stars_;
    float radius_ = 1;  // of the burst, world units
};

}  // namespace Game_13

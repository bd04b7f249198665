#pragma once
// Fireworks on demand: while a finger is held a small spark follows it; where it lets go a
// firework picked at random bursts with a boom and a vibration, and clears itself away
// after five seconds. A hand hints at what to do until the first touch.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "toys/fireworks/FireworkStyle.h"

namespace engine {
class GameObject;
}

namespace Game_13 {

class FireworkController : public engine::Component {
public:
    static constexpr float kBurstSeconds = 5.0f;

    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<engine::GameObject> _tran_MiniFirework;
    engine::Ref<engine::ParticleSystem> parMini;
    std::vector<FireworkStyle> _tran_Firework;
    engine::Ref<engine::AudioSource> _audio;
    engine::Ref<engine::GameObject> _hand;
    // A soft whoosh as the spark lights under the finger; optional.
    engine::ClipPtr lightClip;

    int launched = 0;

    void start() override;
    void update() override;
    void dumpFields(nlohmann::json& fields) const override;

    // A burst of a style picked from the list at a screen point; null (and an error logged)
    // when the list is empty.
    engine::GameObject* Launch(engine::Vec2 screenPosition);

private:
    void moveMini(engine::Vec2 screenPosition);
    engine::Vec3 worldPoint(engine::Vec2 screenPosition, float z) const;
    int finger_ = -1;
};

}  // namespace Game_13

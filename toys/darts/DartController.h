#pragma once
// The darts toy: an upward swipe puts the dart back at its start spot and throws it toward
// where the swipe ends, harder for a faster swipe.
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"
#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/ui/text_view.h"

namespace Game_24 {

class Dartboard;

class DartController : public engine::Component {
public:
    engine::Ref<engine::GameObject> dartTransform;
    engine::Ref<engine::Rigidbody> rigid;
    engine::Vec3 posStart;
    engine::Vec3 eulerStart;
    bool isFly = false;
    // Launch speed (m/s) per pixel of the swipe's height (on a 960-pixel-tall screen) per
    // second of frame time, at kReferenceFrameTime.
    float speed = 1;
    engine::Vec3 rangeInput;
    float minForce = 0, maxForce = 0;  // bounds of the launch speed, m/s
    engine::Vec3 posInput;
    engine::Ref<Dartboard> board;
    engine::Ref<engine::AudioSource> audioSource;
    engine::ClipPtr audioThrow, audioHit;
    engine::Ref<engine::TextView> textCall;  // where the last dart landed

    float lastForce = 0;
    int throws = 0;

    bool IsFly() const { return isFly; }
    void OnDrag_Dart();
    void OnReset();
    // Shows where the dart landed, as a player calls it ("Treble 20").
    void Call(const std::string& label);
    static std::string callFor(const std::string& label);
    // The strength grows with the swipe's height alone. It is reckoned at this fixed frame
    // time rather than the release frame's, so the same swipe throws the same at any frame
    // rate and a slow frame never throws harder.
    static constexpr float kReferenceFrameTime = 1.0f / 60.0f;
    // The force a swipe `pixelsUp` (reference pixels) high throws with.
    float forceFor(float pixelsUp) const;

    void start() override;
    void update() override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    int finger_ = -1;
};

}  // namespace Game_24

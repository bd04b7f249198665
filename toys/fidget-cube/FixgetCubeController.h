#pragma once
// The fidget cube's controller: a finger landing on a gadget works it ("Action", and
// "DeAction" when it lifts); landing anywhere else turns the whole cube, the same few
// degrees for every frame the finger moves, in the finger's direction.
#include <cstdint>

#include "base/design_pattern/scene_singleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/input/input.h"
#include "engine/math/vec.h"
#include "engine/render/camera.h"

namespace Game_46 {

class FixgetCubeController : public VelkKit::Base::DesignPattern::SceneSingleton<FixgetCubeController> {
public:
    float speedRotate = 2;
    float rangeCheck = 10;
    uint32_t layerCheck = 0;  // bit n: layer n
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::GameObject> fixgetTrans;
    bool isRotate = false;
    engine::Vec3 posStart;  // screen pixels, the pointer at the last turning frame
    bool isCheck = false;
    engine::Ref<engine::GameObject> nowAction;
    engine::Ref<engine::AudioSource> audioSource;

    // The finger working the cube this frame, if any (shared with the gadgets: a dial
    // follows it).
    static const engine::Touch* pointer(const std::vector<engine::Touch>& touches);

    void update() override;
    void UserInput(const engine::Touch& touch);
    void ControlFixget(const engine::Touch* touch);
    // Plays a gadget's click on the shared source (silent while the sound is off).
    void Click(const engine::ClipPtr& clip);

    void dumpFields(nlohmann::json& fields) const override;
};

}  // namespace Game_46

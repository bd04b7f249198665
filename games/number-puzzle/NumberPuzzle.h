#pragma once
// The tray's controller: deals the labels 1 to 15 over the blocks at random, and slides the
// block under the finger toward the point of the tray floor beneath it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/design_pattern/scene_singleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/core/game_object.h"
#include "engine/math/ray.h"
#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"

namespace Game_27 {

class NumberPuzzle : public VelkKit::Base::DesignPattern::SceneSingleton<NumberPuzzle> {
public:
    engine::ClipPtr audioClip;  // the knock
    engine::Ref<engine::AudioSource> audioSource;
    float rangeCheck = 0;
    uint32_t layerCheck = 0;   // bit n: layer n
    uint32_t layerGround = 0;
    float speed = 1.5f;        // units per second toward the finger
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::GameObject> numberPuzzles;  // the blocks' parent
    engine::Ray ray;
    engine::RaycastHit raycasthit;
    engine::Ref<engine::GameObject> transActivities;  // the held block
    engine::Ref<engine::Rigidbody> rigidActivities;
    std::vector<std::string> lstNumber;
    // The tap heard when a block is picked up, so every press answers at once.
    engine::ClipPtr pickClip;
    // How fast a released block loses its glide on the tray's felt.
    float releasedDrag = 3.0f;

    NumberPuzzle();
    void start() override;
    void update() override;
    void fixedUpdate() override;

    // Deals one label to each block; refused (nothing dealt, one error line) when the
    // tray holds more blocks than there are labels.
    bool DealLabels();
    // Picks the block under the screen point (bottom-left pixels), if any.
    void CheckStart(engine::Vec2 screenPosition);
    // The point of the tray floor under the screen point; none when the ray misses it.
    std::optional<engine::Vec3> MovePos(engine::Vec2 screenPosition);
    // Plays the knock once over earlier ones; at most one a frame.
    void PlaySound();

    // The label written on a block (its first text label), or "" when it has none.
    static std::string labelOf(const engine::GameObject& block);
    void dumpFields(nlohmann::json& fields) const override;

private:
    void release();
    int fingerId_ = -1;
    int64_t lastKnockFrame_ = -1;
    std::optional<engine::Vec3> target_;
};

}  // namespace Game_27

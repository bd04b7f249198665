#pragma once
// The kitchen knife: while a finger is held on the scene it chops, one slice of the fruit
// on the board every 0.2 s, stepping along the fruit with the camera. When the last slice
// falls the fruit slides off to the left, a new one slides in from the right and the
// counter of finished fruits goes up.
#include <vector>

#include "base/design_pattern/scene_singleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/math/vec.h"
#include "engine/schedule/routine.h"

namespace engine {
class AudioSource;
class GameObject;
class ParticleSystem;
class TextView;
}  // namespace engine

namespace Game_41 {

class Fruit;

class KnifeController : public VelkKit::Base::DesignPattern::SceneSingleton<KnifeController> {
public:
    static constexpr float kChopY = -19.0f;  // the blade's edge on the board
    static constexpr float kLiftY = -16.0f;  // and above the fruit
    static constexpr float kChopSeconds = 0.1f;

    engine::Ref<engine::AudioSource> audioSource;
    engine::ClipPtr audioSlice;
    engine::ClipPtr audioDone;
    engine::Ref<engine::GameObject> _cameraTrans;
    engine::Ref<engine::GameObject> _knifeTrans;
    engine::Vec3 posSpawn;
    engine::Vec3 posKnifeStart;
    engine::Vec3 posCameraStart;
    engine::Ref<engine::GameObject> posRight;
    engine::Ref<engine::GameObject> posLeft;
    engine::Ref<engine::TextView> _numberText;
    int number = 0;
    std::vector<engine::Prefab> pref_FruitSlice;
    engine::Vec3 rangeCamera;
    bool isDone = false;
    bool isSlice = false;
    engine::Ref<Fruit> nowFruit;

    // Scene content beside the rules: juice where the blade goes through, takes of the
    // slice sound used in turn (audioSlice when empty), and the board's knock on every chop
    // (the last one's too, which has no slice sound).
    engine::Ref<engine::ParticleSystem> juice;
    std::vector<engine::ClipPtr> sliceTakes;
    std::vector<engine::ClipPtr> knockTakes;

    int chops = 0;        // for the dump: chops that reached the board
    int sliceSounds = 0;  // and slice sounds asked for (heard while the sound is on)

    void start() override { OnStart(); }
    void update() override { UserInput(); }

    void OnStart();
    void UserInput();
    // Skips to a new fruit (the one on the board counts as finished).
    void OnReset();
    // Called by the fruit whose last slice has just fallen.
    void FruitFinished();

    void dumpFields(nlohmann::json& fields) const override;

private:
    engine::Routine ResetFruit();
    void chopArrived();
    // A copy of a template chosen at random; a template without slices is passed over.
    Fruit* placeFruit(engine::Vec3 at);
};

}  // namespace Game_41

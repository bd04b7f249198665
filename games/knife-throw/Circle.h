#pragma once
// The spinning wooden target: it turns through its rotation steps for ever, carries
// apples and pre-stuck knives on its rim, holds the knives thrown into it, and bursts
// when the stage's last knife sticks.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/math/curve.h"
#include "engine/render/texture.h"

namespace Knife {

class Knife;

// One step of the spin: `z` degrees added over `time` seconds, eased by `curve`.
struct RotationVariation {
    float time = 1;
    float z = 0;
    engine::AnimationCurve curve;
};

// One rim layout: apples (shown with the given chance) and pre-stuck knives, by angle
// (0 right, 90 bottom, 180 left, 270 top).
struct LevelVariation {
    float applePosibility = 0.5f;
    std::vector<float> AppleAngles;
    std::vector<float> KnifeAngles;
};

using PrefabPtr = std::shared_ptr<const engine::Prefab>;

class Circle : public engine::Component {
public:
    int totalKnife = 5;
    std::vector<RotationVariation> RandomRotation;
    std::vector<LevelVariation> RandomLevels;
    PrefabPtr hitParticle;
    PrefabPtr splashParticle;
    bool isBoss = false;
    engine::SpritePtr woodSprite;
    engine::SpritePtr blueWoodSprite;
    PrefabPtr WoodSplatParticle;
    PrefabPtr BlueWoodSplatParticle;
    bool isRandomClockWise = false;
    std::vector<engine::Ref<Knife>> hitedKnife;
    engine::ClipPtr woodHitSfx;
    engine::ClipPtr LasthitSfx;
    int currentRoationIndex = 0;
    int currentLevelndex = 0;
    float valueZ = 0;
    // False while the circle pops in from a fifth of its size: the knives waiting in it get
    // their colliders once it is grown, as boxes that small are below what the physics takes.
    bool grown = true;

    void ApplyRotation();
    void finishGrowing();
    void SpawnApple();
    void SpawnKnife();
    static void setPosInCircle(engine::GameObject* circle, engine::GameObject* obj, float angle,
                               float spaceBetweenCircleAndObject, float objAngelOffset);
    void OnKnifeHit(Knife* knife);
    void playParticle(engine::Vec3 position, const PrefabPtr& particle);
    engine::Routine RelaseAllKnife();
    void destroyMeAndAllKnives();

    bool broken() const { return broken_; }

    void start() override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    bool broken_ = false;
};

}  // namespace Knife

/*
 * Runs the target from its first spin to its burst. On start it chooses a sprite, begins a chain
 * of rotation tweens and fills the rim from one random layout, with apples and knives as children
 * so that they turn with it. OnKnifeHit attaches a thrown knife and counts it in hitedKnife;
 * pre-stuck knives are left out of that count. When the count reaches totalKnife, RelaseAllKnife
 * flings the children off and asks GamePlayManager for the next level.
 */
#include "games/knife-throw/Circle.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "games/knife-throw/Apple.h"
#include "games/knife-throw/GameManager.h"
#include "games/knife-throw/GamePlayManager.h"
#include "games/knife-throw/Knife.h"
#include "games/knife-throw/SoundManager.h"

namespace Knife {

namespace {
// Stages run in blocks of ten: remainders 0 to 4 are plain wood, 5 to 9 blue. Stage 12 is plain
// and stage 17 is blue. The burst uses the same test, so its splinters match the sprite as long as
// the stage has not changed meanwhile.
bool plainWoodStage() { return GameManager::Stage() % 10 < 5; }
}  // namespace

void Circle::start() {
    auto* sprite = getComponent<engine::SpriteRenderer>();
    if (!isBoss && sprite) sprite->sprite = plainWoodStage() ? woodSprite : blueWoodSprite;
    if (!RandomRotation.empty()) ApplyRotation();
    // Every template carries a layout; one without any simply has a bare rim.
    if (RandomLevels.empty()) return;
    // The upper bound is excluded, so the index stays inside the list.
    currentLevelndex = random().intExclusive(0, static_cast<int>(RandomLevels.size()));
    // One roll decides for the whole layout: either its full set of apples appears or none does.
    if (RandomLevels[currentLevelndex].applePosibility > random().value()) SpawnApple();
    SpawnKnife();
}

void Circle::ApplyRotation() {
    if (RandomRotation.empty()) return;
    // The index advances before it is used, so a list of three steps starting from index 0 plays
    // 1, 2, 0, 1. A single step repeats itself.
    currentRoationIndex = (currentRoationIndex + 1) % static_cast<int>(RandomRotation.size());
    const RotationVariation& step = RandomRotation[currentRoationIndex];
    engine::GameObject* self = gameObject();
    float from = transform().localEulerAngles().z;
    float to = from + step.z;
    // The callbacks hold refs rather than pointers because the circle may be destroyed during a
    // step. An empty ref then ends the chain.
    engine::Ref<Circle> me = ref<Circle>();
    engine::Ref<engine::GameObject> target = self->ref();
    engine::tween::value(self, from, to, step.time,
                         [target](float z) {
                             if (auto* o = target.get()) o->transform().setLocalEulerAngles({0, 0, z});
                         })
        .setCurve(step.curve)
        .onComplete([me] {
            if (Circle* c = me.get()) c->ApplyRotation();
        });
}

// Adding 90 and putting the sine in x makes angles run clockwise from the right. Angle 0 gives
// direction (1, 0) and a turn of objAngelOffset; angle 90 gives (0, -1), the bottom, and a turn of
// -90 plus the offset. Without a circle collider the radius counts as 0, leaving just the spacing.
void Circle::setPosInCircle(engine::GameObject* circle, engine::GameObject* obj, float angle,
                            float spaceBetweenCircleAndObject, float objAngelOffset) {
    obj->setParent(circle, false);
    float a = angle + 90;
    float r = a * 0.017453292f;
    engine::Vec2 d{std::sin(r), std::cos(r)};
    float radius = 0;
    if (auto* collider = circle->getComponent<engine::CircleCollider2D>()) radius = collider->radius();
    float distance = radius + spaceBetweenCircleAndObject;
    // The circle's own local position, as the layout was drawn around it.
    engine::Vec3 c = circle->transform().localPosition();
    obj->transform().setLocalPosition({c.x + d.x * distance, c.y + d.y * distance, 0});
    obj->transform().setLocalEulerAngles({0, 0, 90 - a + objAngelOffset});
}

void Circle::SpawnApple() {
    GamePlayManager* play = GamePlayManager::instance.get();
    if (!play || !play->AppleTemplate) return;
    for (float angle : RandomLevels[currentLevelndex].AppleAngles) {
        engine::GameObject* apple = world().instantiate(*play->AppleTemplate, gameObject());
        setPosInCircle(gameObject(), apple, angle, 0.28f, -90);
        apple->transform().setLocalScale({1, 1, 1});
    }
}

void Circle::SpawnKnife() {
    GamePlayManager* play = GamePlayManager::instance.get();
    if (!play || !play->knifeTemplate) return;
    for (float angle : RandomLevels[currentLevelndex].KnifeAngles) {
        engine::GameObject* obj = world().instantiate(*play->knifeTemplate, gameObject());
        auto* knife = obj->getComponent<Knife>();
        if (knife) {
            // Marked as already stuck, which is also how finishGrowing finds these knives when
            // their colliders were held back.
            knife->isHitted = true;
            knife->isFire = true;
            knife->setCollidersEnabled(grown);
        }
        setPosInCircle(gameObject(), obj, angle, 0.12f, 90);
        obj->transform().setLocalScale({0.65f, 0.65f, 0.65f});
    }
}

// Works whether start has run or not: knives spawned earlier get their colliders here, and later
// ones read grown as true. Knives that have not stuck are left as they are.
void Circle::finishGrowing() {
    grown = true;
    for (auto* knife : gameObject()->getComponentsInChildren<Knife>(true))
        if (knife->isHitted) knife->setCollidersEnabled(true);
}

void Circle::OnKnifeHit(Knife* k) {
    // Physics must let go before the knife is attached, or its leftover speed would carry it away
    // from the rim.
    if (auto* body = k->rb.get()) {
        body->setKinematic(true);
        body->setVelocity({0, 0});
    }
    k->gameObject()->setParent(gameObject(), true);
    k->isHitted = true;
    hitedKnife.push_back(k->ref<Knife>());
    playParticle(k->transform().position(), hitParticle);

    engine::Vec3 rest = transform().localPosition();
    // The first loop moves the circle to local y 0.1 and the second brings it back to rest.
    engine::tween::moveLocalTo(gameObject(), {rest.x, 0.1f, rest.z}, 0.05f).setLoops(2, engine::LoopType::PingPong);

    // The new knife is already in the list. With totalKnife at 5, hits one to four take this
    // branch and the fifth bursts the circle. After a game over the last hit still scores, but
    // starts no burst.
    if (static_cast<int>(hitedKnife.size()) < totalKnife) {
        GamePlayManager* play = GamePlayManager::instance.get();
        if (play && play->circleSpawnPoint) playParticle(play->circleSpawnPoint->transform().position(), splashParticle);
        playSingle(woodHitSfx);
    } else if (!GameManager::isGameOver) {
        startRoutine(RelaseAllKnife());
        playSingle(LasthitSfx);
    }
    GameManager::setScore(GameManager::score() + 1);
}

void Circle::playParticle(engine::Vec3 position, const PrefabPtr& particle) {
    if (!particle) return;
    engine::GameObject* obj = world().instantiate(*particle, position, engine::Quat::identity());
    if (auto* ps = obj->getComponent<engine::ParticleSystem>()) ps->play();
}

engine::Routine Circle::RelaseAllKnife() {
    broken_ = true;
    engine::GameObject* self = gameObject();
    // Stops the spin and the bump, so the pieces fly off from a circle at rest.
    engine::tween::cancel(self);
    auto* sprite = getComponent<engine::SpriteRenderer>();
    playParticle(transform().position(), isBoss || plainWoodStage() ? WoodSplatParticle : BlueWoodSplatParticle);
    if (sprite) sprite->setEnabled(false);

    co_await engine::Wait{0.02f};

    int order = sprite ? sprite->sortingOrder + 1 : 1;
    engine::Random& rng = random();
    // Works on a copy, since a child leaving the circle inside the loop would otherwise disturb
    // the iteration.
    std::vector<engine::GameObject*> children;
    for (const auto& child : self->children()) children.push_back(child.get());
    for (engine::GameObject* child : children) {
        if (child->tag == "Knife") {
            auto* knife = child->getComponent<Knife>();
            if (!knife) continue;
            // Loose knives must not strike each other or a knife in flight.
            knife->setCollidersEnabled(false);
            if (auto* body = knife->rb.get()) {
                body->setKinematic(false);
                body->setGravityScale(2.5f);
                body->setFreezeRotation(false);
                // The spin falls between -700 and 700. The impulse goes to either side but has a
                // positive y, so pieces rise before gravity pulls them down.
                body->setAngularVelocity(rng.floatInclusive(-20, 20) * 35);
                float x = rng.floatInclusive(-10, 10);
                float y = rng.floatInclusive(3, 10);
                body->addForce({x, y}, engine::ForceMode2D::Impulse);
            }
            knife->setSortingOrder(order);
            knife->DestroyMe();
        } else if (child->tag == "Apple") {
            auto* apple = child->getComponent<Apple>();
            if (!apple) continue;
            if (auto* body = apple->rb.get()) {
                body->setKinematic(false);
                body->setGravityScale(2.5f);
                body->setFreezeRotation(false);
                body->setAngularVelocity(rng.floatInclusive(-20, 20) * 35);
                float x = rng.floatInclusive(-6, 6);
                float y = rng.floatInclusive(3, 10);
                body->addForce({x, y}, engine::ForceMode2D::Impulse);
            }
            if (auto* collider = child->getComponent<engine::CircleCollider2D>()) collider->setEnabled(false);
            if (auto* s = apple->Sprite.get()) s->sortingOrder = order;
        }
    }
    if (auto* collider = getComponent<engine::CircleCollider2D>()) collider->setEnabled(false);

    co_await engine::Wait{1.5f};
    // Looked up after the wait, because the manager may have gone in the meantime.
    if (GamePlayManager* play = GamePlayManager::instance.get()) play->NextLevel();
}

// Thrown knives are destroyed through their refs, which also covers those no longer attached.
// Apples and pre-stuck knives still on the rim go with the circle as its children.
void Circle::destroyMeAndAllKnives() {
    for (const auto& k : hitedKnife)
        if (Knife* knife = k.get()) world().destroy(knife->gameObject());
    world().destroy(gameObject());
}

void Circle::dumpFields(nlohmann::json& fields) const {
    fields["totalKnife"] = totalKnife;
    fields["isBoss"] = isBoss;
    fields["hitedKnife"] = static_cast<int>(hitedKnife.size());
    fields["currentRoationIndex"] = currentRoationIndex;
    fields["currentLevelndex"] = currentLevelndex;
    fields["rotationSteps"] = static_cast<int>(RandomRotation.size());
}

}  // namespace Knife

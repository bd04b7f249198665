/*
 * Moves a knife from waiting to thrown, and then either to the circle or to failure. ThrowKnife
 * launches it, and the first collision that counts decides: wood hands the knife to
 * Circle::OnKnifeHit, a fired knife leads to fail. The flags isFire and isHitted, together with
 * the shared game-over flag, keep each step from running twice.
 */
#include "games/knife-throw/Knife.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "games/knife-throw/Circle.h"
#include "games/knife-throw/GameManager.h"
#include "games/knife-throw/GamePlayManager.h"
#include "games/knife-throw/SoundManager.h"

namespace Knife {

void Knife::awake() {
    if (auto* body = gameObject()->getComponentInChildren<engine::Rigidbody2D>(true)) {
        rb = body->ref<engine::Rigidbody2D>();
        // Kinematic while it waits, so physics does not move it before the throw.
        body->setKinematic(true);
    }
}

void Knife::setCollidersEnabled(bool on) {
    for (auto* box : gameObject()->getComponents<engine::BoxCollider2D>()) box->setEnabled(on);
}

void Knife::setSortingOrder(int order) {
    for (auto* sprite : gameObject()->getComponentsInChildren<engine::SpriteRenderer>(true)) sprite->sortingOrder = order;
}

// The colliders come on and the body leaves kinematic mode before the impulse, so that the push
// can move the knife and its hit is reported. A second call does nothing because isFire is already
// set.
void Knife::ThrowKnife() {
    if (isFire || GameManager::isGameOver) return;
    isFire = true;
    setCollidersEnabled(true);
    if (auto* body = rb.get()) {
        body->setKinematic(false);
        body->addForce({0, speed}, engine::ForceMode2D::Impulse);
    }
    playSingle(ThrowKnifeSfx);
}

void Knife::onCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject();
    if (!other || isDestroyed()) return;
    if (other->tag == "Knife") {
        Knife* otherKnife = other->getComponent<Knife>();
        // Both knives must have been fired, and this one must not have been settled yet.
        if (!isHitted && otherKnife && otherKnife->isFire && isFire && !GameManager::isGameOver) {
            fail();
            return;
        }
    }
    if (other->tag == "Wood" && !isHitted && !GameManager::isGameOver) {
        if (Circle* circle = other->getComponent<Circle>()) circle->OnKnifeHit(this);
    }
}

// The game-over flag goes up at once, not with the view 0.5 s later, so no other knife can be
// thrown in between. With its colliders off the knife tumbles past everything; its spin is 20 to
// 50 times 25, so 500 to 1250.
void Knife::fail() {
    isHitted = true;
    GameManager::isGameOver = true;
    setCollidersEnabled(false);
    playSingle(knifeHitsfx);
    playVibrate();
    if (auto* body = rb.get()) {
        body->setFreezeRotation(false);
        body->setVelocity({0, 0});
        engine::Random& rng = random();
        body->setAngularVelocity(rng.floatInclusive(20, 50) * 25);
        float sideways = rng.floatInclusive(-5, 5);
        body->addForce({sideways, -30}, engine::ForceMode2D::Impulse);
    }
    DestroyMe();
    // This timer belongs to the knife itself and relies on the 2 s fade keeping the knife alive
    // past 0.5 s.
    after(0.5f, [this] { gameOver(); });
}

// Fades each sprite from its own starting alpha, so one that began at 0.5 is at 0.25 halfway
// through. The object is destroyed only when the fade ends.
void Knife::DestroyMe() {
    engine::GameObject* self = gameObject();
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
    std::vector<float> startAlpha;
    for (auto* s : self->getComponentsInChildren<engine::SpriteRenderer>(true)) {
        sprites.push_back(s->ref<engine::SpriteRenderer>());
        startAlpha.push_back(s->color.a);
    }
    engine::Ref<engine::GameObject> target = self->ref();
    engine::tween::value(self, 1.0f, 0.0f, 2.0f,
                         [sprites, startAlpha](float k) {
                             for (size_t i = 0; i < sprites.size(); ++i)
                                 if (auto* s = sprites[i].get()) s->color.a = startAlpha[i] * k;
                         })
        .setEase(engine::Ease::Linear)
        .onComplete([target] {
            if (engine::GameObject* o = target.get()) o->world().destroy(o);
        });
}

void Knife::gameOver() {
    if (GamePlayManager* play = GamePlayManager::instance.get()) play->GameOver();
}

void Knife::dumpFields(nlohmann::json& fields) const {
    fields["speed"] = speed;
    fields["isFire"] = isFire;
    fields["isHitted"] = isHitted;
}

}  // namespace Knife

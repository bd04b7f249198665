/*
 * Runs the climb from the climber's input to the recycling of platforms. The climber's movement
 * pulls the camera up, the camera's height tells the spawner when to place another platform, and
 * the pool hands out an inactive one or makes it. A platform scores when the climber touches it
 * and switches itself off once far enough below, which frees it for reuse. The parts find each
 * other through static instance pointers, which may be null, and the shared GameManager flags
 * decide whether jumps count and whether movement has stopped.
 */
#include "games/platform-climber/climber.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/audio/synth.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "games/platform-climber/game_manager.h"
#include "kit/arcade.h"
#include "kit/kit.h"

namespace Game_3 {

using engine::Vec2;
using engine::Vec3;

namespace {
// Both helpers answer false without a manager, so the climber then still runs from side to side
// but can't jump.
bool over() { return GameManager::instance && GameManager::instance->gameOver; }
bool started() { return GameManager::instance && GameManager::instance->startGame; }

struct Pointer {
    bool down = false, held = false, released = false;
};
// One finger on the scene is the button: down when the first lands, released when the
// last lifts.
Pointer pointer(const engine::World& world) {
    Pointer p;
    bool anyHeld = false, anyEnded = false;
    for (const engine::Touch& t : kit::sceneTouches(world)) {
        if (t.phase == engine::TouchPhase::Began) p.down = true;
        // A touch that has just begun counts as held too, so a press gives down and held in the
        // same frame and the jump starts without a frame's delay.
        if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled) anyEnded = true;
        else anyHeld = true;
    }
    p.held = anyHeld;
    p.released = anyEnded && !anyHeld;
    return p;
}
}  // namespace

// ---- PlayerController -------------------------------------------------------------------

PlayerController* PlayerController::instance = nullptr;

void PlayerController::awake() { instance = this; }

void PlayerController::onDestroy() {
    // Clears the pointer only if it is still this object, so a successor that has already
    // registered is not wiped out.
    if (instance == this) instance = nullptr;
}

void PlayerController::start() {
    currentLayer = gameObject()->layer;
    jumpForce = minJump;
    // The camera takes the present gap to the climber as the offset it will keep.
    if (CameraFollow::instance) CameraFollow::instance->PlayerSettings();
}

Vec2 PlayerController::ground() const { return transform().position().xy() + groundOffset; }

void PlayerController::endRun() {
    GameManager* gm = GameManager::instance;
    // The first cause to end the run wins; a later hit or fall plays no second sound and gives no
    // second vibration.
    if (!gm || gm->gameOver) return;
    kit::arcade::playEffect(gameOverSound);
    kit::vibrate(world());
    gm->gameOver = true;
}

void PlayerController::update() {
    engine::Rigidbody2D* rb = body.get();
    if (!rb) return;
    const float dt = time().deltaTime;
    if (over()) {
        rb->setGravityScale(0);
        rb->setVelocity({0, 0});
        return;
    }
    auto& physics = world().system<engine::Physics2D>();
    Vec2 v = rb->velocity();

    // One-way platforms: pass up through them, stand on them coming down.
    engine::RaycastHit2D below = physics.raycast(ground(), {0, -1}, 0.5f, whatIsGround);
    const bool platformBelow = below && below.gameObject()->tag == "Platform";
    // Above a near platform and falling, the climber goes back to its solid layer; rising with
    // none within 0.5 below the feet, it goes to the passing layer. In the other cases the layer
    // stays as it was, so a take-off remains solid until the feet are clear.
    if (platformBelow && v.y < 0) gameObject()->layer = currentLayer;
    else if (!platformBelow && v.y > 0) gameObject()->layer = kPassLayer;

    // Ground is looked for only when not rising, otherwise passing up through a platform would
    // count as a landing and renew the jump.
    if (v.y <= 0) {
        isGrounded = physics.overlapCircle(ground(), groundRadius, whatIsGround) != nullptr;
        if (isGrounded) {
            canJump = true;
            jumpForce = minJump;
            // The floor only ever goes up. If the highest stand was at 4, a fallLimit of 3 ends
            // the run below 1.
            floorY_ = std::max(floorY_, transform().position().y);
            if (!wasGrounded_) {
                squash_ = 1;  // a landing squashes
                kit::arcade::playEffect(landSound);
            }
        }
    }
    wasGrounded_ = isGrounded;

    const float x = transform().position().x;
    // Sets the heading by side instead of flipping it, so a climber that overshoots the limit
    // can't turn back and forth on successive frames.
    if (x >= moveLimit) direction = {-1, 0};
    else if (x <= -moveLimit) direction = {1, 0};
    rb->setVelocity({speed * direction.x, v.y});

    if (started() && canJump) {
        const Pointer p = pointer(world());
        if (p.down) {
            kit::arcade::playEffect(jumpSound);
            // A press starts at the strongest impulse, and holding wears it down to minJump.
            jumpForce = maxJump;
            squash_ = -1;  // a take-off stretches
            ++jumps;
        }
        if (p.held) {
            // With the default values the force drops from 9.6 to 9.1 at 1.8 per second, so a hold
            // lifts for about 0.28 s before the jump is spent. A finger still held on landing
            // arrives here at minJump and gets one smallest hop.
            if (jumpForce > minJump) {
                jumpForce -= 1.8f * dt;
            } else {
                canJump = false;
                jumpForce = minJump;
            }
            isGrounded = false;
            wasGrounded_ = false;
            // Vertical speed is zeroed before each impulse, so the held frames renew the rise
            // instead of piling up speed.
            rb->setVelocity({rb->velocity().x, 0});
            rb->addForce({0, jumpForce}, engine::ForceMode2D::Impulse);
        }
        // Lifting the finger spends the jump until the next landing, so there is no second jump in
        // the air.
        if (p.released) canJump = false;
    }

    // A climber that fell past every platform has lost the run.
    if (started() && transform().position().y < floorY_ - fallLimit) endRun();

    // Squash and stretch settle back within a quarter second; the sprite faces the run.
    squash_ *= std::exp(-dt * 14.0f);
    // At squash_ = 1 the sprite is 1.22 wide and 0.78 high, and -1 swaps the two. A negative
    // direction.x mirrors it.
    if (engine::GameObject* s = spriteHolder.get())
        s->transform().setLocalScale({direction.x * (1 + 0.22f * squash_), 1 - 0.22f * squash_, 1});
}

void PlayerController::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject()->tag == "Enemy") endRun();
}

void PlayerController::dumpFields(nlohmann::json& fields) const {
    fields["canJump"] = canJump;
    fields["isGrounded"] = isGrounded;
    fields["jumpForce"] = jumpForce;
    fields["jumps"] = jumps;
}

// ---- EnemyController --------------------------------------------------------------------

void EnemyController::onEnable() {
    // Drawn on each enable, so a reused enemy may set off the other way.
    direction = random().intInclusive(0, 1) == 0 ? Vec2{1, 0} : Vec2{-1, 0};
}

void EnemyController::update() {
    engine::Rigidbody2D* rb = body.get();
    if (!rb) return;
    if (over()) {
        rb->setVelocity({0, 0});
        return;
    }
    const float x = transform().position().x;
    if (x >= moveLimit) direction = {-1, 0};
    else if (x <= -moveLimit) direction = {1, 0};
    // Zero vertical speed keeps the enemy at its platform's walking height.
    rb->setVelocity({speed * direction.x, 0});
    if (engine::GameObject* l = look.get()) l->transform().setLocalScale({direction.x, 1, 1});
}

// ---- PlatformController -----------------------------------------------------------------

void PlatformController::colour(engine::Color c) {
    for (auto& s : sprites)
        if (engine::SpriteRenderer* r = s.get()) r->color = c;
}

// Readies a platform for reuse. It must already stand at its new height, because the enemy's
// position is worked out from it.
void PlatformController::Settings() {
    colour(red);
    green_ = false;
    const int r = random().intInclusive(0, 5);
    const float x = random().floatInclusive(-2, 2);
    // Both random numbers are drawn before this exit, so a clear platform uses up as many as one
    // that may get an enemy.
    if (keepClear) return;
    // Of the six equal rolls, 0 to 2 give the first enemy, 3 the second, 4 the third and 5 none.
    int pick = r <= 2 ? 0 : r == 3 ? 1 : r == 4 ? 2 : -1;
    if (pick < 0) return;
    engine::GameObject* e = enemies[static_cast<size_t>(pick)].get();
    if (!e) return;
    e->transform().setPosition({x, transform().position().y + spawnerHeight, 0});
    e->setActive(true);
    // Remembered so that update can switch the enemy off together with the platform.
    lastEnemy = e->ref();
}

void PlatformController::newBestEffect() {
    GameManager* gm = GameManager::instance;
    // Fires only when the score passes the best, so a best of 7 needs 8. The scoreEffect flag then
    // keeps later points from setting it off again.
    if (!gm || gm->bestScore >= gm->currentScore || gm->scoreEffect != 0) return;
    gm->scoreEffect = 1;
    if (ObjectPooling* pool = ObjectPooling::instance) {
        engine::GameObject* fx = pool->GetScoreEffect();
        fx->transform().setPosition({0, transform().position().y + 1.2f, -0.5f});
        fx->setActive(true);
        if (auto* d = fx->getComponent<DeactivateObject>()) d->Deactivate();
    }
    kit::arcade::playEffect(engine::synth::arcadeSound(engine::synth::ArcadeSound::Medal));
}

void PlatformController::onTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject* o = other.gameObject();
    // The stored name lets a platform score once per use, however often the climber lands on it
    // again.
    if (o->tag != "Player" || o->name == detectedObject) return;
    detectedObject = o->name;
    // Before the run starts, a touched platform turns green but gives no point.
    if (GameManager* gm = GameManager::instance; gm && gm->startGame) {
        ++gm->currentScore;
        kit::arcade::playEffect(engine::synth::arcadeSound(engine::synth::ArcadeSound::Blip,
                                                           static_cast<uint32_t>(gm->currentScore % 10)));
        newBestEffect();
    }
    colour(green);
    green_ = true;
}

void PlatformController::update() {
    const PlayerController* p = PlayerController::instance;
    // Recycles at 3 units or more below the climber: with the climber at 5, a platform at 2 goes.
    if (!p || transform().position().y > p->transform().position().y - 3.0f) return;
    if (engine::GameObject* e = lastEnemy.get()) e->setActive(false);
    lastEnemy.reset();
    // Without this, the platform would ignore the climber on its next use.
    detectedObject.clear();
    gameObject()->setActive(false);
}

void PlatformController::dumpFields(nlohmann::json& fields) const {
    fields["green"] = green_;
    fields["detectedObject"] = detectedObject;
    fields["hasEnemy"] = lastEnemy.get() != nullptr;
}

// ---- ObjectPooling ----------------------------------------------------------------------

ObjectPooling* ObjectPooling::instance = nullptr;

void ObjectPooling::awake() {
    // The first live pool keeps the role, and a later one takes over only if that one is
    // destroyed.
    if (!instance || instance->isDestroyed()) instance = this;
}

void ObjectPooling::fill() {
    // The getters call this as well as start, so the pool works whichever component starts first.
    if (filled_) return;
    filled_ = true;
    for (int i = 0; i < count; ++i) {
        if (makeScoreEffect) {
            engine::GameObject* fx = makeScoreEffect();
            fx->setActive(false);
            ScoreEffect.push_back(fx->ref());
        }
        if (makePlatform) {
            engine::GameObject* p = makePlatform();
            p->setActive(false);
            SpawnPlatform.push_back(p->ref());
        }
    }
}

void ObjectPooling::onDestroy() {
    if (instance == this) instance = nullptr;
}

engine::GameObject* ObjectPooling::take(std::vector<engine::Ref<engine::GameObject>>& list,
                                        const std::function<engine::GameObject*()>& make) {
    // Inactive means free. Destroyed entries are skipped, and the list grows when all are in use.
    // The object comes back still inactive, so the caller must activate it before taking another
    // or it will be handed out twice.
    for (auto& r : list)
        if (engine::GameObject* o = r.get(); o && !o->activeSelf()) return o;
    engine::GameObject* o = make();
    o->setActive(false);
    list.push_back(o->ref());
    return o;
}

engine::GameObject* ObjectPooling::GetPlatfrom() {
    fill();
    return take(SpawnPlatform, makePlatform);
}

engine::GameObject* ObjectPooling::GetScoreEffect() {
    fill();
    return take(ScoreEffect, makeScoreEffect);
}

// ---- PlatformSpawner --------------------------------------------------------------------

PlatformSpawner* PlatformSpawner::instance = nullptr;

void PlatformSpawner::onDestroy() {
    if (instance == this) instance = nullptr;
}

// Position comes first because Settings reads it, and activation last, so the platform appears
// already coloured and stocked. Without a pool it returns null and counts nothing.
engine::GameObject* PlatformSpawner::place(float y, bool clear) {
    ObjectPooling* pool = ObjectPooling::instance;
    if (!pool) return nullptr;
    engine::GameObject* p = pool->GetPlatfrom();
    p->transform().setPosition({0, y, 0});
    if (auto* c = p->getComponent<PlatformController>()) {
        c->keepClear = clear;
        c->Settings();
    }
    p->setActive(true);
    ++spawned;
    return p;
}

void PlatformSpawner::start() {
    // With the defaults this gives heights of -3.5, -1, 1.5, 4 and 6.5, all without enemies.
    for (int i = 0; i < startingPlatforms; ++i) place(startingY + static_cast<float>(i) * distanceBtwPlatform, true);
    if (engine::Camera* c = engine::Camera::main(world())) lastYValue = c->transform().position().y;
}

void PlatformSpawner::update() {
    engine::Camera* c = engine::Camera::main(world());
    if (!c) return;
    const float y = c->transform().position().y;
    // At most one platform is placed per frame. With a camera that began at 0, the first comes at
    // 2.5 and stands at 9, one gap above the starting 6.5.
    if (y - lastYValue < distanceBtwPlatform) return;
    place(y + spawnAbove, false);
    lastYValue = y;
}

// ---- CameraFollow -----------------------------------------------------------------------

CameraFollow* CameraFollow::instance = nullptr;

void CameraFollow::onDestroy() {
    if (instance == this) instance = nullptr;
}

void CameraFollow::PlayerSettings() {
    engine::GameObject* p = world().findWithTag("Player");
    if (!p) return;
    player = p->ref();
    // Signed, climber minus camera: a climber at -3 under a camera at 0 gives -3, and the camera
    // then stays 3 above it.
    distance = p->transform().position().y - transform().position().y;
    playerGot = true;
}

// A critically damped spring toward the target height (smoothing time 0.05 s).
void CameraFollow::fixedUpdate() {
    engine::GameObject* p = player.get();
    if (!playerGot || !p || over()) return;
    constexpr float kSmooth = 0.05f;
    const float dt = time().deltaTime;
    Vec3 at = transform().position();
    const float target = p->transform().position().y - distance;
    const float omega = 2.0f / kSmooth, x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for any positive step, so a long one can't
    // make the spring blow up. With dt = 0.02, x is 0.8 and e is about 0.449.
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = at.y - target;
    const float temp = (velocity + omega * change) * dt;
    // The velocity carries over to the next step, which is what makes the motion smooth. The
    // target may also sink, so the camera follows a fall too.
    velocity = (velocity - omega * temp) * e;
    at.y = target + (change + temp) * e;
    transform().setPosition(at);
}

// ---- CloudMove / DeactivateObject -------------------------------------------------------

void CloudMove::update() {
    // Local coordinates keep the limits relative to the cloud's parent, wherever that moves.
    Vec3 p = transform().localPosition();
    if (p.x >= right) direction = {-1, 0};
    else if (p.x <= left) direction = {1, 0};
    p.x += direction.x * time().deltaTime * speed;
    transform().setLocalPosition(p);
}

void DeactivateObject::Deactivate() {
    // A reused burst must start its growth and fade again from the beginning.
    age = 0;
    // The timer holds a reference and looks the object up when it fires, so a burst destroyed in
    // the meantime is skipped.
    engine::Ref<engine::GameObject> self = gameObject()->ref();
    after(2.0f, [self] {
        if (engine::GameObject* o = self.get()) o->setActive(false);
    });
}

void DeactivateObject::update() {
    age += time().deltaTime;
    const float t = std::min(age / 2.0f, 1.0f);
    // The square root makes it grow fast at first, from 0.6 to 1.5, while the fade starts slowly.
    // After 0.5 s, t is 0.25, the scale 1.05 and the opacity still about 0.94.
    const float s = 0.6f + 0.9f * std::sqrt(t);
    transform().setLocalScale({s, s, 1});
    if (auto* r = gameObject()->getComponent<engine::SpriteRenderer>()) r->color = engine::Color(1, 1, 1, 1 - t * t);
}

}  // namespace Game_3

/*
 * Runs a hop from press to landing. LevelController turns the time a touch is held into charge
 * and, on release, calls PlayerController::Jump, which pushes the character up and sets the active
 * posts sliding left until a solid contact stops them. Trigger zones score a post, collect a coin
 * or end the run. Posts that slide out go inactive, and ObjectPooling hands them out again when
 * the level lays more ahead. The parts find one another through static instances set in awake, and
 * GameManager::isGameOver halts charging, scoring and the retiring of posts.
 */
#include "games/platform-jumper/jumper.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "games/platform-jumper/art.h"
#include "games/platform-jumper/game_manager.h"
#include "games/platform-jumper/ui.h"
#include "kit/arcade.h"
#include "kit/arcade_coins.h"
#include "kit/kit.h"

namespace Game_4 {

using engine::Vec2;
using engine::Vec3;

namespace {
bool over() { return GameManager::instance && GameManager::instance->isGameOver; }

// Leaves out the inactive posts waiting in the pool, so that Move and Stop reach just the ones in
// play.
std::vector<PlatformScript*> livePlatforms(const engine::World& world) {
    std::vector<PlatformScript*> out;
    for (auto* p : world.findObjectsOfType<PlatformScript>())
        if (p->gameObject()->activeInHierarchy()) out.push_back(p);
    return out;
}
}  // namespace

// ---- PlatformScript ---------------------------------------------------------------------

void PlatformScript::Reset(int index, bool activeVal) {
    platformIndex = index;
    // A reused post may have been scored and had its coin taken, so both are set anew here.
    scored = false;
    if (engine::GameObject* c = coinObj.get()) c->setActive(activeVal);
}

void PlatformScript::Move() {
    if (engine::Rigidbody2D* b = body.get()) b->setVelocity({-kPlatformSpeed, 0});
}

void PlatformScript::Stop() {
    if (engine::Rigidbody2D* b = body.get()) b->setVelocity({0, 0});
}

void PlatformScript::update() {
    if (over()) return;
    const engine::Camera* c = engine::Camera::main(world());
    const float cx = c ? c->transform().position().x : 0;
    // Going inactive is what returns a post to the pool. With the camera at x = 0, that happens at
    // x = -5.
    if (transform().position().x <= cx - 5) {
        Stop();
        gameObject()->setActive(false);
    }
}

void PlatformScript::dumpFields(nlohmann::json& fields) const {
    fields["platformIndex"] = platformIndex;
    fields["scored"] = scored;
}

// ---- ObjectPooling ----------------------------------------------------------------------

ObjectPooling* ObjectPooling::instance = nullptr;

void ObjectPooling::awake() { instance = this; }

void ObjectPooling::onDestroy() {
    if (instance == this) instance = nullptr;
}

// Fills the pool on the first call, then returns the first inactive post, or builds one more when
// all are in use. The caller must activate the post before asking again, or it gets the same one
// twice.
engine::GameObject* ObjectPooling::GetPlatform() {
    if (Platform.empty() && platform)
        for (int i = 0; i < poolAmount; ++i) {
            engine::GameObject* o = platform();
            o->setActive(false);
            Platform.push_back(o->ref());
        }
    for (auto& r : Platform)
        if (engine::GameObject* o = r.get(); o && !o->activeSelf()) return o;
    engine::GameObject* o = platform();
    o->setActive(false);
    Platform.push_back(o->ref());
    return o;
}

// ---- PlayerController -------------------------------------------------------------------

PlayerController* PlayerController::instance = nullptr;

void PlayerController::awake() { instance = this; }

void PlayerController::onDestroy() {
    if (instance == this) instance = nullptr;
}

// Both tests are needed: at the top of a hop the vertical speed is also near zero, but no post is
// touched.
bool PlayerController::standing() const {
    const engine::Rigidbody2D* b = body.get();
    return b && platformContacts > 0 && std::fabs(b->velocity().y) < 0.05f;
}

void PlayerController::Compress(float ratio) { compress_ = ratio; }

void PlayerController::ChangeSprite() {
    engine::GameObject* s = spriteHolder.get();
    const GameManager* gm = GameManager::instance;
    if (!s || !gm) return;
    if (engine::GameObject* look = s->find("Skin"))
        if (auto* r = look->getComponent<engine::SpriteRenderer>()) r->sprite = art::skinSprite(gm->selectedSkin);
}

void PlayerController::StopPlatforms() {
    if (engine::World* w = engine::World::current())
        for (PlatformScript* p : livePlatforms(*w)) p->Stop();
}

void PlayerController::Jump(float jumpForce) {
    kit::arcade::playEffect(jump);
    lastJumpForce = jumpForce;
    if (engine::Rigidbody2D* b = body.get()) b->addForce({0, jumpForce}, engine::ForceMode2D::Force);
    // The posts slide until the next solid contact, so flight time sets the distance covered: 0.7
    // s in the air at speed 3 is 2.1 units.
    for (PlatformScript* p : livePlatforms(world())) p->Move();
    squash_ = -1;  // stretch on take-off
}

void PlayerController::update() {
    engine::Rigidbody2D* b = body.get();
    if (b) {
        // The character keeps its place on the left; only the posts travel.
        Vec2 p = b->position();
        if (p.x != kPlayerX) b->setPosition({kPlayerX, p.y});
        // Clears sideways speed alone; the vertical part must survive or the hop and the fall
        // would stop.
        b->setVelocity({0, b->velocity().y});
    }
    // Exponential decay fades the squash at the same rate whatever the frame rate: about 30% is
    // left after 0.1 s.
    squash_ *= std::exp(-time().deltaTime * 12.0f);
    // Landing (squash 1, no charge) gives 1.25 wide by 0.75 high, and take-off (-1) the reverse. A
    // deep charge (compress 0.5, squash 0) gives 1.15 by 0.5.
    if (engine::GameObject* s = spriteHolder.get())
        s->transform().setLocalScale({1 + 0.25f * squash_ + 0.3f * (1 - compress_), compress_ * (1 - 0.25f * squash_), 1});
}

void PlayerController::onCollisionEnter2D(const engine::Collision2D& collision) {
    // Stands before the tag check, so a solid contact of any kind ends the slide.
    StopPlatforms();
    engine::GameObject* o = collision.gameObject();
    if (o && o->tag == "Platform") {
        // A count rather than a flag: planks 1.2 wide can lie 1.5 apart, a gap narrower than the
        // character's 0.56 box, so it may touch two at once and leave one.
        ++platformContacts;
        squash_ = 1;  // squash on landing
        kit::arcade::playEffect(thud);
    }
}

void PlayerController::onCollisionExit2D(const engine::Collision2D& collision) {
    engine::GameObject* o = collision.gameObject();
    if (o && o->tag == "Platform") platformContacts = std::max(0, platformContacts - 1);
}

void PlayerController::onTriggerEnter2D(engine::Collider2D& other) {
    GameManager* gm = GameManager::instance;
    engine::GameObject* o = other.gameObject();
    if (!gm || gm->isGameOver) return;
    if (o->tag == "Platform") {
        auto* p = o->getComponent<PlatformScript>();
        // Each post scores once per laying, even if the character bounces back into its zone.
        if (!p || p->scored) return;
        kit::arcade::playEffect(land);
        // The score is the post's index, not a tally: hopping from post 3 over 4 to 5 gives 5, and
        // the starting post gives 0.
        gm->currentScore = p->platformIndex;
        if (UIManager* ui = UIManager::instance) ui->showScore();
        p->scored = true;
    } else if (o->tag == "Coin") {
        if (!o->activeSelf()) return;
        kit::arcade::playEffect(coinCollect);
        o->setActive(false);
        if (sparkleAt) sparkleAt(o->transform().position().xy());
        ++gm->currentCoins;
        if (UIManager* ui = UIManager::instance) {
            if (kit::arcade::CoinCounter* c = ui->coins.get()) c->add(1);  // the counter stores the total
            else ++gm->coins;
            ui->showScore();
        }
        gm->Save();
    } else if (o->tag == "Enemy") {
        kit::arcade::playEffect(dead);
        kit::vibrate(world());
        // Set before the rest, because the check at the top then ignores further triggers and the
        // level stops taking input.
        gm->isGameOver = true;
        if (sparkleAt) sparkleAt(transform().position().xy());
        if (UIManager* ui = UIManager::instance) ui->GameOver();
        StopPlatforms();
        // The character may be destroyed during the one-second wait, so the callback holds a
        // reference and checks it.
        engine::Ref<engine::GameObject> self = gameObject()->ref();
        after(1.0f, [self] {
            if (engine::GameObject* g = self.get()) g->setActive(false);
        });
    }
}

void PlayerController::dumpFields(nlohmann::json& fields) const {
    fields["platformContacts"] = platformContacts;
    fields["lastJumpForce"] = lastJumpForce;
}

// ---- LevelController --------------------------------------------------------------------

LevelController* LevelController::instance = nullptr;

void LevelController::awake() { instance = this; }

void LevelController::onDestroy() {
    if (instance == this) instance = nullptr;
}

void LevelController::start() {
    if (GameManager* gm = GameManager::instance) gm->isGameOver = false;
    // Starting at the character's own x puts the first post right under it.
    PositionPlatform(kPlayerX);
}

void LevelController::PositionPlatform(float posX) {
    ObjectPooling* pool = ObjectPooling::instance;
    // Laid out one after another up to x = 10 (a loop: the same order of draws as one call
    // after another).
    while (pool && posX < 10) {
        engine::GameObject* p = pool->GetPlatform();
        const float h = random().value();
        p->transform().setPosition({posX, -1.5f - 2.5f * h, 0});
        // Takes the post out of the pool's free ones before the next turn of the loop asks for
        // another.
        p->setActive(true);
        const float g = random().value();
        // Drawn for the first post too, so the sequence of random numbers stays the same. One
        // value in six means a coin.
        const int c = random().intInclusive(0, 5);
        if (auto* s = p->getComponent<PlatformScript>()) {
            s->Stop();
            // The first post, where the character lands before Play, carries no coin.
            s->Reset(platformsSpawned, c == 2 && platformsSpawned > 0);
        }
        ++platformsSpawned;
        // Gaps run from 1.5 to 2.5, so a draw of 0.4 gives 1.9. The first call, from x = -2, lays
        // five to eight posts.
        posX += minPlatfromGap + g * (maxPlatformGap - minPlatfromGap);
    }
}

void LevelController::update() {
    const GameManager* gm = GameManager::instance;
    PlayerController* player = PlayerController::instance;
    if (!gameStarted || !gm || gm->isGameOver || !player) return;
    // Returning before the charge is updated keeps it frozen during a pause.
    if (kit::arcade::Session* s = kit::arcade::session(); s && s->paused()) return;
    // Full power takes one second of holding.
    chargePower = isCharging ? std::min(chargePower + time().deltaTime, 1.0f) : 0.0f;
    // The visible squash bottoms out at half a second, while the power goes on growing.
    player->Compress(std::clamp(1 - chargePower, 0.5f, 1.0f));

    bool down = false, released = false, held = false;
    for (const engine::Touch& t : kit::sceneTouches(world())) {
        if (t.phase == engine::TouchPhase::Began) down = true;
        if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled) released = true;
        else held = true;
    }
    // Lifting one finger while another stays down doesn't count as letting go.
    released = released && !held;
    if (down) {
        if (player->standing() && !isCharging) isCharging = true;
        float maxX = 0;
        for (auto* p : world().findObjectsOfType<PlatformScript>())
            if (p->gameObject()->activeInHierarchy()) maxX = std::max(maxX, p->transform().position().x);
        // New posts are laid at a press. With the last at 7.5 and a draw of 0.2, one goes at 9.2
        // and the next would fall past 10, ending the loop.
        if (maxX < 10) PositionPlatform(maxX + minPlatfromGap + random().value() * (maxPlatformGap - minPlatfromGap));
    }
    if (released && player->standing() && isCharging) {
        // Force runs from 50 for a tap to 95 at full charge; 0.6 s of holding gives 77.
        player->Jump(50 + maxJumpForce * chargePower);
        isCharging = false;
    }
}

void LevelController::dumpFields(nlohmann::json& fields) const {
    fields["gameStarted"] = gameStarted;
    fields["chargePower"] = chargePower;
    fields["isCharging"] = isCharging;
    fields["platformsSpawned"] = platformsSpawned;
}

// ---- BackgroundController / Sparkle -----------------------------------------------------

void BackgroundController::update() {
    const float t = static_cast<float>(time().time);
    // The shift wraps after one tile width, 2.56 units or about 2.9 s, when each tile has reached
    // its left neighbour's place, so the jump back doesn't show.
    const float shift = std::fmod(t * waterSpeed * tileWidth, tileWidth);
    for (size_t i = 0; i < waterTiles.size(); ++i)
        if (engine::GameObject* w = waterTiles[i].get()) {
            Vec3 p = w->transform().localPosition();
            p.x = -tileWidth * 2 + static_cast<float>(i) * tileWidth - shift;
            w->transform().setLocalPosition(p);
        }
    for (size_t i = 0; i < clouds.size(); ++i)
        if (engine::GameObject* c = clouds[i].get()) {
            Vec3 p = c->transform().localPosition();
            p.x = std::fmod(static_cast<float>(i) * 2.9f - t * cloudsSpeed * 3 + 60.0f, 8.6f) - 4.3f;
            c->transform().setLocalPosition(p);
        }
}

void Sparkle::update() {
    age += time().deltaTime;
    const float t = std::min(age / life, 1.0f);
    // The square root makes growth fast at first: a quarter of the way through, the scale is 0.95
    // of a final 1.5, and the opacity 0.75.
    const float s = 0.4f + 1.1f * std::sqrt(t);
    transform().setLocalScale({s, s, 1});
    if (auto* r = gameObject()->getComponent<engine::SpriteRenderer>()) r->color = engine::Color(1, 1, 1, 1 - t);
    if (t >= 1) world().destroy(gameObject());
}

}  // namespace Game_4

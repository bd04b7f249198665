/*
 * Runs the falling blocks from launch to game over. BoxSpawner takes blocks from ObjectPooling at
 * random intervals and speeds up as the score grows, and each BoxController moves its block and
 * deactivates it to hand it back. ChooseBoxScript writes the forbidden kind into the GameManager
 * singleton, where the blocks and BoxDetector read it; the detector sets isGameOver there, which
 * stops both launches and falling.
 */
#include "games/falling-animals/boxes.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "games/falling-animals/GameManager.h"
#include "kit/kit.h"

namespace Game_1 {

namespace {
engine::Color code(int r, int g, int b, int a) { return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f); }

bool gameOver() { return GameManager::singleton && GameManager::singleton->isGameOver; }
// The fallback is static because a reference to it is returned.
const std::string& forbidden() {
    static const std::string none;
    return GameManager::singleton ? GameManager::singleton->currentBox : none;
}
}  // namespace

// A kind's number is its position here, and the pool's templates and lists use the same index.
// Tags are compared as text with those of the game objects, so both must be spelled alike.
const std::array<Kind, kKinds> kKindTable = {{
    {"Elephant", code(189, 195, 199, 100)},
    {"Hippo", code(52, 152, 219, 100)},
    {"Snake", code(46, 204, 113, 100)},
    {"Pig", code(241, 169, 160, 100)},
    {"Parrot", code(217, 30, 24, 100)},
    {"Panda", code(20, 20, 20, 100)},
    {"Giraffe", code(241, 196, 15, 100)},
}};

std::string instructionFor(const std::string& tag) { return "Don't touch " + tag; }

engine::Color colorCodeFor(const std::string& tag) {
    for (const Kind& k : kKindTable)
        if (tag == k.tag) return k.colorCode;
    return engine::Color(0, 0, 0, 0);
}

// ---- ChooseBoxScript --------------------------------------------------------------------

void ChooseBoxScript::start() {
    choose();
    untilNext_ = interval;
}

void ChooseBoxScript::update() {
    untilNext_ -= time().deltaTime;
    if (untilNext_ > 0) return;
    // Adding the interval carries any overshoot over: a timer at -0.02 restarts at 29.98, so the
    // changes do not drift.
    untilNext_ += interval;
    choose();
}

void ChooseBoxScript::choose() {
    const int i = random().intExclusive(0, static_cast<int>(boxes.size()));
    if (i >= 0 && i < kKinds) boxTag = kKindTable[static_cast<size_t>(i)].tag;
    if (GameManager::singleton) GameManager::singleton->currentBox = boxTag;
}

void ChooseBoxScript::onDestroy() {
    SceneSingleton::onDestroy();
}

void ChooseBoxScript::dumpFields(nlohmann::json& fields) const { fields["boxTag"] = boxTag; }

// ---- ObjectPooling ----------------------------------------------------------------------

void ObjectPooling::start() {
    // take() also calls this, possibly before the component's own start, so the flag keeps the
    // pools from being built twice.
    if (made_) return;
    made_ = true;
    // Made in the order elephant, hippo, snake, pig, parrot, giraffe, panda.
    constexpr int kOrder[] = {0, 1, 2, 3, 4, 6, 5};
    for (int k : kOrder) {
        auto& list = lists_[static_cast<size_t>(k)];
        list = VelkKit::Base::DesignPattern::ListPool(templates[static_cast<size_t>(k)],
                                                      {.parent = gameObject(), .deactivate = true, .returnWhenDeactivated = true});
        list.prewarm(poolAmount);
    }
}

engine::GameObject* ObjectPooling::take(int kindIndex, engine::Vec3 position) {
    if (kindIndex < 0 || kindIndex >= kKinds) return nullptr;
    start();
    return lists_[static_cast<size_t>(kindIndex)].take(position);
}

void ObjectPooling::onDestroy() {
    SceneSingleton::onDestroy();
}

// ---- BoxSpawner -------------------------------------------------------------------------

void BoxSpawner::start() {
    forceMileStoneCount = forceIncreaseMileStone;
    waiting = waitForTouch;
    if (waiting) return;
    maybeSpawn();
    untilNext_ = random().floatInclusive(minTime, maxTime);
}

void BoxSpawner::begin() {
    waiting = false;
    if (engine::GameObject* h = hint.get()) h->setActive(false);
    // The first touch brings the first animal at once; the loop's timing follows from there.
    if (!gameOver()) Spawn();
    // The fresh wait also keeps update() from launching a second block in this same frame.
    untilNext_ = random().floatInclusive(minTime, maxTime);
}

void BoxSpawner::maybeSpawn() {
    // The draw gives 0 or 1, so about half the chances launch nothing.
    if (random().intExclusive(0, 2) == 1 && !gameOver()) Spawn();
}

void BoxSpawner::update() {
    if (waiting) {
        for (const engine::Touch& t : kit::sceneTouches(world()))
            if (t.phase == engine::TouchPhase::Began) {
                begin();
                break;
            }
    } else {
        untilNext_ -= time().deltaTime;
    }
    if (!waiting && untilNext_ <= 0) {
        maybeSpawn();
        untilNext_ = random().floatInclusive(minTime, maxTime);
    }
    const int score = GameManager::singleton.get() ? GameManager::singleton->currentScore : 0;
    // The score must pass the mark, not just reach it. From the defaults, 11 points take forceY
    // from -2.2 to -2.53 and set minTime to about 0.51 and maxTime to about 1.18. The next marks
    // are 20, 35, 55 and 80, as the step grows by 5 each time.
    if (forceMileStoneCount < static_cast<float>(score)) {
        forceY *= forceMultiplier;
        forceMileStoneCount += forceIncreaseMileStone;
        forceIncreaseMileStone += 5;
        minTime = std::fabs(1.3f / forceY);
        maxTime = minTime * 2.3f;
        // Speeds are negative, so lower means faster: -7.74 is brought back to -7. The waits above
        // were worked out before this cap.
        if (forceY <= maxForceY) forceY = maxForceY;
    }
}

void BoxSpawner::Spawn() {
    // Spawn index to kind: 0 elephant, 1 hippo, 2 snake, 3 pig, 4 parrot, 5 giraffe, 6 panda.
    constexpr int kKindOf[] = {0, 1, 2, 3, 4, 6, 5};
    const int i = random().intExclusive(0, static_cast<int>(boxToSpawn.size()));
    if (i < 0 || i >= kKinds || !ObjectPooling::Instance()) return;
    if (!lanes.empty()) {
        engine::Vec3 p = transform().position();
        // The spawner itself moves to the lane, since the block is placed at its position.
        p.x = lanes[static_cast<size_t>(random().intExclusive(0, static_cast<int>(lanes.size())))];
        transform().setPosition(p);
    }
    ObjectPooling::Instance()->take(kKindOf[i], transform().position());
}

void BoxSpawner::onDestroy() {
    SceneSingleton::onDestroy();
}

void BoxSpawner::dumpFields(nlohmann::json& fields) const {
    fields["forceY"] = forceY;
    fields["forceMileStoneCount"] = forceMileStoneCount;
    fields["forceIncreaseMileStone"] = forceIncreaseMileStone;
    fields["minTime"] = minTime;
    fields["maxTime"] = maxTime;
    fields["waiting"] = waiting;
}

// ---- BoxController ----------------------------------------------------------------------

void BoxController::awake() {
    if (auto* body = gameObject()->getComponent<engine::Rigidbody2D>()) myBody = body->ref<engine::Rigidbody2D>();
}

// Blocks are reused; without a fresh height the first crossing test would compare with where the
// previous fall ended.
void BoxController::onEnable() { lastY_ = transform().position().y; }

void BoxController::fixedUpdate() {
    engine::Rigidbody2D* body = myBody.get();
    if (!body) return;
    const float fall = BoxSpawner::Instance() ? BoxSpawner::Instance()->forceY : 0.0f;
    // Set on each physics step, so blocks already in the air take up a new speed and halt when the
    // game ends.
    body->setVelocity(gameOver() ? engine::Vec2{0, 0} : engine::Vec2{0, fall});
    // A forbidden block leaves once it crosses y = 0; a frame's step rarely lands on it exactly.
    const float y = transform().position().y;
    // A step from 0.03 to -0.01 counts as crossing. The kind is compared at that moment, so a
    // block already below the line when its kind becomes forbidden falls on, and the detector
    // ignores it.
    if (gameObject()->tag == forbidden() && lastY_ > 0 && y <= 0) gameObject()->setActive(false);
    lastY_ = y;
}

void BoxController::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject()->tag == "Destroyer") gameObject()->setActive(false);
}

// ---- BoxDetector ------------------------------------------------------------------------

void BoxDetector::onTriggerEnter2D(engine::Collider2D& other) {
    const std::string& tag = other.gameObject()->tag;
    if (tag == "Destroyer" || tag == "Detector" || tag == forbidden()) return;
    isGameOver = true;
    if (GameManager::singleton) GameManager::singleton->isGameOver = true;
}

void BoxDetector::onDestroy() {
    SceneSingleton::onDestroy();
}

}  // namespace Game_1

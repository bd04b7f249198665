/*
 * Runs a round from launch to final score, and the menu's buttons. SpawnerController takes animals
 * from ObjectPooling and arms them, AnimalController throws them up and lets them fall, and
 * PipeScript shifts the pipes and judges what drops in. They meet in GameManager: a catch raises
 * currentScore, a wrong one sets isGameOver, and the spawner, animals and pipes stop on that flag.
 * InGameGui watches the same two fields to show the score, save a new best and pay out points once
 * at the end.
 */
#include "games/animal-pipes/play.h"

#include <algorithm>
#include <climits>

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/app_settings.h"
#include "engine/services/url_opener.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/text_view.h"
#include "games/animal-pipes/GameManager.h"
#include "kit/kit.h"
#include "kit/store_page.h"

namespace Game_2 {

namespace {
// Without a manager the round counts as running with score 0.
bool gameOver() { return GameManager::instance && GameManager::instance->isGameOver; }
int score() { return GameManager::instance ? GameManager::instance->currentScore : 0; }
}  // namespace

// ---- ObjectPooling ------------------------------------------------------------------------

void ObjectPooling::awake() {
    // Each colour has its own pool, built from templates that must be set before awake. Instances
    // go back when they are deactivated, so setActive(false) on an animal is the way to return it.
    for (size_t c = 0; c < lists_.size(); ++c) {
        lists_[c] = VelkKit::Base::DesignPattern::ListPool(
            templates[c], {.parent = gameObject(), .deactivate = true, .returnWhenDeactivated = true});
        lists_[c].prewarm(poolAmount);
    }
}

engine::GameObject* ObjectPooling::take(int colour, engine::Vec3 position) {
    // An unknown colour gives null, which launch treats as no launch.
    if (colour < 0 || colour >= static_cast<int>(lists_.size())) return nullptr;
    return lists_[static_cast<size_t>(colour)].take(position);
}

void ObjectPooling::onDestroy() {
    SceneSingleton::onDestroy();
}

// ---- SpawnerController --------------------------------------------------------------------

void SpawnerController::start() {
    // The first speed-up is due once the score passes the first step.
    timeMileStoneCount = timeDecreaseMileStone;
    waiting = waitForTouch;
    if (waiting) return;
    if (!gameOver()) launch();
    untilNext_ = time;
}

void SpawnerController::update() {
    if (waiting) {
        for (const engine::Touch& t : kit::sceneTouches(world()))
            if (t.phase == engine::TouchPhase::Began) waiting = false;
        if (waiting) return;
        if (engine::GameObject* h = hint.get()) h->setActive(false);
        if (!gameOver()) launch();
        untilNext_ = time;
        return;
    }
    // The qualified call is needed because the member named time hides the engine's clock here.
    untilNext_ -= engine::Component::time().deltaTime;
    if (untilNext_ <= 0) {
        if (!gameOver()) launch();
        // Above score 10, one roll value in three gives a quick follow-up after 0.8 seconds,
        // shorter even than minTime. Otherwise the current interval applies.
        untilNext_ = score() > 10 && random().intExclusive(0, 3) == 2 ? 0.8f : time;
    }
    // Each speed-up moves the next one further away. With the defaults, score 11 cuts time from
    // 2.2 to 2.1 and sets the mark to 20, score 21 cuts it to 2.0 with the mark at 35, and score
    // 36 cuts it to 1.9 with the mark at 55. The interval never drops below minTime through this
    // step.
    if (timeMileStoneCount < static_cast<float>(score())) {
        timeMileStoneCount += timeDecreaseMileStone;
        timeDecreaseMileStone += 5;
        time = std::max(time - timeReduce, minTime);
    }
}

void SpawnerController::launch() {
    const int n = static_cast<int>(spawnPoints.size());
    if (n == 0 || !ObjectPooling::Instance()) return;
    // Draws again until the point differs from the last one used. The n > 1 test matters: with a
    // single point the loop could never end.
    int i = random().intExclusive(0, n);
    while (n > 1 && i == lastI) i = random().intExclusive(0, n);
    // The colour follows from the point, repeating after four: point 5 would launch colour 1.
    engine::GameObject* animal = ObjectPooling::Instance()->take(i % 4, spawnPoints[static_cast<size_t>(i)]);
    if (!animal) return;
    animal->transform().setRotation(transform().rotation());
    // Only arms the animal; the force itself is applied in its next fixedUpdate.
    if (auto* a = animal->getComponent<AnimalController>()) a->applyForce = true;
    kit::arcade::playEffect(swingClips[static_cast<size_t>(i % 4)]);
    // Reached only after a real launch, so a failed one does not block its point next time.
    lastI = i;
}

void SpawnerController::onDestroy() {
    SceneSingleton::onDestroy();
}

void SpawnerController::dumpFields(nlohmann::json& fields) const {
    fields["time"] = time;
    fields["lastI"] = lastI;
    fields["timeMileStoneCount"] = timeMileStoneCount;
    fields["waiting"] = waiting;
}

// ---- AnimalController ---------------------------------------------------------------------

void AnimalController::awake() {
    if (auto* b = gameObject()->getComponent<engine::Rigidbody2D>()) myBody_ = b->ref<engine::Rigidbody2D>();
    if (auto* c = gameObject()->getComponent<engine::Collider2D>()) objectCollider_ = c->ref<engine::Collider2D>();
}

// Done on enabling rather than in awake, so an animal reused from the pool takes the current skin.
// With four pictures a stored 9 becomes 3; with none, skin is -1 and the sprite stays as it is.
// The picture is on the first child.
void AnimalController::onEnable() {
    // The stored skin, kept to the skins there are (a file may name one that is not).
    const int stored = GameManager::instance.get() ? GameManager::instance->textureStyle : 0;
    const int skin = img.empty() ? -1 : std::clamp(stored, 0, static_cast<int>(img.size()) - 1);
    if (skin >= 0 && gameObject()->childCount() > 0)
        if (auto* r = gameObject()->child(0)->getComponent<engine::SpriteRenderer>()) r->sprite = img[static_cast<size_t>(skin)];
}

void AnimalController::fixedUpdate() {
    engine::Rigidbody2D* body = myBody_.get();
    if (!body) return;
    // Animals in flight hang where they are once the round is lost.
    if (gameOver()) {
        body->setKinematic(true);
        body->setVelocity({0, 0});
        body->setAngularVelocity(0);
        return;
    }
    if (applyForce) {
        // The upper bound is exclusive, so the defaults give 640 to 799. Clearing the flag makes
        // it one push per launch.
        body->addForce({0, static_cast<float>(random().intExclusive(minUpForce, maxUpForce))});
        applyForce = false;
    }
    // The collider is off while the animal rises, so it can pass the pipes on its way up, and on
    // again once it stops or falls.
    if (engine::Collider2D* c = objectCollider_.get()) c->setEnabled(!applyForce && body->velocity().y <= 0);
}

void AnimalController::update() {
    // A missed animal just returns to its pool; it costs no score and does not end the round.
    if (transform().position().y < -9) gameObject()->setActive(false);
}

// ---- PipeScript ---------------------------------------------------------------------------

void PipeScript::startMove(float dx) {
    // A tap during a move is dropped, not queued, so a pipe's start and target stay fixed until it
    // arrives.
    if (moving) return;
    moving = true;
    from_ = transform().position();
    to_ = {from_.x + dx, from_.y, 0};
    t_ = 0;
}

void PipeScript::update() {
    if (!gameOver()) {
        const int w = world().screen.width;
        for (const engine::Touch& t : kit::sceneTouches(world())) {
            if (t.phase != engine::TouchPhase::Began) continue;
            // Integer halving: a width of 540 gives 270, so x 269 moves left, 271 moves right and
            // exactly 270 does nothing.
            const float half = static_cast<float>(w / 2);
            if (t.position.x > 0 && t.position.x < half) startMove(-step);
            else if (t.position.x > half && t.position.x < static_cast<float>(w)) startMove(step);
            // Only the first touch that began this frame counts, even if it moved nothing.
            break;
        }
    }
    if (moving) {
        // The target is reached in the frame where t_ becomes 1, but moving is cleared one frame
        // later. Taps are read above, so one in that later frame is still ignored.
        if (t_ >= 1) {
            moving = false;
        } else {
            t_ = std::min(1.0f, t_ + time().deltaTime / moveSeconds);
            transform().setPosition(from_ + (to_ - from_) * t_);
        }
    }
    // Wraps the row around, and has to follow the move, which rewrites the position from from_ and
    // to_. A pipe at 5.25 heading for 6.75 is put at -5.25 in each frame of the move and stays
    // there. The comparison is strict, so a pipe resting exactly on the edge is left alone.
    engine::Vec3 p = transform().position();
    if (p.x > edge) transform().setPosition({-edge, p.y, 0});
    else if (p.x < -edge) transform().setPosition({edge, p.y, 0});
}

// The first wrong entry settles the round; later ones neither score nor shake. Whatever lacks this
// pipe's tag counts as wrong.
void PipeScript::onTriggerEnter2D(engine::Collider2D& other) {
    GameManager* gm = GameManager::instance.get();
    if (!gm || gm->isGameOver) return;
    engine::GameObject* animal = other.gameObject();
    if (animal->tag == animalTag) {
        kit::arcade::playEffect(clips[0]);
        animal->setActive(false);
        if (gameObject()->childCount() > 0)
            if (auto* anim = gameObject()->child(0)->getComponent<PipeAnim>()) anim->playAnim = true;
        gm->currentScore += 1;
    } else {
        kit::arcade::playEffect(clips[1]);
        kit::vibrate(world());
        gm->isGameOver = true;
        if (CameraShake::Instance()) CameraShake::Instance()->ShakeCamera(1, 0.05f);
    }
}

void PipeScript::dumpFields(nlohmann::json& fields) const {
    fields["animalTag"] = animalTag;
    fields["moving"] = moving;
}

// ---- PipeAnim -----------------------------------------------------------------------------

void PipeAnim::update() {
    engine::Animator* a = anim.get();
    if (!playAnim || !a) return;
    // A negative idleIn_ means no run is in progress. A catch during the 0.33 seconds of a run
    // does not restart it, and the flag is cleared once at its end.
    if (idleIn_ < 0) {
        a->play("PipeAnim");
        idleIn_ = 0.33f;
        return;
    }
    idleIn_ -= time().deltaTime;
    if (idleIn_ <= 0) {
        a->play("PipeIdle");
        idleIn_ = -1;
        playAnim = false;
    }
}

// ---- CameraShake --------------------------------------------------------------------------

void CameraShake::awake() {
    rest_ = transform().position();
}

void CameraShake::onDestroy() {
    SceneSingleton::onDestroy();
}

void CameraShake::ShakeCamera(float timer, float amount) {
    // The resting place is taken only when no shake is running; otherwise a second call would
    // record a displaced camera as its rest.
    if (shakeTimer < 0) rest_ = transform().position();
    shakeTimer = timer;
    shakeAmount = amount;
}

void CameraShake::lateUpdate() {
    if (shakeTimer < 0) return;
    const engine::Vec2 o = random().insideUnitCircle() * shakeAmount;
    // Offsets start from rest_, not from the current position, so they do not add up to a drift.
    transform().setPosition(rest_ + engine::Vec3{o.x, o.y, 0});
    shakeTimer -= time().deltaTime;
    if (shakeTimer < 0) transform().setPosition(rest_);
}

// ---- InGameGui ----------------------------------------------------------------------------

void InGameGui::start() {
    if (GameManager::instance) {
        GameManager::instance->currentScore = 0;
        // hiScore rises during play, so the best from before the round is kept to tell at the end
        // whether this score beat it.
        bestAtStart_ = GameManager::instance->hiScore;
    }
    if (engine::TextView* t = ingameScore.get()) t->text = "0";
}

void InGameGui::update() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    if (engine::TextView* t = ingameScore.get()) t->text = std::to_string(gm->currentScore);
    // Writes the record only when the best was raised, not on every frame.
    if (kit::arcade::raiseBest(gm->currentScore, gm->hiScore)) gm->Save();
    if (engine::AudioSource* m = music.get()) kit::arcade::keepMusic(*m, !gm->isGameOver);
    // shown_ lets everything below run once, in the first frame after the loss.
    if (!gm->isGameOver || shown_) return;
    shown_ = true;
    kit::arcade::playEffect(engine::synth::arcadeSound(engine::synth::ArcadeSound::GameOver));
    if (kit::arcade::GameOverPanel* panel = gameOver.get())
        panel->show(gm->currentScore, gm->hiScore, gm->currentScore > bestAtStart_);
    if (i == 0 && gm->currentScore >= 10) {
        // One point for each full ten: a score of 37 earns 3, and below 10 nothing is paid.
        const int award = gm->currentScore / 10;
        if (engine::TextView* t = pointText.get()) {
            t->text = "+" + std::to_string(award);
            t->gameObject()->setActive(true);
        }
        // Added to what was earned before: the award is points earned, not a new balance.
        // Saturating: a stored balance near the int range's end stays at its end.
        gm->points = static_cast<int>(std::min<long long>(static_cast<long long>(gm->points) + award, INT_MAX));
        // Save copies the manager's fields, so it must come after the addition.
        gm->Save();
        i = 1;
        kit::arcade::playEffect(engine::synth::arcadeSound(engine::synth::ArcadeSound::Medal));
    }
}

void InGameGui::RetryBtn() {
    kit::arcade::playEffect(engine::synth::arcadeSound(engine::synth::ArcadeSound::Blip, 4));
    // InGameGui::start resets the score but not this flag. While it is set, no animal is launched
    // and taps are ignored.
    if (GameManager::instance) GameManager::instance->isGameOver = false;
    if (const engine::Scene* s = world().activeScene()) world().loadScene(s->name());
}

void InGameGui::HomeBtn() {
    kit::arcade::playEffect(engine::synth::arcadeSound(engine::synth::ArcadeSound::Blip, 2));
    if (GameManager::instance) GameManager::instance->isGameOver = false;
    world().loadScene(mainMenu);
}

void InGameGui::dumpFields(nlohmann::json& fields) const { fields["i"] = i; }

// ---- MainMenu -----------------------------------------------------------------------------

void MainMenu::RateBtn() {
    kit::openStorePage();
    if (GameManager* gm = GameManager::instance.get()) {
        // Stored as soon as the button is pressed, whatever the player then does on the store
        // page.
        gm->showRate = false;
        gm->Save();
    }
}

// The addresses are settings; the URL opener takes only http and https ones.
void MainMenu::LikeBtn() { engine::url::open(engine::settings::getString(kLikeSetting, "")); }
void MainMenu::MoreGamesBtn() { engine::url::open(engine::settings::getString(kMoreGamesSetting, kit::kDefaultStorePage)); }

void MainMenu::SlideBtn() {
    if (!canTouchSlideButton) return;
    canTouchSlideButton = false;
    guardLeft_ = slideGuard;
    engine::GameObject* panel = slidePanel.get();
    hidden = !hidden;
    if (engine::TextView* t = slideText.get()) t->text = hidden ? "+" : "-";
    if (!panel) return;
    engine::RectTransform* rect = engine::rectOf(panel);
    const engine::Vec2 to{hidden ? hiddenX : shownX, rect->anchoredPosition.y};
    // Switched on before sliding in, since putting it away left it inactive.
    if (!hidden) panel->setActive(true);
    // Ends an earlier slide, so that two do not drive one position.
    engine::tween::cancel(panel);
    // The callbacks run in later frames, when the panel may be gone, so they hold a Ref and check
    // it each time.
    engine::Ref<engine::GameObject> keep = panel->ref();
    const bool hide = hidden;
    engine::tween::value(panel, rect->anchoredPosition, to, 0.35f,
                         [keep](engine::Vec2 v) {
                             if (engine::GameObject* p = keep.get()) engine::rectOf(p)->anchoredPosition = v;
                         })
        .setEase(engine::Ease::OutBack)
        .onComplete([keep, hide] {
            // Put away, so a wide window's sides never show it.
            if (engine::GameObject* p = keep.get(); p && hide) p->setActive(false);
        });
}

void MainMenu::update() {
    if (canTouchSlideButton) return;
    guardLeft_ -= time().deltaTime;
    if (guardLeft_ <= 0) canTouchSlideButton = true;
}

void MainMenu::dumpFields(nlohmann::json& fields) const {
    fields["hidden"] = hidden;
    fields["canTouchSlideButton"] = canTouchSlideButton;
}

}  // namespace Game_2

/*
 * Runs the falling-animals round: taps become physics rays, rays become score or a loss, and a
 * per-frame poll turns the result into text, sound and the game-over panel. The components mostly
 * talk through the GameManager singleton, whose currentBox, currentScore, hiScore and isGameOver
 * are written on one side and read on the other. PlayerController settles taps, GUIManager polls
 * that state and latches the end of the round, and BackgroundMusic follows the same game-over
 * flag. Each copes with there being no manager.
 */
#include "games/falling-animals/play.h"

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text_view.h"
#include "games/falling-animals/art.h"
#include "games/falling-animals/boxes.h"
#include "games/falling-animals/GameManager.h"
#include "kit/kit.h"

namespace Game_1 {

using engine::synth::ArcadeSound;
using engine::synth::arcadeSound;

// ---- PlayerController -------------------------------------------------------------------

void PlayerController::start() {
    // The manager's copy is zeroed too, because GUIManager shows gm->currentScore and not this
    // field.
    score = 0;
    if (GameManager* gm = GameManager::singleton.get()) {
        gm->currentScore = 0;
        hiScore = gm->hiScore;
    }
}

// GUIManager watches the manager's flag rather than the player's, so that copy is what brings up
// the panel.
void PlayerController::endGame() {
    gameOver = true;
    if (GameManager::singleton) GameManager::singleton->isGameOver = true;
}

void PlayerController::update() {
    GameManager* gm = GameManager::singleton.get();
    if (gm && gm->isGameOver) gameOver = true;
    engine::Camera* camera = engine::Camera::main(world());
    if (!camera) return;
    auto& physics = world().system<engine::Physics2D>();
    for (const engine::Touch& t : kit::sceneTouches(world())) {
        if (t.phase != engine::TouchPhase::Began) continue;
        // Checked for each touch, so a forbidden hit by one finger stops the later touches of the
        // same frame. The break leaves only the loop; points already made this frame still reach
        // the best-score test below.
        if (gameOver) break;
        engine::RaycastHit2D hit =
            physics.getRayIntersection(camera->screenPointToRay(engine::Vec3(t.position, 0)), 100.0f, blockLayers);
        // A touch on empty sky does not end the turn for the other fingers.
        if (!hit) {
            kit::arcade::playEffect(missClip);
            if (!isMultiTouch) break;
            continue;
        }
        engine::GameObject* block = hit.gameObject();
        const std::string& tag = block->tag;
        // The tag decides: equal to currentBox loses, anything else but "Detector" scores. Without
        // a manager no animal is forbidden.
        if (gm && tag == gm->currentBox) {
            kit::arcade::playEffect(arcadeSound(ArcadeSound::Hit));
            kit::vibrate(world());
            endGame();
        } else if (tag != "Detector") {
            // Switched off, not destroyed: blocks are built from the ObjectPooling templates.
            block->setActive(false);
            ++score;
            if (gm) gm->currentScore = score;
            kit::arcade::playEffect(arcadeSound(ArcadeSound::Blip, static_cast<uint32_t>(score % 10)));
        }
        if (!isMultiTouch) break;
    }
    // Runs once after all touches, so several hits in one frame cost at most one Save. The colour
    // flag is never lowered here; GUIManager also passes it to the panel as the new-best mark.
    if (kit::arcade::raiseBest(score, hiScore)) {
        changeScorePanelColor = true;
        if (gm) {
            gm->hiScore = score;
            gm->Save();
        }
    }
}

void PlayerController::onDestroy() {
    SceneSingleton::onDestroy();
}

void PlayerController::dumpFields(nlohmann::json& fields) const {
    fields["score"] = score;
    fields["hiScore"] = hiScore;
    fields["gameOver"] = gameOver;
    fields["changeScorePanelColor"] = changeScorePanelColor;
}

// ---- GUIManager ----------------------------------------------------------------------------

void GUIManager::start() {
    showKind();
    untilRefresh_ = 0.2f;
}

void GUIManager::showKind() {
    const std::string kind = GameManager::singleton.get() ? GameManager::singleton->currentBox : "Elephant";
    if (engine::TextView* t = instructionText.get()) t->text = instructionFor(kind);
    if (engine::ImageView* c = colorCode.get()) {
        engine::Color code = colorCodeFor(kind);
        c->color = engine::Color(code.r, code.g, code.b, 100.0f / 255.0f);
    }
    // A kind that matches no table row leaves the face as it was.
    if (engine::ImageView* f = forbiddenFace.get())
        for (int k = 0; k < kKinds; ++k)
            if (kind == kKindTable[static_cast<size_t>(k)].tag) f->sprite = art::animalSprite(k);
}

void GUIManager::update() {
    untilRefresh_ -= time().deltaTime;
    if (untilRefresh_ <= 0) {
        // Adding keeps the average rate: a frame that overshoots to -0.03 makes the next wait
        // 0.17.
        untilRefresh_ += 0.2f;
        showKind();
    }
    GameManager* gm = GameManager::singleton.get();
    const int current = gm ? gm->currentScore : 0;
    if (engine::TextView* t = gameScore.get()) t->text = std::to_string(current);
    PlayerController* player = PlayerController::Instance();
    if (player && player->changeScorePanelColor)
        if (engine::ImageView* p = scorePanel.get()) p->color = newBestColor;
    const bool over = (gm && gm->isGameOver) || (BoxDetector::Instance() && BoxDetector::Instance()->isGameOver);
    if (!over || overShown_) return;
    // Latches the end, so the sound and panel come once although update keeps running.
    overShown_ = true;
    // When the detector ended the round, this passes the news to PlayerController and
    // BackgroundMusic, which read only the manager.
    if (gm) gm->isGameOver = true;
    kit::arcade::playEffect(arcadeSound(ArcadeSound::GameOver));
    if (kit::arcade::GameOverPanel* panel = gameOverPanel.get()) {
        panel->show(current, gm ? gm->hiScore : current, player && player->changeScorePanelColor);
        // "GameOverSlideIn": the card rises into place.
        if (engine::GameObject* card = panel->gameObject()->find("GameOverPanel/Card")) {
            card->transform().setLocalScale({0.6f, 0.6f, 1});
            engine::tween::scaleTo(card, {1, 1, 1}, 0.35f).setEase(engine::Ease::OutBack);
        }
    }
}

void GUIManager::RetryBtn() {
    // Cleared before loading: a manager still holding the flag would make PlayerController::update
    // end the new round at once.
    if (GameManager* gm = GameManager::singleton.get()) gm->isGameOver = false;
    if (const engine::Scene* s = world().activeScene()) world().loadScene(s->name());
}

void GUIManager::HomeBtn() { world().loadScene(0); }

// ---- BackgroundMusic -----------------------------------------------------------------------

void BackgroundMusic::awake() {
    // The first live instance stays; a later one removes its whole game object and leaves
    // `instance` alone. onDestroy compares with `this` for the same reason, so a duplicate's end
    // does not clear the survivor.
    if (instance && instance.get() != this && !instance->isDestroyed()) {
        world().destroy(gameObject());
        return;
    }
    instance = ref<BackgroundMusic>();
}

int BackgroundMusic::pickClip() {
    const int n = static_cast<int>(clips.size());
    // No clips gives -1, which update takes as nothing to play; one clip gives 0. With two, the
    // draw from 1 up to but not including 2 is 1.
    if (n <= 1) return n - 1;
    return random().intExclusive(1, n);
}

// A zero timer makes the first update choose a clip.
void BackgroundMusic::start() { untilChange_ = 0; }

void BackgroundMusic::update() {
    engine::AudioSource* s = source.get();
    if (!s) return;
    untilChange_ -= time().deltaTime;
    if (untilChange_ <= 0 || playing < 0) {
        playing = pickClip();
        if (playing < 0) return;
        s->stop();
        s->clip = clips[static_cast<size_t>(playing)];
        // An 8-second clip stays for 32 seconds. The entries of `clips` must not be null, as the
        // length is read here.
        untilChange_ = 4.0f * static_cast<float>(s->clip->length());
    }
    const bool over = GameManager::singleton.get() && GameManager::singleton->isGameOver;
    kit::arcade::keepMusic(*s, !over);
}

void BackgroundMusic::onDestroy() {
    if (instance.get() == this) instance.reset();
}

void BackgroundMusic::dumpFields(nlohmann::json& fields) const { fields["playing"] = playing; }

}  // namespace Game_1

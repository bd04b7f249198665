/*
 * Runs a game from its first stage to game over. startGame resets the shared GameManager values,
 * setupGame builds one stage, and GenerateKnife puts a single knife at the spawn point. A tap in
 * update throws that knife and starts the routine that brings the next one. NextLevel clears the
 * circle and leads back to setupGame, after a short pause or a boss banner, while GameOver shows
 * the result view.
 */
#include "games/knife-throw/GamePlayManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_system.h"
#include "games/knife-throw/GameManager.h"
#include "games/knife-throw/Knife.h"
#include "games/knife-throw/KnifeCounter.h"
#include "games/knife-throw/KnifeShop.h"
#include "games/knife-throw/SettingUI.h"
#include "games/knife-throw/share.h"
#include "games/knife-throw/SoundManager.h"
#include "games/knife-throw/Toast.h"

namespace Knife {

engine::Ref<GamePlayManager> GamePlayManager::instance;

namespace {
// Every fifth stage is a boss: 5 and 10 are, 6 is not.
bool isBossStage(int stage) { return stage % 5 == 0; }

void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}

void setText(const engine::Ref<engine::TextView>& label, const std::string& text) {
    if (engine::TextView* t = label.get()) t->text = text;
}

// The world box of the sprites on an object, at its current scale.
engine::Vec3 spriteSize(engine::GameObject* object) {
    auto* sprite = object->getComponentInChildren<engine::SpriteRenderer>(true);
    return sprite ? sprite->bounds().size() : engine::Vec3{};
}
}  // namespace

void GamePlayManager::awake() {
    time().targetFrameRate = 60;
    // The slot is taken only when it is empty, so a second manager does not replace the first.
    if (!instance) instance = ref<GamePlayManager>();
}

void GamePlayManager::start() { startGame(); }

// The score, stage and game-over flag are statics that outlive a scene reload, so they are reset
// here. The flag must be down before setupGame, because GenerateKnife places no knife while it is
// up. In debug mode cLevel replaces stage 1.
void GamePlayManager::startGame() {
    GameManager::setScore(0);
    GameManager::setStage(1);
    GameManager::isGameOver = false;
    if (isDebug) GameManager::setStage(cLevel);
    setupGame();
}

// The order matters: the counter takes its number of icons from the circle just spawned, and the
// spawn count must be back at 0 before GenerateKnife compares it with that circle's totalKnife.
// Without a circle the row of icons is empty.
void GamePlayManager::setupGame() {
    spawnCircle();
    if (KnifeCounter* counter = KnifeCounter::intance.get())
        counter->setUpCounter(currentCircle ? currentCircle->totalKnife : 0);
    setTotalSpawnKnife(0);
    startRoutine(GenerateKnife());
}

void GamePlayManager::spawnCircle() {
    int stage = GameManager::Stage();
    PrefabPtr circleTemplate;
    if (!isBossStage(stage)) {
        int count = static_cast<int>(circleTemplates.size());
        if (count == 0) return;
        // Up to stage 50 the list is used in order, so stage 7 takes index 6. Later stages draw
        // from index 11 to count - 2, as the upper bound is exclusive: with 20 circles that is 11
        // to 18. The clamp keeps a short list in range, so stage 32 with 20 circles takes index
        // 19.
        int index = stage <= 50 ? stage - 1 : random().intExclusive(11, count - 1);
        circleTemplate = circleTemplates[std::clamp(index, 0, count - 1)];
    } else {
        if (BossTemplates.empty()) return;
        const Bosses& boss = BossTemplates[random().intExclusive(0, static_cast<int>(BossTemplates.size()))];
        circleTemplate = boss.BossTemplate;
        currentBossName = "Boss : " + boss.Bossname;
    }
    engine::GameObject* parent = circleSpawnPoint.get();
    if (!circleTemplate || !parent) return;
    engine::GameObject* circle =
        world().instantiate(*circleTemplate, parent->transform().position(), engine::Quat::identity(), parent);
    // The stage write refreshed the labels before this boss was drawn, so they are refreshed again
    // to show its name.
    if (isBossStage(stage)) UpdateLable();

    // The sprite is measured at scale 1, so the target scale is the wanted width divided by that
    // width. With a view 6 units wide, a share of 0.5 and a sprite 2 units wide, s is 6 * 0.5 / 2
    // = 1.5. The 0.2 set afterwards is just where the growth starts; measuring after it would give
    // a scale five times too big.
    circle->transform().setLocalScale({1, 1, 1});
    float w = spriteSize(circle).x;
    circle->transform().setLocalScale({0.2f, 0.2f, 0.2f});
    float s = w > 0 ? GameManager::ScreenWidth() * circleWidthByScreen / w : 1.0f;
    currentCircle = circle->getComponent<Circle>() ? circle->getComponent<Circle>()->ref<Circle>() : nullptr;
    if (Circle* c = currentCircle.get()) c->grown = false;
    // The tween ends 0.3 s later, when the circle may be gone, so the callback holds a reference
    // it can test and not a raw pointer.
    engine::Ref<Circle> grower = currentCircle;
    engine::tween::scaleTo(circle, {s, s, s}, 0.3f).setEase(engine::Ease::OutBounce).onComplete([grower] {
        if (Circle* c = grower.get()) c->finishGrowing();
    });
}

// Waits until the spawn point has no child, which means the previous knife has left it, then
// places the next one. The objects are looked up and the limits tested after the wait, because the
// stage may have been cleared or the game lost meanwhile. It ends without a knife once totalKnife
// have been spawned.
engine::Routine GamePlayManager::GenerateKnife() {
    engine::Ref<engine::GameObject> spawnPoint = KnifeSpawnPoint;
    // Named, not a temporary: GCC 12 mishandles temporaries with destructors in co_await.
    engine::WaitUntil spawnPointEmpty{[spawnPoint] {
        engine::GameObject* p = spawnPoint.get();
        return !p || p->childCount() == 0;
    }};
    co_await spawnPointEmpty;
    engine::GameObject* parent = spawnPoint.get();
    Circle* circle = currentCircle.get();
    if (!parent || !circle || totalSpawnKnife() >= circle->totalKnife || GameManager::isGameOver) co_return;

    setTotalSpawnKnife(totalSpawnKnife() + 1);
    PrefabPtr knifePrefab = GameManager::selectedKnifeTemplate ? GameManager::selectedKnifeTemplate : knifeTemplate;
    if (!knifePrefab) co_return;
    engine::Vec3 at = parent->transform().position();
    // The knife starts 2 units below the spawn point and slides up to local y 0 in 0.1 s. As a
    // child of the spawn point it also holds back the next GenerateKnife until it moves to another
    // parent or is destroyed.
    engine::GameObject* knife =
        world().instantiate(*knifePrefab, {at.x, at.y - 2, at.z}, engine::Quat::identity(), parent);
    knife->transform().setLocalScale({1, 1, 1});
    float h = spriteSize(knife).y;
    float t = h > 0 ? GameManager::ScreenHeight() * knifeHeightByScreen / h : 1.0f;
    knife->transform().setLocalScale({t, t, t});
    engine::Vec3 local = knife->transform().localPosition();
    engine::tween::moveLocalTo(knife, {local.x, 0, local.z}, 0.1f);
    knife->name = "Knife" + std::to_string(totalSpawnKnife());
    Knife* k = knife->getComponent<Knife>();
    currentKnife = k ? k->ref<Knife>() : nullptr;
}

// A thrown knife stays in currentKnife until its successor is placed, so isFire is what makes taps
// in between do nothing.
void GamePlayManager::update() {
    Knife* knife = currentKnife.get();
    if (!knife || knife->isFire) return;
    engine::Input& input = world().system<engine::Input>();
    if (!input.pointerDown()) return;
    // Beside the portrait column of a wide window there is nothing to throw with.
    if (!world().playArea().contains(input.pointerPosition())) return;
    // A press on a button or panel is meant for it, not for the knife.
    if (auto* ui = world().findSystem<engine::UISystem>(); ui && ui->pointerOverUI()) return;
    // The waiting knife is already included in the spawn count, so throwing the third knife greys
    // three icons.
    if (KnifeCounter* counter = KnifeCounter::intance.get()) counter->setHitedKnife(totalSpawnKnife());
    knife->ThrowKnife();
    startRoutine(GenerateKnife());
}

// The stage is read before it is raised, so the branches look at the stage just finished. After
// stage 1 the next one is set up in 0.3 s, after stage 4 the boss banner comes first, and after
// stage 5 the closing banner. A boss is never followed by another boss, so that branch needs no
// further test.
void GamePlayManager::NextLevel() {
    if (Circle* circle = currentCircle.get()) circle->destroyMeAndAllKnives();
    int stage = GameManager::Stage();
    GameManager::setStage(stage + 1);
    if (!isBossStage(stage)) {
        if (!isBossStage(stage + 1))
            after(0.3f, [this] { setupGame(); });
        else
            startRoutine(OnBossFightStart());
    } else {
        startRoutine(OnBossFightEnd());
    }
}

void GamePlayManager::playOneOf(const std::vector<engine::ClipPtr>& clips) {
    if (clips.empty()) return;
    // The last clip of a list is never drawn, as the game always did.
    playSingle(clips[random().intExclusive(0, static_cast<int>(clips.size()) - 1)]);
}

// Setup waits for the banner to go, so no circle or knife of the boss stage exists during these 2
// s.
engine::Routine GamePlayManager::OnBossFightStart() {
    setShown(bossFightStart, true);
    playOneOf(bossFightStartSounds);
    co_await engine::Wait{2.0f};
    setShown(bossFightStart, false);
    setupGame();
}

engine::Routine GamePlayManager::OnBossFightEnd() {
    setShown(bossFightEnd, true);
    playOneOf(bossFightEndSounds);
    co_await engine::Wait{2.0f};
    setShown(bossFightEnd, false);
    setupGame();
}

// A boss stage leaves just the last icon visible and puts the boss's name in the stage label. The
// normal branch therefore has to switch all icons back on and restore the label's colour as well
// as its text.
void GamePlayManager::UpdateLable() {
    int stage = GameManager::Stage();
    setText(lblScore, std::to_string(GameManager::score()));
    int icons = static_cast<int>(stageIcons.size());
    if (isBossStage(stage)) {
        for (int i = 0; i < icons; ++i)
            if (engine::ImageView* icon = stageIcons[i].get()) icon->gameObject()->setActive(i == icons - 1);
        if (icons > 0)
            if (engine::ImageView* last = stageIcons[icons - 1].get()) last->color = stageIconActiveColor;
        if (engine::TextView* label = lblStage.get()) {
            label->color = stageIconActiveColor;
            label->text = currentBossName;
        }
        return;
    }
    setText(lblStage, "STAGE " + std::to_string(stage));
    for (int i = 0; i < icons; ++i) {
        engine::ImageView* icon = stageIcons[i].get();
        if (!icon) continue;
        icon->gameObject()->setActive(true);
        // With five icons, stage 7 gives 7 % 5 = 2 and lights the first two. The remainder is
        // taken inside the loop, so an empty list does not divide by zero.
        icon->color = i < stage % icons ? stageIconActiveColor : stageIconNormalColor;
    }
    if (engine::TextView* label = lblStage.get()) label->color = stageIconNormalColor;
}

void GamePlayManager::GameOver() {
    GameManager::isGameOver = true;
    showGameOverPopup();
}

void GamePlayManager::showGameOverPopup() {
    setShown(gameOverView, true);
    setText(gameOverSocreLbl, std::to_string(GameManager::score()));
    setText(gameOverStageLbl, "Stage " + std::to_string(GameManager::Stage()));
    // Equalling the stored high score counts as a new best too.
    bool best = GameManager::score() >= GameManager::HighScore();
    if (best) GameManager::setHighScore(GameManager::score());
    setShown(newBestScore, best);
}

// Loading the active scene again by name is how both restart and home begin afresh; start then
// leads to startGame.
void GamePlayManager::reloadScene() {
    if (engine::Scene* scene = world().activeScene()) world().loadScene(scene->name());
}

void GamePlayManager::RestartGame() {
    playButtonClick();
    reloadScene();
}

void GamePlayManager::BackToHome() {
    playButtonClick();
    reloadScene();
}

void GamePlayManager::OpenShop() {
    playButtonClick();
    if (KnifeShop* shop = KnifeShop::intance.get()) shop->showShop();
}

void GamePlayManager::SettingClick() {
    playButtonClick();
    if (SettingUI* settings = SettingUI::intance.get()) settings->showUI();
}

void GamePlayManager::ShareClick() {
    playButtonClick();
    startRoutine(takeScreenshotToShare());
}

// The click sound comes from ShareClick, so playing it here as well would double it.
void GamePlayManager::FBClick() { ShareClick(); }

engine::Routine GamePlayManager::takeScreenshotToShare() {
    // After this frame is drawn, so the picture shows what the player saw.
    int64_t frame = time().frameCount;
    engine::WaitUntil drawn{[this, frame] { return time().frameCount > frame; }};
    co_await drawn;
    // The path arrives through a callback, and this component may be gone by then, so it is tested
    // through a reference. An empty path leaves lastSharedFile as it was and shows no toast.
    engine::Ref<GamePlayManager> me = ref<GamePlayManager>();
    shareScreenshot("screenshot", [me](const std::string& path) {
        GamePlayManager* self = me.get();
        if (!self || path.empty()) return;
        self->lastSharedFile = path;
        if (Toast* toast = Toast::instance.get()) toast->ShowMessage("Screenshot saved", 1.5f);
    });
}

void GamePlayManager::dumpFields(nlohmann::json& fields) const {
    fields["score"] = GameManager::score();
    fields["Stage"] = GameManager::Stage();
    fields["isGameOver"] = GameManager::isGameOver;
    fields["currentBossName"] = currentBossName;
    fields["totalSpawnKnife"] = _totalSpawnKnife;
    fields["isDebug"] = isDebug;
    fields["cLevel"] = cLevel;
}

}  // namespace Knife

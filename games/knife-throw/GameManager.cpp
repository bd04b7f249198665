/*
 * Holds the game's shared state behind static methods. Score and stage live in memory and last as
 * long as the process, while the high score, apples, chosen knife, settings and gift time go
 * through the preferences at each call. Setting the score, stage or apples also refreshes the
 * matching display if its owner exists.
 */
#include "games/knife-throw/GameManager.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/services/preferences.h"
#include "games/knife-throw/GamePlayManager.h"
#include "games/knife-throw/GeneralFunction.h"

namespace Knife {

bool GameManager::isGameOver = false;
std::shared_ptr<const engine::Prefab> GameManager::selectedKnifeTemplate;
int GameManager::score_ = 0;
int GameManager::stage_ = 0;

namespace {
void refreshPlayLabels() {
    if (GamePlayManager* play = GamePlayManager::instance.get()) play->UpdateLable();
}
}  // namespace

int GameManager::score() { return score_; }

void GameManager::setScore(int value) {
    score_ = value;
    refreshPlayLabels();
}

int GameManager::Stage() { return stage_; }

void GameManager::setStage(int value) {
    stage_ = value;
    refreshPlayLabels();
}

int GameManager::HighScore() { return engine::preferences().getInt(Key_HighScore, 0); }
void GameManager::setHighScore(int value) { engine::preferences().setInt(Key_HighScore, value); }

int GameManager::Apple() { return engine::preferences().getInt(Key_Apple, 0); }

void GameManager::setApple(int value) {
    engine::preferences().setInt(Key_Apple, value);
    if (GeneralFunction* general = GeneralFunction::intance.get()) general->showApples(value);
}

int GameManager::SelectedKnifeIndex() { return engine::preferences().getInt(Key_SelectedKnifeIndex, 0); }
void GameManager::setSelectedKnifeIndex(int value) { engine::preferences().setInt(Key_SelectedKnifeIndex, value); }

// On until the player has saved a choice; a stored value other than 1 reads as off.
bool GameManager::Sound() { return engine::preferences().getInt(Key_Sound, 1) == 1; }
void GameManager::setSound(bool on) { engine::preferences().setInt(Key_Sound, on ? 1 : 0); }

bool GameManager::Vibration() { return engine::preferences().getInt(Key_Vibration, 1) == 1; }
void GameManager::setVibration(bool on) { engine::preferences().setInt(Key_Vibration, on ? 1 : 0); }

// The stored value is the moment the next gift is due, despite its key. A missing or unreadable
// value counts as now, which makes a gift available at once.
int64_t GameManager::NextGiftTime() {
    const engine::Preferences& prefs = engine::preferences();
    if (!prefs.hasKey(Key_LastBonusTime)) return FileTime::now();
    return FileTime::parse(prefs.getString(Key_LastBonusTime)).value_or(FileTime::now());
}

void GameManager::setNextGiftTime(int64_t fileTime) {
    engine::preferences().setString(Key_LastBonusTime, FileTime::toText(fileTime));
}

// With an interval of 60 minutes, a gift due in 40 returns 40, and one overdue by 5 returns -5.
// One due in 90 returns 0, so a clock set back cannot lock the gift away for longer than the
// interval.
TimeSpan GameManager::RemendingTimeSpanForGift(int intervalMinutes) {
    TimeSpan left{NextGiftTime() - FileTime::now()};
    if (left.ticks > TimeSpan::fromMinutes(intervalMinutes).ticks) return {0};
    return left;
}

bool GameManager::GiftAvalible(int intervalMinutes) {
    return RemendingTimeSpanForGift(intervalMinutes).totalSeconds() <= 0;
}

float GameManager::ScreenHeight() {
    engine::Camera* camera = engine::Camera::main();
    // The orthographic size is half the visible height, so 5 gives 10 world units. Without a main
    // camera the result is 0.
    return camera ? 2 * camera->orthographicSize : 0.0f;
}

float GameManager::ScreenWidth() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? ScreenHeight() * camera->aspect() : 0.0f;
}

}  // namespace Knife

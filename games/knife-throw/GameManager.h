#pragma once
// The knife game's shared state: a few statics for the game in progress and the stored
// values, which go straight to the preference store on every write and are read from it
// on every read.
#include <memory>

#include "engine/core/scene.h"
#include "games/knife-throw/file_time.h"

namespace Knife {

class GameManager {
public:
    static constexpr const char* Key_HighScore = "Player's HighScore";
    static constexpr const char* Key_Apple = "Player's Apple";
    static constexpr const char* Key_SelectedKnifeIndex = "SelectedKnifeIndex";
    static constexpr const char* Key_Sound = "GameSound";
    static constexpr const char* Key_Vibration = "GameVibration";
    static constexpr const char* Key_LastBonusTime = "LastBonusTime";
    static constexpr const char* Key_KnifeUnlock = "KnifeUnlock_";

    // From a thrown knife hitting a stuck one until a new game starts.
    static bool isGameOver;
    // The shop's choice; empty until the shop sets it.
    static std::shared_ptr<const engine::Prefab> selectedKnifeTemplate;

    // Knives stuck this game and the stage, from 1; writing either refreshes the labels.
    static int score();
    static void setScore(int value);
    static int Stage();
    static void setStage(int value);

    static int HighScore();
    static void setHighScore(int value);
    // Writing it also shows the new balance on the apple label.
    static int Apple();
    static void setApple(int value);
    static int SelectedKnifeIndex();
    static void setSelectedKnifeIndex(int value);
    static bool Sound();
    static void setSound(bool on);
    static bool Vibration();
    static void setVibration(bool on);

    // A file time; a missing or unreadable stored text reads as now (the gift is ready).
    static int64_t NextGiftTime();
    static void setNextGiftTime(int64_t fileTime);
    // The wait until the gift. A stored time more than one interval ahead (a clock that
    // was wrong once) cannot be a real wait and reads as ready.
    static TimeSpan RemendingTimeSpanForGift(int intervalMinutes = kGiftIntervalMinutes);
    static bool GiftAvalible(int intervalMinutes = kGiftIntervalMinutes);
    static constexpr int kGiftIntervalMinutes = 480;

    // The main camera's view in world units; 0 without a main camera.
    static float ScreenHeight();
    static float ScreenWidth();

private:
    static int score_;
    static int stage_;
};

}  // namespace Knife

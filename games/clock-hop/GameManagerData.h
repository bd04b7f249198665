#pragma once
// The settings and progress the clock game keeps for the life of the process: unlocked
// and current level, stars, the survival best, colours, time limits, the sound switch.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/math/color.h"

namespace Game_9 {

// The survival best, as earlier versions stored it.
inline constexpr const char* Key_HighScore = "HighScore";
// The level mode's best score, kept apart from the survival best.
inline constexpr const char* Key_LevelHighScore = "LevelHighScore";
// Levels per chapter (one page of the level menu).
inline constexpr int kChapterSize = 20;

struct GameManagerData {
    int levelUnlock = 1;
    int currenLevel = 1;
    int highScore = 0;
    int star = 0;
    engine::Color Clock = engine::Color::hex(0xFFF8EC);
    engine::Color ActiveClock = engine::Color::hex(0xF5B940);
    float Alpha = 0.45f;
    engine::Color colorUiLock = engine::Color::hex(0x7C84A8);
    engine::Color colorUiUnlock = engine::Color::hex(0x3FA8A2);
    engine::Color colorUiActive = engine::Color::hex(0xF5B940);
    std::vector<engine::Color> BackGround;
    std::vector<int> timeLevel;
    bool sound = true;
    engine::ClipPtr pointClip, clockClip, winClip, gameoverClup;
    // What the menu asked the play scene for: survival, or the level `currenLevel`.
    bool playSurvival = false;

    engine::Color background(int level) const;
    // The time limit of a level in seconds (0 for a level that does not exist).
    int timeLimit(int level) const;
    int levelCount() const { return static_cast<int>(timeLevel.size()); }
};

// The process's one record, made on first use (time limits from the level file).
GameManagerData& gameData();
// Takes the stored survival best, when there is one.
void loadHighScore();
// Back to a first start's progress (levels, stars, best) for tests; the colours, limits
// and clips stay.
void resetProgress();

}  // namespace Game_9

/*
 * Builds and serves the one record that the game's scenes share. The first gameData() call fills
 * in colours, time limits and sounds; later calls return the same object, so progress written to
 * it lasts until it is overwritten, resetProgress runs or the process ends.
 */
#include "games/clock-hop/GameManagerData.h"

#include "engine/audio/synth.h"
#include "engine/services/preferences.h"
#include "games/clock-hop/LevelData.h"
#include "games/clock-hop/LevelMaker.h"

namespace Game_9 {

engine::Color GameManagerData::background(int level) const {
    if (BackGround.empty()) return engine::Color::black();
    const int n = static_cast<int>(BackGround.size());
    // Wraps both ways: with six colours level 7 takes the first again, and level 0 gives index -1,
    // then 5, the last.
    return BackGround[static_cast<size_t>(((level - 1) % n + n) % n)];
}

int GameManagerData::timeLimit(int level) const {
    if (level < 1 || level > levelCount()) return 0;
    return timeLevel[static_cast<size_t>(level - 1)];
}

GameManagerData& gameData() {
    static GameManagerData data = [] {
        GameManagerData d;
        d.BackGround = {engine::Color::hex(0x34406A), engine::Color::hex(0x2F5D62), engine::Color::hex(0x5B4B8A),
                        engine::Color::hex(0x7A3E5C), engine::Color::hex(0x2E5E8C), engine::Color::hex(0x4A5A3A)};
        for (int level = 1;; ++level) {
            const std::vector<DataObject>* clocks = levelClocks(level);
            // Stops at the first level without clocks, so levelCount() matches the levels that
            // could be read.
            if (!clocks) break;
            d.timeLevel.push_back(timeLimitFor(level, static_cast<int>(clocks->size())));
        }
        using engine::synth::ArcadeSound;
        d.pointClip = engine::synth::arcadeSound(ArcadeSound::Jump);
        d.clockClip = engine::synth::arcadeSound(ArcadeSound::Blip, 4);
        d.winClip = engine::synth::arcadeSound(ArcadeSound::Medal);
        d.gameoverClup = engine::synth::arcadeSound(ArcadeSound::GameOver);
        return d;
    }();
    return data;
}

void loadHighScore() {
    // Without a stored value the best in memory is kept.
    if (engine::preferences().hasKey(Key_HighScore)) gameData().highScore = engine::preferences().getInt(Key_HighScore, 0);
}

// Changes memory only; a stored best stays, and loadHighScore would bring it back.
void resetProgress() {
    GameManagerData& d = gameData();
    d.levelUnlock = 1;
    d.currenLevel = 1;
    d.highScore = 0;
    d.star = 0;
    d.sound = true;
    d.playSurvival = false;
}

}  // namespace Game_9

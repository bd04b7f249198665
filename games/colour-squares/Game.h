#pragma once
// The play controller: a grid of squares in one colour, one of them a shade off. A tap on
// the odd one scores and starts a harder round; any other tap, or a round longer than the
// limit in time-rush mode, ends the game.
#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "kit/arcade.h"

namespace engine {
class GameObject;
class ImageView;
}  // namespace engine

namespace Game_8 {

enum class GameMode : int32_t { NORMAL = 0, TIME_RUSH = 1 };

// Stored keys, exactly as saved files and earlier versions name them.
inline constexpr const char* Key_GameMode = "GameMode";
inline constexpr const char* Key_Highscore = "Highscore";

// The stored best (missing reads as 0) and the stored mode (anything but 1 reads as NORMAL).
int storedHighscore();
GameMode storedGameMode();

class Game : public engine::Component {
public:
    // The smallest difference a round may show, in 1/255 units: one step of an 8-bit
    // screen, so the odd square never rounds to its neighbours' colour.
    static constexpr float kMinDifference = 1.0f;

    std::vector<engine::Color> colorPalette;
    engine::Color curColor;
    engine::Color curOddColor;
    std::vector<engine::Ref<engine::GameObject>> colorSquares;
    int oddColorSquare = 0;
    float difficultyModifier = 40;
    int round = 0;
    int score = 0;
    GameMode gameMode = GameMode::NORMAL;
    float timer = 0;
    float eliminationTime = 5;

    // Set once the game has ended: the board no longer answers.
    bool over = false;
    engine::Ref<kit::arcade::GameOverPanel> gameOverPanel;
    // A ring shown around the odd square when the game ends, so the player sees it.
    engine::Ref<engine::GameObject> reveal;
    engine::ClipPtr hitClip, failClip;

    // The odd square's colour for a base colour and a difference in 1/255 units: darker
    // when every channel can go down that far, else lighter when every channel can go up,
    // else each channel moved whichever way stays in range. Never closer than
    // kMinDifference on any channel.
    static engine::Color OddColor(engine::Color base, float units);

    void awake() override;
    void update() override;

    void CheckSquare(engine::GameObject* square);
    void NewRound();
    void FailGame();
    void LoadMenu();
    // The game-over panel's retry: a fresh game in the same mode.
    void Retry();

    void dumpFields(nlohmann::json& fields) const override;

private:
    void paint();
};

}  // namespace Game_8

#pragma once
// The play scene's taps, screen and music.
#include <vector>

#include "base/design_pattern/scene_singleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"

namespace engine {
class AudioSource;
class ImageView;
class TextView;
}  // namespace engine
namespace kit::arcade {
class GameOverPanel;
}

namespace Game_1 {

// Taps on the falling blocks: an allowed animal scores, the forbidden one ends the game.
class PlayerController : public VelkKit::Base::DesignPattern::SceneSingleton<PlayerController> {
public:
    int score = 0;
    int hiScore = 0;
    bool gameOver = false;
    bool isMultiTouch = true;
    bool changeScorePanelColor = false;
    uint32_t blockLayers = ~0u;
    engine::ClipPtr missClip;

    void start() override;
    void update() override;
    void onDestroy() override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    void endGame();
};

class GUIManager : public engine::Component {
public:
    engine::Ref<engine::TextView> instructionText, gameScore;
    engine::Ref<engine::ImageView> colorCode, scorePanel;
    // The forbidden animal's own face beside its name.
    engine::Ref<engine::ImageView> forbiddenFace;
    engine::Ref<kit::arcade::GameOverPanel> gameOverPanel;
    engine::Color newBestColor = engine::Color::hex(0xE0526A);

    void start() override;
    void update() override;
    void RetryBtn();
    void HomeBtn();

private:
    void showKind();
    float untilRefresh_ = 0;
    bool overShown_ = false;
};

// The game's music: one clip of `clips` at a time for four times its length, stopped
// while the game is over or the game's sound is off.
class BackgroundMusic : public engine::Component {
public:
    static inline engine::Ref<BackgroundMusic> instance;
    std::vector<engine::ClipPtr> clips;
    engine::Ref<engine::AudioSource> source;
    int playing = -1;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void dumpFields(nlohmann::json& fields) const override;
    // The clip to play next: from index 1 on when there are several (index 0 is the
    // menu's), the only one when there is one.
    int pickClip();

private:
    float untilChange_ = 0;
};

}  // namespace Game_1

#pragma once
// Hop & Shop's screens: the main menu, the score and the run's coins while playing, pause,
// the game-over card, and the skin shop (the kit's shop page over the game's record).
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class AudioSource;
class GameObject;
class ImageView;
class TextView;
}  // namespace engine
namespace kit::arcade {
class CoinCounter;
class GameOverPanel;
class ShopPage;
}  // namespace kit::arcade

namespace Game_4 {

class UIManager : public engine::Component {
public:
    static UIManager* instance;
    engine::ClipPtr btnClick;
    engine::Ref<engine::GameObject> mainMenuPanel, gameMenuPanel, pauseCanvas;
    engine::Ref<kit::arcade::GameOverPanel> gameOverPanel;
    engine::Ref<engine::TextView> inGameScore, inGameCoinText, menuBest;
    engine::Ref<engine::ImageView> soundBtnImg, menuSkin;
    engine::Ref<kit::arcade::CoinCounter> coins;
    engine::Ref<engine::AudioSource> music;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void PlayBtn();
    void SounBtn();
    void HomeBtn();
    void RestartBtn();
    void ClickSound();
    void GameOver();
    void showScore();
    void showSkin();

private:
    void showSound();
};

class ShopManager : public engine::Component {
public:
    static ShopManager* instance;
    engine::Ref<kit::arcade::ShopPage> shop;

    void awake() override;
    void onDestroy() override;
    void OpenShop();
    void CloseShop();
};

}  // namespace Game_4

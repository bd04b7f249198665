/*
 * Most public fields are scene references and tuning values, and the code tests the references
 * before use, so an unset one skips its own effect. The private count and the current circle and
 * knife are the state of the running stage, renewed by setupGame and the routine it starts.
 */
#pragma once
// The knife game's play controller: stages, the circle of each stage, the waiting knife,
// taps, bosses with their banners, the labels and the game-over view.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text_view.h"
#include "games/knife-throw/Circle.h"

namespace Knife {

// The forward declaration is enough here, since the header holds only a reference to the class.
class Knife;

struct Bosses {
    std::string Bossname;
    PrefabPtr BossTemplate;
};

class GamePlayManager : public engine::Component {
public:
    static engine::Ref<GamePlayManager> instance;

    // In play order for stages up to 50, where stage n uses index n - 1; boss stages draw from
    // BossTemplates instead.
    std::vector<PrefabPtr> circleTemplates;
    std::vector<Bosses> BossTemplates;
    engine::Ref<engine::GameObject> circleSpawnPoint;
    // The share of the view's width that a grown circle fills: 0.5 is half.
    float circleWidthByScreen = 0.5f;
    PrefabPtr knifeTemplate;
    engine::Ref<engine::GameObject> KnifeSpawnPoint;
    float knifeHeightByScreen = 0.1f;
    PrefabPtr AppleTemplate;
    engine::Ref<engine::TextView> lblScore;
    engine::Ref<engine::TextView> lblStage;
    // The last icon doubles as the boss mark.
    std::vector<engine::Ref<engine::ImageView>> stageIcons;
    engine::Color stageIconActiveColor = engine::Color::white();
    engine::Color stageIconNormalColor = engine::Color::white();
    engine::Ref<engine::GameObject> bossFightStart;
    engine::Ref<engine::GameObject> bossFightEnd;
    std::vector<engine::ClipPtr> bossFightStartSounds;
    std::vector<engine::ClipPtr> bossFightEndSounds;
    engine::Ref<engine::GameObject> gameOverView;
    engine::Ref<engine::TextView> gameOverSocreLbl;
    engine::Ref<engine::TextView> gameOverStageLbl;
    engine::Ref<engine::GameObject> newBestScore;
    engine::ClipPtr gameOverSfx;
    // The starting stage, read only when isDebug is set.
    int cLevel = 0;
    bool isDebug = false;
    std::string currentBossName;
    engine::Ref<Circle> currentCircle;
    // Still the thrown knife until the next one is placed.
    engine::Ref<Knife> currentKnife;

    // Knives placed this stage, the waiting one included.
    int totalSpawnKnife() const { return _totalSpawnKnife; }
    void setTotalSpawnKnife(int value) { _totalSpawnKnife = value; }

    void startGame();
    void setupGame();
    void spawnCircle();
    engine::Routine GenerateKnife();
    void NextLevel();
    engine::Routine OnBossFightStart();
    engine::Routine OnBossFightEnd();
    void UpdateLable();
    void GameOver();
    void showGameOverPopup();

    void RestartGame();
    void BackToHome();
    void OpenShop();
    void SettingClick();
    void ShareClick();
    void FBClick();

    // Where the last share put its screenshot (empty until one was saved).
    std::string lastSharedFile;

    void awake() override;
    void start() override;
    void update() override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    engine::Routine takeScreenshotToShare();
    void playOneOf(const std::vector<engine::ClipPtr>& clips);
    void reloadScene();
    int _totalSpawnKnife = 0;
};

}  // namespace Knife

#pragma once
// The climber's menu and score: "Best" and the best score before Play, the score while
// climbing, and the reload into the menu half a second after a run ends.
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class AudioSource;
class GameObject;
class ImageView;
class TextView;
}  // namespace engine

namespace Game_3 {

class GameMenu : public engine::Component {
public:
    static GameMenu* instance;
    // The score of the run that just ended, shown with its medal on the menu the reload
    // brings (-1: none yet in this launch).
    static int lastRun;

    engine::Ref<engine::GameObject> gamePanel;
    engine::Ref<engine::TextView> bestScore, scoreText, bestText, lastRunText;
    engine::Ref<engine::ImageView> soundIcon, medal;
    engine::Ref<engine::AudioSource> music;
    engine::ClipPtr buttonSound;
    // Times the game-over routine was started (once per run).
    int gameOverRoutines = 0;

    void awake() override;
    void onDestroy() override;
    void start() override;
    void update() override;

    void PlayBtn();
    void SoundBtn();
    void HomeBtn();
    // The medal for a score: 40 or more gold, 25 silver, 10 bronze, below 10 none.
    void MedalColor(int score);
    void dumpFields(nlohmann::json& fields) const override;

private:
    void showSound();
    void click();
};

}  // namespace Game_3

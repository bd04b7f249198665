#pragma once
// The menu scene's controller: three pages (the main menu, the mode choice, the options),
// the best score, and starting a game in a mode.
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class TextView;
}  // namespace engine

namespace Game_8 {

class Menu : public engine::Component {
public:
    engine::Ref<engine::GameObject> mainMenuPage, playPage, optionsPage;
    engine::Ref<engine::TextView> highscoreText;
    engine::ClipPtr pressClip;

    void start() override;
    // "Menu", "Play" or "Options"; any other name changes nothing.
    void SetPage(const std::string& page);
    void PlayGame(int gameMode);
    void ResetHighscore();

    void dumpFields(nlohmann::json& fields) const override;
};

}  // namespace Game_8

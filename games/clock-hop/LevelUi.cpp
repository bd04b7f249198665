/*
 * Shows one level button and answers its press, both by comparing the button's level with the
 * stored levelUnlock. onEnable paints the parts from that state, and ButtonLevel checks it again
 * before it records the choice and loads the play scene.
 */
#include "games/clock-hop/LevelUi.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text_view.h"
#include "games/clock-hop/GameManagerData.h"
#include "games/clock-hop/scene.h"
#include "kit/kit.h"

namespace Game_9 {

LevelUi::State LevelUi::state() const {
    // With levelUnlock at 5, level 4 is Unlocked, 5 is Active and 6 is Locked.
    const int unlock = gameData().levelUnlock;
    return level < unlock ? State::Unlocked : level == unlock ? State::Active : State::Locked;
}

// The state is read only here for the looks, so a change of levelUnlock shows the next time the
// button is enabled.
void LevelUi::onEnable() {
    const GameManagerData& data = gameData();
    const State s = state();
    const engine::Color background = data.background(1);
    if (engine::TextView* t = uiData.textLevel.get()) {
        t->text = std::to_string(level);
        t->color = s == State::Locked ? background.withAlpha(data.Alpha) : background;
    }
    if (engine::Button* b = uiData.button.get()) b->interactable = s != State::Locked;
    if (engine::ImageView* i = uiData.levelIma.get())
        i->color = s == State::Unlocked ? data.colorUiUnlock : s == State::Active ? data.colorUiActive : data.colorUiLock;
    if (engine::ImageView* i = uiData.StarBackGround.get()) {
        i->gameObject()->setActive(s == State::Unlocked);
        i->color = background;
    }
    if (engine::ImageView* i = uiData.starIma.get()) i->color = data.Clock;
}

void LevelUi::ButtonLevel() {
    if (state() == State::Locked) return;
    // Both values must be set before the scene loads, because UiControl reads them there to choose
    // the mode and the background.
    gameData().currenLevel = level;
    gameData().playSurvival = false;
    kit::arcade::playEffect(gameData().pointClip);
    world().loadScene(kPlaySceneName);
}

void LevelUi::dumpFields(nlohmann::json& fields) const {
    fields["level"] = level;
    fields["state"] = static_cast<int>(state());
}

}  // namespace Game_9

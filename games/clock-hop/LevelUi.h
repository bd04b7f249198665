#pragma once
// One level button of the level menu: unlocked (with a star), the active level, or locked.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/clock-hop/GameManagerData.h"

namespace engine {
class Button;
class GameObject;
class ImageView;
class TextView;
}  // namespace engine

namespace Game_9 {

struct LevelUiData {
    engine::Ref<engine::ImageView> levelIma, StarBackGround, starIma;
    engine::Ref<engine::TextView> textLevel;
    engine::Ref<engine::Button> button;
};

class LevelUi : public engine::Component {
public:
    enum class State { Unlocked, Active, Locked };
    int chapter = 1;
    int level = 1;
    LevelUiData uiData;

    // The level for a button's place in its chapter (both from 1).
    static int LevelFor(int chapter, int place) { return (chapter - 1) * kChapterSize + place; }

    void onEnable() override;
    void ButtonLevel();
    State state() const;

    void dumpFields(nlohmann::json& fields) const override;
};

}  // namespace Game_9

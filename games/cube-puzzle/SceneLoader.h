#pragma once
// An intro and cube-size screen: picks N and loads a scene. The game start sets N = 3
// again, so the size only matters to a scene that builds its cube without the game start.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace Game_25 {

class SceneLoader : public engine::Component {
public:
    engine::Ref<engine::GameObject> introScreen;
    engine::Ref<engine::GameObject> chooseSizeScreen;

    void intoChooseSize();
    void LoadCube2(int index);
    void LoadCube3(int index);
    void LoadCube4(int index);
    void QuitGame();

private:
    void loadWithSize(int size, int index);
};

}  // namespace Game_25

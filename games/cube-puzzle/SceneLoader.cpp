/*
 * Swaps the intro screen for the size screen, then records a cube size of 2, 3 or 4 and loads the
 * scene index it is handed.
 */
#include "games/cube-puzzle/SceneLoader.h"

#include "engine/core/world.h"
#include "games/cube-puzzle/player_settings.h"

namespace Game_25 {

void SceneLoader::intoChooseSize() {
    if (introScreen) introScreen->setActive(false);
    if (chooseSizeScreen) chooseSizeScreen->setActive(true);
}

void SceneLoader::loadWithSize(int size, int index) {
    // Written before the load, so the size is set when the scene reads it.
    PlayerSettings::cubeSize = size;
    world().loadScene(index);
}

void SceneLoader::LoadCube2(int index) { loadWithSize(2, index); }
void SceneLoader::LoadCube3(int index) { loadWithSize(3, index); }
void SceneLoader::LoadCube4(int index) { loadWithSize(4, index); }

void SceneLoader::QuitGame() {
    stopAllRoutines();
    world().requestQuit();
}

}  // namespace Game_25

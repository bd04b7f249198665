/*
 * Routes a scene request to the current fader or straight to the world, so a missing fader still
 * changes scene.
 */
#include "games/knife-throw/cutils.h"

#include "engine/core/world.h"
#include "games/knife-throw/ScreenFader.h"

namespace Knife {

void CUtils::LoadScene(engine::World& world, int sceneNumber, bool fade) {
    ScreenFader* fader = ScreenFader::instance.get();
    if (fade && fader)
        fader->GotoScene(sceneNumber);
    else
        world.loadScene(sceneNumber);
}

}  // namespace Knife

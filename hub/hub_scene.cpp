#include "hub/hub_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "hub/data/data_api_controller.h"
#include "hub/menu/hub_menu.h"
#include "hub/services/ads_control.h"
#include "hub/services/rate_popup.h"
#include "hub/services/splash.h"

void buildHubScene(engine::World& world) {
    // Placed at every visit, as a scene object: the copies after the first destroy themselves.
    world.createObject("AdsControl")->addComponent<AdsControl>();
    ensurePlayerDataHost(world);

    // The tile menu (tabs, tiles and UIMain) is built here, below the dialog and the
    // splash; UIMain shows the rate dialog (its rateObj) on the first return from a game.
    engine::GameObject* rateDialog = addRateDialog(world);
    addHubMenu(world, rateDialog);

    addSplash(world);
}

engine::SceneInfo hubEntry() {
    engine::SceneInfo e;
    e.buildIndex = 0;
    e.name = "Home";
    e.displayName = "Home";
    e.build = buildHubScene;
    e.showOnHub = false;
    return e;
}

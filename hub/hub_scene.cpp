#include "hub/hub_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "hub/data/data_api_controller.h"
#include "hub/services/ads_control.h"
#include "hub/services/splash.h"

void buildHubScene(engine::World& world) {
    // Placed at every visit, as a scene object: the copies after the first destroy themselves.
    world.createObject("AdsControl")->addComponent<AdsControl>();
    ensurePlayerDataHost(world);

    // The tile menu (tabs, tiles and UIMain) is built here, under the splash.

    world.createObject("Splash")->addComponent<UISplash>();
}

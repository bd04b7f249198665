#include "hub/hub_scene.h"

#include "engine/art/palette.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "kit/data/data_api_controller.h"
#include "hub/menu/hub_menu.h"
#include "hub/services/ads_control.h"
#include "hub/services/rate_popup.h"
#include "hub/services/splash.h"

void buildHubScene(engine::World& world) {
    // Placed at every visit, as a scene object: the copies after the first destroy themselves.
    world.createObject("AdsControl")->addComponent<AdsControl>();
    ensurePlayerDataHost(world);
    // The menu is all UI; the camera only paints the backdrop's gradient, so the bars beside
    // the column in a wide window continue it.
    engine::GameObject* camera = world.createObject("Main Camera");
    camera->tag = "MainCamera";
    auto* backdrop = camera->addComponent<engine::Camera>();
    backdrop->clearFlags = engine::ClearFlags::Gradient;
    backdrop->backgroundColor = engine::palette::backgroundBottom;
    backdrop->backgroundTop = engine::palette::backgroundTop;
    backdrop->cullingMask = 0;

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

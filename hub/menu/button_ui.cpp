/*
 * Opens a tile's game, adding one to the ads count first when an AdsControl exists.
 */
#include "hub/menu/button_ui.h"

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/services/analytics.h"
#include "hub/menu/ui_main.h"
#include "hub/services/ads_control.h"

void ButtonUI::SwitchScene() {
    if (AdsControl* ads = AdsControl::Instance()) ads->count += 1;
    world().loadScene(nameChange);
    // The scene loads by nameChange but the event is named from numberScene, so both must describe
    // the same game.
    engine::analytics::customEvent(UIMain::ReturnName(numberScene));
}

void ButtonUI::dumpFields(nlohmann::json& fields) const {
    fields["nameChange"] = nameChange;
    fields["numberScene"] = numberScene;
}

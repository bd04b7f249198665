/*
 * Keeps the first copy as the singleton across scene loads, and in start reads the saved rating
 * flag and advances the launch counter.
 */
#include "hub/services/ads_control.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/services/preferences.h"

void AdsControl::awake() {
    time().targetFrameRate = kTargetFrameRate;
    // A later copy leaves before it can replace _instance, so the counts of this launch are kept.
    if (_instance && _instance.get() != this) {
        world().destroy(gameObject());
        return;
    }
    _instance = ref<AdsControl>();
    world().dontDestroyOnLoad(gameObject());
}

void AdsControl::start() {
    engine::Preferences& prefs = engine::preferences();
    // At the largest int the counter stays put instead of overflowing.
    SesionNumber = engine::mathf::addSaturated(prefs.getInt(Key_NowSesion, 1), 1);
    prefs.setInt(Key_NowSesion, SesionNumber);
    isRate = prefs.getInt(Key_IsRate, 0) != 0;
    isShow = false;
}

void AdsControl::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["isRate"] = isRate;
    fields["isShow"] = isShow;
    fields["count"] = count;
    fields["SesionNumber"] = SesionNumber;
}

#include "hub/services/splash.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

void UISplash::start() { timecout = m_defaultTime; }

void UISplash::update() {
    if (!isCout) return;
    if (timecout <= 0)
        gameObject()->setActive(false);
    else
        timecout -= time().deltaTime;
}

void UISplash::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["timecout"] = timecout;
    fields["isCout"] = isCout;
}

namespace {
engine::Routine loadMainMenuLater(SplachScrren* self) {
    co_await engine::Wait{SplachScrren::kWait};
    self->world().loadScene("MainMenu");
}
}  // namespace

void SplachScrren::start() { startRoutine(loadMainMenuLater(this)); }

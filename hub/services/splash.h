#pragma once
// The hub's splash overlay and the splash scene's loader.
#include <nlohmann/json_fwd.hpp>

#include "engine/core/component.h"

// On the overlay object: covers the hub for about four seconds at every visit, then
// deactivates the object. The hub below is live the whole time.
class UISplash : public engine::Component {
public:
    static constexpr float m_defaultTime = 4.0f;
    float timecout = m_defaultTime;  // seconds left
    bool isCout = true;

    void start() override;
    void update() override;
    void dumpFields(nlohmann::json& fields) const override;
};

namespace engine {
class World;
}

// The splash overlay over the hub: the app's logo and name on a soft background; it
// takes every touch while it shows.
UISplash* addSplash(engine::World& world);

// In a splash scene: loads the scene named "MainMenu" two seconds after it starts.
class SplachScrren : public engine::Component {
public:
    static constexpr float kWait = 2.0f;
    void start() override;
};

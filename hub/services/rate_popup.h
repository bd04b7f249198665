#pragma once
// The rate dialog the hub shows once per launch on the first return from a game, until
// the player has pressed its rate button. Rate opens the app's store page, whose
// address is the setting "storePageUrl" of settings.json (kDefaultStorePage without it).
#include "engine/core/component.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

class RatePopup : public engine::Component {
public:
    static constexpr const char* kStorePageSetting = "storePageUrl";
    static constexpr const char* kDefaultStorePage = "https://flathub.org/apps/search?q=Calmbox";

    void RateOnclick();
    void CloseOnclick();
};

// Builds the dialog, hidden, in the scene being built; the hub activates the object it returns.
engine::GameObject* addRateDialog(engine::World& world);

#pragma once
// The rate dialog the hub shows once per launch on the first return from a game, until
// the player has pressed its rate button. Rate opens the app's store page (kit/store_page.h).
#include "engine/core/component.h"
#include "kit/store_page.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

class RatePopup : public engine::Component {
public:
    static constexpr const char* kStorePageSetting = kit::kStorePageSetting;
    static constexpr const char* kDefaultStorePage = kit::kDefaultStorePage;

    void RateOnclick();
    void CloseOnclick();
};

// Builds the dialog, hidden, in the scene being built; the hub activates the object it returns.
engine::GameObject* addRateDialog(engine::World& world);

#pragma once
// A hub tile: the game's scene name and build number.
#include <string>

#include "engine/core/component.h"

class ButtonUI : public engine::Component {
public:
    std::string nameChange;  // the scene name: key of the favourites and recents maps
    int numberScene = 0;     // the build number to load

    // Opens this tile's scene by name and sends its analytics event (no recents update).
    void SwitchScene();
    void dumpFields(nlohmann::json& fields) const override;
};

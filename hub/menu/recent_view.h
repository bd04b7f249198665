#pragma once
// The Recent tab's panel: on its first frame it shows the recent games' tiles at the end
// of the panel in recents order and sizes the scrolling content.
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class RectTransform;
}
class ButtonUI;

class RecentView : public engine::Component {
public:
    engine::Ref<engine::RectTransform> transGame;
    engine::Ref<engine::RectTransform> allContent;
    std::vector<engine::Ref<ButtonUI>> btnUIs;

    void start() override;
    // The first tile showing `nameCheck`, or null.
    ButtonUI* ReturnBtnContent(const std::string& nameCheck) const;
};

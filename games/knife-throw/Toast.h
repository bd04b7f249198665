#pragma once
// A message banner: messages queue up and show one after another, each for its own
// time, then fade out over a second.
#include <deque>
#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"

namespace Knife {

class Toast : public engine::Component {
public:
    static engine::Ref<Toast> instance;

    engine::Ref<engine::RectTransform> backgroundTransform;
    engine::Ref<engine::RectTransform> messageTransform;
    bool isShowing = false;
    std::deque<std::pair<std::string, float>> queue;

    void ShowMessage(const std::string& message, float time);
    void Hide();
    void CompleteHiding();

    // The text on show (empty when nothing is).
    const std::string& shownMessage() const { return shown_; }

    void awake() override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    void showNext();
    engine::Routine reveal(float time);
    void setChildrenActive(bool active);
    // The banner's slide and fade, in place of an animator's "show" state.
    void animate(bool show);
    std::string shown_;
};

}  // namespace Knife

/*
 * Shows queued messages one at a time. ShowMessage() starts the chain only if nothing is showing;
 * from there showNext(), reveal(), Hide() and CompleteHiding() each lead to the next, and the last
 * calls showNext() again until the queue is empty. A message of 1.5 seconds thus holds the banner
 * for about 2.5, counting the second spent hiding.
 */
#include "games/knife-throw/Toast.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text_view.h"
#include "engine/ui/ui_tween.h"

namespace Knife {

engine::Ref<Toast> Toast::instance;

void Toast::awake() {
    instance = ref<Toast>();
    setChildrenActive(false);
}

void Toast::setChildrenActive(bool active) {
    for (const auto& child : gameObject()->children()) child->setActive(active);
}

void Toast::ShowMessage(const std::string& message, float time) {
    queue.emplace_back(message, time);
    if (!isShowing) showNext();
}

void Toast::showNext() {
    if (queue.empty()) return;
    // Copied out, not bound by reference, because pop_front() destroys the entry.
    auto [message, time] = queue.front();
    queue.pop_front();
    // Showing from now on, so that messages asked for in the same frame wait their turn.
    isShowing = true;
    shown_ = message;
    if (engine::RectTransform* m = messageTransform.get())
        if (auto* text = m->getComponent<engine::TextView>()) text->text = message;
    startRoutine(reveal(time));
}

engine::Routine Toast::reveal(float time) {
    co_await engine::NextFrame{};
    engine::RectTransform* background = backgroundTransform.get();
    engine::RectTransform* m = messageTransform.get();
    auto* text = m ? m->getComponent<engine::TextView>() : nullptr;
    // The width is measured a frame after the text was set, then 30 is added as padding.
    if (background && text) background->sizeDelta.x = text->preferredWidth() + 30;
    setChildrenActive(true);
    animate(true);
    after(time, [this] { Hide(); });
}

void Toast::Hide() {
    animate(false);
    // Longer than the 0.6 second fade out, so the children are switched off only once they are
    // invisible.
    after(1.0f, [this] { CompleteHiding(); });
}

void Toast::CompleteHiding() {
    setChildrenActive(false);
    // Cleared before showNext(), which sets it again if another message waits; otherwise the next
    // ShowMessage() could not start the chain.
    isShowing = false;
    shown_.clear();
    showNext();
}

void Toast::animate(bool show) {
    engine::RectTransform* background = backgroundTransform.get();
    if (!background) return;
    auto* group = background->getComponent<engine::CanvasGroup>();
    if (!group) return;
    engine::tween::cancel(background->gameObject());
    if (show) {
        // Both start values are set by hand, since the previous message left the group at alpha 0
        // and full scale.
        group->alpha = 0;
        background->gameObject()->transform().setLocalScale({0.85f, 0.85f, 1});
        engine::tween::fade(group, 1, 0.25f).setEase(engine::Ease::OutQuad);
        engine::tween::scaleTo(background->gameObject(), {1, 1, 1}, 0.3f).setEase(engine::Ease::OutBack);
    } else {
        engine::tween::fade(group, 0, 0.6f).setEase(engine::Ease::InQuad);
    }
}

void Toast::dumpFields(nlohmann::json& fields) const {
    fields["isShowing"] = isShowing;
    fields["message"] = shown_;
    fields["queued"] = static_cast<int>(queue.size());
}

}  // namespace Knife

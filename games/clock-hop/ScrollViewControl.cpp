/*
 * Slides a strip of pages sideways, where page i is at rest when the strip's x is -delta * i. page
 * is the goal and x_ the place now shown: update eases x_ toward the goal, a drag moves x_
 * directly, and the end of a drag can only change the goal.
 */
#include "games/clock-hop/ScrollViewControl.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "games/clock-hop/GameManagerData.h"

namespace Game_9 {

// Levels count from 1, so level kChapterSize is still on page 0 and kChapterSize + 1 is the first
// on page 1. Level 0 or less also gives page 0.
int ScrollViewControl::PageFor(int level) { return std::max(level - 1, 0) / kChapterSize; }

void ScrollViewControl::onEnable() {
    page = std::clamp(PageFor(gameData().currenLevel), 0, std::max(pages - 1, 0));
    placeContent(-delta * static_cast<float>(page));
}

// Only the pages in view stay active, so a page beside the column takes no touches.
void ScrollViewControl::placeContent(float x) {
    x_ = x;
    engine::GameObject* c = content.get();
    if (!c) return;
    if (engine::RectTransform* r = engine::rectOf(c)) r->anchoredPosition = {x, r->anchoredPosition.y};
    for (int i = 0; i < c->childCount(); ++i) {
        // With delta 1080, a strip at -540 shows pages 0 and 1, while at -1080 only page 1 is
        // active. The half unit of slack keeps neighbours off when x is a hair from rest.
        const bool inView = std::fabs(-delta * static_cast<float>(i) - x) < delta - 0.5f;
        if (c->child(i)->activeSelf() != inView) c->child(i)->setActive(inView);
    }
}

void ScrollViewControl::SetPage(int p) { page = std::clamp(p, 0, std::max(pages - 1, 0)); }

void ScrollViewControl::update() {
    if (dragging_) return;
    const float target = -delta * static_cast<float>(page);
    // Easing covers a share of the gap each time and would not quite arrive, so the last tenth is
    // a jump.
    if (std::fabs(target - x_) < 0.1f) {
        if (x_ != target) placeContent(target);
        return;
    }
    // The exponential makes the glide the same at different frame rates: a frame of 1/60 s covers
    // about 18% of the gap. Unscaled time keeps it moving when game time is slowed.
    const float k = 1.0f - std::exp(-12.0f * time().unscaledDeltaTime);
    placeContent(x_ + (target - x_) * k);
}

void ScrollViewControl::onBeginDrag(const engine::PointerEvent& e) {
    dragging_ = true;
    dragFrom_ = e.pressPosition.x;
}

void ScrollViewControl::onDrag(const engine::PointerEvent& e) {
    engine::RectTransform* r = engine::rectOf(gameObject());
    const engine::Canvas* canvas = r ? r->rootCanvas() : nullptr;
    const float scale = canvas ? canvas->scale() : 1.0f;
    // Dividing by the canvas scale turns pointer distance into the strip's own units, so the page
    // keeps up with the finger.
    placeContent(-delta * static_cast<float>(page) + (e.position.x - e.pressPosition.x) / scale);
}

void ScrollViewControl::onEndDrag(const engine::PointerEvent& e) {
    dragging_ = false;
    const float moved = e.position.x - dragFrom_;
    // A shorter move leaves page alone, and update then glides the strip back.
    if (moved < -60) Next();
    else if (moved > 60) Previous();
}

void ScrollViewControl::dumpFields(nlohmann::json& fields) const {
    fields["page"] = page;
    fields["x"] = x_;
}

}  // namespace Game_9

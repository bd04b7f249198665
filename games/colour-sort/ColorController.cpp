#include "games/colour-sort/ColorController.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "kit/kit.h"

namespace Game_40 {

void ColorController::start() { OnReset(); }

GradientDeal ColorController::drawGradient() {
    const int n = static_cast<int>(colorItems.size());
    for (int attempt = 0; attempt < kMaxDraws; ++attempt) {
        Channels c;
        for (float& v : c) v = std::min(random().value() * 256.0f, 255.99f);
        // A tie would leave the swatches without colours: one of the tied channels falls
        // (0 to 5 picks evenly among one, two or three of them).
        const int dominant = fallingChannel(c, random().intExclusive(0, 6));
        GradientDeal deal = gradientFor(c, dominant, n);
        if (smallestNeighbourStep(deal.swatches) >= kMinNeighbourStep) {
            lastDraw = c;
            return deal;
        }
    }
    lastDraw = {200, 50, 100};
    return gradientFor(lastDraw, 0, n);
}

void ColorController::OnReset() {
    if (auto* group = canvasGroup.get()) group->blocksRaycasts = true;
    if (auto* badge = solvedBadge.get()) badge->setActive(false);
    const GradientDeal deal = drawGradient();
    if (GradientBar* bar = ma_Gradient.get()) {
        bar->SetColor("_Color", deal.first);
        bar->SetColor("_Color2", deal.last);
    }
    for (size_t i = 0; i < colorItems.size(); ++i)
        if (ColorItem* item = colorItems[i].get())
            if (engine::ImageView* image = item->_imageColor.get()) image->color = deal.swatches[i];
    shuffle();
}

// A shuffle that happens to leave the row in order is shuffled again: a row must never be
// dealt solved. (One swatch is always in order; there is nothing to shuffle.)
void ColorController::shuffle() {
    const int children = gameObject()->childCount();
    for (int round = 0; round < 100; ++round) {
        for (auto& ref : colorItems)
            if (ColorItem* item = ref.get())
                if (item->gameObject()->parent() == gameObject())
                    item->gameObject()->setSiblingIndex(random().intExclusive(0, children));
        if (colorItems.size() < 2 || !inOrder()) return;
    }
    // Never reached in practice; the first two swap so the row is not solved.
    if (ColorItem* first = colorItems[0].get()) first->gameObject()->setSiblingIndex(1);
}

bool ColorController::inOrder() const {
    for (size_t i = 0; i < colorItems.size(); ++i) {
        const ColorItem* item = colorItems[i].get();
        if (!item || item->gameObject()->parent() != gameObject() ||
            item->gameObject()->siblingIndex() != static_cast<int>(i))
            return false;
    }
    return true;
}

void ColorController::CheckComplete() {
    if (!inOrder()) return;
    if (auto* source = audioSource.get()) kit::playOneShot(*source, audio);
    kit::vibrate(world());
    if (auto* group = canvasGroup.get()) group->blocksRaycasts = false;
    ++number;
    if (auto* text = numberText.get()) text->text = std::to_string(number);
    if (auto* badge = solvedBadge.get()) badge->setActive(true);
    startRoutine(ResetColor());
}

engine::Routine ColorController::ResetColor() {
    co_await engine::Wait{kSolvedPause};
    OnReset();
}

void ColorController::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["number"] = number;
    const auto* group = canvasGroup.get();
    fields["blocksRaycasts"] = group ? group->blocksRaycasts : false;
    fields["inOrder"] = inOrder();
    if (const GradientBar* bar = ma_Gradient.get()) {
        fields["_Color"] = {bar->_Color.r, bar->_Color.g, bar->_Color.b};
        fields["_Color2"] = {bar->_Color2.r, bar->_Color2.g, bar->_Color2.b};
    }
}

}  // namespace Game_40

/*
 * Runs a pairs game: OnReset shuffles the cards over the places, UserInput turns the tapped card,
 * and compare decides once the second card has finished turning. nowCardCheck holds the first card
 * of an open pair, and isChange locks out taps while cards turn. When no pair is left, compare
 * deals again, and the total in number carries on.
 */
#include "games/memory-cards/CardController.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/math/quat.h"
#include "engine/tween/tween.h"
#include "kit/kit.h"

namespace Game_38 {

void CardController::start() { OnReset(); }

void CardController::update() { UserInput(); }

void CardController::OnReset() {
    // Each card takes one place out of the list, so this check ensures that the random pick below
    // never draws from an empty one.
    if (points.size() < cards.size()) {
        engine::logError("CardController: " + std::to_string(cards.size()) + " cards but only " +
                         std::to_string(points.size()) + " places; the deck is not dealt.");
        return;
    }
    // A copy, because places are removed as they are used and points must stay complete for the
    // next deal.
    std::vector<engine::Ref<engine::GameObject>> free = points;
    for (auto& ref : cards) {
        Card* card = ref.get();
        if (!card) continue;
        const int pick = random().intExclusive(0, static_cast<int>(free.size()));
        if (engine::GameObject* place = free[static_cast<size_t>(pick)].get())
            card->transform().setPosition(place->transform().position());
        // A turn still running would go on rotating the card after OnReset has laid it face down.
        engine::tween::cancel(card->gameObject());
        card->OnReset();
        // Removing the place keeps two cards from sharing it: four cards on four places pick from
        // 4, 3, 2 and then 1. Places beyond the number of cards stay empty.
        free.erase(free.begin() + pick);
    }
    matchedSinceDeal_ = 0;
    ++deals;
}

void CardController::UserInput() {
    if (isChange) return;
    const unsigned began = 1u << static_cast<int>(engine::TouchPhase::Began);
    const std::vector<kit::TouchHit> hits = kit::sceneHits(world(), engine::Physics3D::kInfinity,
                                                           engine::Physics3D::kAllLayers, began);
    // One tap a frame: the first finger down.
    if (hits.empty()) return;
    engine::GameObject* hitObject = hits.front().hit.gameObject();
    Card* card = hitObject ? hitObject->getComponent<Card>() : nullptr;
    if (!card) return;

    isChange = true;
    if (card == nowCardCheck.get() || card->isOpen) {
        isChange = false;
        return;
    }
    kit::playEffect(flipClip);
    // Set before the turn starts, so the card already counts as open when it can next be tapped.
    card->isOpen = true;
    if (!nowCardCheck.get()) {
        nowCardCheck = card->ref<Card>();
        turn(*card, 180, [this] { isChange = false; });
        return;
    }
    engine::Ref<Card> second = card->ref<Card>();
    turn(*card, 180, [this, second] {
        if (Card* c = second.get()) compare(*c);
    });
}

void CardController::compare(Card& second) {
    Card* first = nowCardCheck.get();
    // Cleared before either outcome, so the next tap starts a new pair.
    nowCardCheck = {};
    if (!first) {
        isChange = false;
        return;
    }
    if (first->id == second.id) {
        isChange = false;
        ++number;
        ++matchedSinceDeal_;
        if (engine::TextView* text = numberText.get()) text->text = std::to_string(number);
        if (!matchClips.empty())
            kit::playEffect(matchClips[static_cast<size_t>(matchedSinceDeal_ - 1) % matchClips.size()]);
        kit::vibrate(world());
        // Deal again once nothing is left to match, whatever the deck's size.
        if (!pairLeft()) OnReset();
        return;
    }
    first->isOpen = false;
    second.isOpen = false;
    kit::playEffect(flipClip);
    // Both turns start together and last equally long, so one callback is enough to release the
    // lock.
    turn(*first, 0, [this] { isChange = false; });
    turn(second, 0, {});
}

// Compares each closed card's id with those seen before it: 2, 3, 2 gives true at the third. A
// lone leftover card gives false, so an odd deck is still dealt again.
bool CardController::pairLeft() const {
    std::vector<int> closed;
    for (const auto& ref : cards)
        if (const Card* c = ref.get(); c && !c->isOpen) {
            for (int other : closed)
                if (other == c->id) return true;
            closed.push_back(c->id);
        }
    return false;
}

// The angle is absolute, 180 for face up and 0 for face down, so the turn ends correctly from
// whatever rotation the card has. An empty done is simply not attached.
void CardController::turn(Card& card, float toDegrees, std::function<void()> done) {
    engine::Tween& t = engine::tween::rotateLocalTo(card.gameObject(), engine::Quat::euler(0, toDegrees, 0), kTurnSeconds);
    if (done) t.onComplete(std::move(done));
}

void CardController::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["number"] = number;
    fields["isChange"] = isChange;
    const Card* now = nowCardCheck.get();
    fields["nowCardCheck"] = now ? now->gameObject()->name : "";
    fields["deals"] = deals;
    fields["cards"] = static_cast<int>(cards.size());
    fields["points"] = static_cast<int>(points.size());
}

}  // namespace Game_38

// The memory table, played with taps in window pixels (top-left origin).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/services/preferences.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "games/memory-cards/Card.h"
#include "games/memory-cards/CardController.h"
#include "games/memory-cards/scene.h"
#include "kit/kit.h"
#include "tests/support/harness.h"

namespace {

using Game_38::Card;
using Game_38::CardController;

constexpr float kTurn = CardController::kTurnSeconds;

class MemoryCardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.booted());
        ASSERT_TRUE(h.load(Game_38::entry().buildIndex));
        controller = h.component<CardController>();
        ASSERT_NE(controller, nullptr);
    }

    std::vector<Card*> deck() {
        std::vector<Card*> out;
        for (auto& c : controller->cards) out.push_back(c.get());
        return out;
    }
    // The first face-down card with this picture other than `not_`.
    Card* closedWith(int id, const Card* not_ = nullptr) {
        for (Card* c : deck())
            if (c != not_ && !c->isOpen && c->id == id) return c;
        return nullptr;
    }
    Card* closedOtherThan(int id) {
        for (Card* c : deck())
            if (!c->isOpen && c->id != id) return c;
        return nullptr;
    }
    void tap(const Card* c) { ASSERT_TRUE(h.tapOn(c->gameObject())); }
    // Taps a face-down card and its partner and waits for both turns.
    void matchOnePair() {
        Card* a = nullptr;
        for (Card* c : deck())
            if (!c->isOpen && closedWith(c->id, c)) {
                a = c;
                break;
            }
        ASSERT_NE(a, nullptr);
        Card* b = closedWith(a->id, a);
        tap(a);
        h.wait(kTurn + 0.05f);
        tap(b);
        h.wait(kTurn + 0.05f);
    }
    // How far the card has turned about the vertical axis, 0 face down to 180 face up.
    float yDegrees(const Card* c) {
        const engine::Vec3 f = c->transform().localRotation() * engine::Vec3::forward();
        return std::acos(std::clamp(f.z, -1.0f, 1.0f)) * engine::kRad2Deg;
    }
    int voices() { return h.world().system<engine::AudioSystem>().mixer().voicesInUse(); }
    std::set<std::pair<int, int>> placesTaken() {
        std::set<std::pair<int, int>> out;
        for (Card* c : deck()) {
            engine::Vec3 p = c->transform().position();
            out.insert({static_cast<int>(std::lround(p.x * 100)), static_cast<int>(std::lround(p.y * 100))});
        }
        return out;
    }
    std::set<std::pair<int, int>> allPlaces() {
        std::set<std::pair<int, int>> out;
        for (auto& p : controller->points) {
            engine::Vec3 q = p->transform().position();
            out.insert({static_cast<int>(std::lround(q.x * 100)), static_cast<int>(std::lround(q.y * 100))});
        }
        return out;
    }

    harness::Harness h;
    CardController* controller = nullptr;
};

TEST_F(MemoryCardsTest, TheDeckIsDealtFaceDownOntoTwelveDifferentPlacesInSixPairs) {
    h.step();
    ASSERT_EQ(deck().size(), 12u);
    EXPECT_EQ(placesTaken(), allPlaces());
    std::map<int, int> perPicture;
    for (Card* c : deck()) {
        EXPECT_FALSE(c->isOpen);
        EXPECT_FLOAT_EQ(yDegrees(c), 0.0f);
        ++perPicture[c->id];
    }
    EXPECT_EQ(perPicture.size(), 6u);
    for (auto& [id, count] : perPicture) EXPECT_EQ(count, 2) << "picture " << id;
    EXPECT_EQ(controller->numberText->text, "0");
    EXPECT_EQ(controller->deals, 1);
}

TEST_F(MemoryCardsTest, AMatchedPairStaysFaceUpAndIsCountedWithAChime) {
    h.step();
    Card* a = deck()[0];
    Card* b = closedWith(a->id, a);
    const int buzzes = h.input().vibrationCount();
    tap(a);
    EXPECT_TRUE(a->isOpen);
    EXPECT_TRUE(controller->isChange);
    h.wait(kTurn + 0.05f);
    EXPECT_FALSE(controller->isChange);
    EXPECT_NEAR(yDegrees(a), 180.0f, 0.01f);
    const int before = voices();
    tap(b);
    h.wait(kTurn + 0.05f);
    EXPECT_TRUE(a->isOpen);
    EXPECT_TRUE(b->isOpen);
    EXPECT_NEAR(yDegrees(b), 180.0f, 0.01f);
    EXPECT_EQ(controller->number, 1);
    EXPECT_EQ(controller->numberText->text, "1");
    EXPECT_EQ(controller->nowCardCheck.get(), nullptr);
    EXPECT_GT(voices(), before);  // the chime rings on
    EXPECT_EQ(h.input().vibrationCount(), buzzes + 1);
}

// Up together for 0.25 s after the second tap, then both back down over 0.25 s; a third
// card tapped meanwhile is dropped, not queued.
TEST_F(MemoryCardsTest, TwoDifferentPicturesTurnBackAfterBothAreUpAndTapsMeanwhileAreDropped) {
    h.step();
    Card* a = deck()[0];
    Card* b = closedOtherThan(a->id);
    tap(a);
    h.wait(kTurn + 0.05f);
    tap(b);
    h.wait(kTurn - 0.05f);
    EXPECT_GT(yDegrees(b), 150.0f);
    EXPECT_NEAR(yDegrees(a), 180.0f, 0.01f);
    h.wait(0.1f);  // both up; turning back now
    EXPECT_FALSE(a->isOpen);
    EXPECT_FALSE(b->isOpen);
    EXPECT_TRUE(controller->isChange);
    Card* third = nullptr;
    for (Card* c : deck())
        if (c != a && c != b) third = c;
    tap(third);
    EXPECT_FALSE(third->isOpen);
    h.wait(kTurn);
    EXPECT_FALSE(controller->isChange);
    EXPECT_FLOAT_EQ(yDegrees(a), 0.0f);
    EXPECT_FLOAT_EQ(yDegrees(b), 0.0f);
    EXPECT_FALSE(third->isOpen);
    EXPECT_EQ(controller->number, 0);
    EXPECT_EQ(controller->numberText->text, "0");
}

// Open cards cannot be turned back by a tap, and such a tap does not lock the table.
TEST_F(MemoryCardsTest, TapsOnFaceUpCardsAndOnTheFeltDoNothing) {
    h.step();
    Card* a = deck()[0];
    tap(a);
    h.wait(kTurn + 0.05f);
    tap(a);
    h.step(3);
    EXPECT_TRUE(a->isOpen);
    EXPECT_EQ(controller->nowCardCheck.get(), a);
    EXPECT_FALSE(controller->isChange);
    h.tap(8, 950);  // the felt in the bottom corner
    h.step(3);
    EXPECT_FALSE(controller->isChange);
    tap(closedWith(a->id, a));
    h.wait(kTurn + 0.05f);
    ASSERT_EQ(controller->number, 1);
    tap(a);
    h.step(3);
    EXPECT_TRUE(a->isOpen);
    EXPECT_FALSE(controller->isChange);
    EXPECT_EQ(controller->nowCardCheck.get(), nullptr);
}

// After the sixth match the whole deck lies face down on the places in a new order; the
// counter keeps counting.
TEST_F(MemoryCardsTest, MatchingEveryPairDealsTheDeckAgainAndTheCounterGoesOn) {
    h.step();
    std::vector<engine::Vec3> before;
    for (Card* c : deck()) before.push_back(c->transform().position());
    for (int i = 0; i < 5; ++i) matchOnePair();
    EXPECT_EQ(controller->deals, 1);
    matchOnePair();
    EXPECT_EQ(controller->number, 6);
    EXPECT_EQ(controller->numberText->text, "6");
    EXPECT_EQ(controller->deals, 2);
    for (Card* c : deck()) {
        EXPECT_FALSE(c->isOpen);
        EXPECT_FLOAT_EQ(yDegrees(c), 0.0f);
    }
    EXPECT_EQ(placesTaken(), allPlaces());
    int moved = 0;
    for (size_t i = 0; i < before.size(); ++i) moved += (deck()[i]->transform().position() - before[i]).length() > 0.01f;
    EXPECT_GT(moved, 0);
    matchOnePair();
    EXPECT_EQ(controller->number, 7);
    EXPECT_EQ(controller->numberText->text, "7");
}

// A deck of any size is dealt again once nothing is left to match (a deck of four pairs
// would never see a sixth match; one with an odd card would wait on it for ever).
struct DeckCase {
    const char* name;
    std::vector<int> ids;
    int matchesToRedeal;
};
void PrintTo(const DeckCase& c, std::ostream* os) { *os << c.name; }

class MemoryDeckSizes : public MemoryCardsTest, public ::testing::WithParamInterface<DeckCase> {};

TEST_P(MemoryDeckSizes, TheDeckIsDealtAgainOnceNoPairIsLeft) {
    const DeckCase& c = GetParam();
    std::vector<engine::Ref<Card>> cards;
    for (size_t i = 0; i < c.ids.size(); ++i) {
        cards.push_back(controller->cards[i]);
        cards.back()->id = c.ids[i];
    }
    // The cards left out leave the table.
    for (size_t i = c.ids.size(); i < controller->cards.size(); ++i) controller->cards[i]->gameObject()->setActive(false);
    controller->cards = cards;
    h.step();
    for (int m = 0; m < c.matchesToRedeal; ++m) {
        EXPECT_EQ(controller->deals, 1) << "after " << m << " matches";
        matchOnePair();
    }
    EXPECT_EQ(controller->number, c.matchesToRedeal);
    EXPECT_EQ(controller->deals, 2);
    for (Card* card : deck()) EXPECT_FALSE(card->isOpen);
}

INSTANTIATE_TEST_SUITE_P(Decks, MemoryDeckSizes,
                         ::testing::Values(DeckCase{"FourPairs", {1, 1, 2, 2, 3, 3, 4, 4}, 4},
                                           DeckCase{"TwoPairs", {5, 5, 6, 6}, 2},
                                           DeckCase{"ThreePairsAndAnOddCard", {1, 2, 1, 3, 2, 3, 4}, 3},
                                           DeckCase{"SixPairs", {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6}, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

// More cards than places is refused with one error line; the table stays as it was and
// still plays.
TEST_F(MemoryCardsTest, MoreCardsThanPlacesIsRefused) {
    controller->points.resize(5);
    std::vector<engine::Vec3> before;
    for (Card* c : deck()) before.push_back(c->transform().position());
    engine::resetLogCounts();
    engine::setLogQuiet(true);
    h.step();
    engine::setLogQuiet(false);
    EXPECT_EQ(engine::logCounts().errors, 1);
    EXPECT_EQ(controller->deals, 0);
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(deck()[i]->transform().position(), before[i]);
    tap(deck()[0]);
    h.wait(kTurn + 0.05f);
    EXPECT_TRUE(deck()[0]->isOpen);
}

TEST_F(MemoryCardsTest, WithTheSoundOffAMatchStillCountsInSilence) {
    engine::preferences().setInt("Key_Sound", 0);
    ASSERT_TRUE(h.load(Game_38::entry().buildIndex));
    controller = h.component<CardController>();
    h.step();
    matchOnePair();
    EXPECT_EQ(controller->number, 1);
    EXPECT_EQ(voices(), 0);
}

// The hub's tile opens the game: scroll the home list until the tile shows, tap it.
TEST(MemoryCardsTile, OpensFromItsHubTile) {
    harness::Harness h;
    ASSERT_TRUE(h.booted());
    h.wait(4.2f);  // the splash
    ASSERT_TRUE(h.tapHubTile(Game_38::entry().name));
    h.step(2);
    EXPECT_EQ(h.world().activeScene()->buildIndex(), Game_38::entry().buildIndex);
    EXPECT_NE(h.component<CardController>(), nullptr);
}

// The count sits wholly below the overlay's bar, at every window shape's column.
TEST_F(MemoryCardsTest, TheCountSitsBelowTheOverlayBar) {
    const float barFoot = static_cast<float>(kit::barBottomPixels(h.world()));
    for (const char* name : {"Canvas/Caption", "Canvas/Counter"}) {
        engine::GameObject* o = h.find(name);
        ASSERT_NE(o, nullptr) << name;
        const engine::Rect r = engine::rectOf(o)->screenRect();  // bottom-left origin
        const float top = static_cast<float>(h.world().screen.height) - r.yMax();
        EXPECT_GE(top, barFoot) << name;
    }
}

}  // namespace

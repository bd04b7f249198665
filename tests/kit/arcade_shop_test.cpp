// The arcade kit's coins, shop page and medal tiers: a balance never goes below what it
// can pay, a purchase is refused without enough coins and changes nothing, and a game's
// own medal tiers decide the game-over medal.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/world.h"
#include "engine/ui/text_view.h"
#include "hub/hub_scene.h"
#include "kit/arcade.h"
#include "kit/arcade_coins.h"
#include "kit/arcade_shop.h"
#include "kit/kit.h"
#include "tests/support/harness.h"

namespace {

TEST(ArcadeCoins, ABalanceChangesOnlyByWhatItCanPay) {
    constexpr int kMax = std::numeric_limits<int>::max();
    enum Op { Add, Spend };
    // For a refused case, the balance after it equals the one at the start. The stored balance of
    // -7 is the exception to a plain sum: it is raised to 0, so spending 0 is accepted and leaves
    // 0.
    struct Case {
        const char* what;
        int start;
        Op op;
        int amount;
        bool accepted;
        int after;
    } cases[] = {
        {"a coin picked up", 3, Add, 1, true, 4},
        {"spending less", 10, Spend, 4, true, 6},
        {"spending exactly all", 150, Spend, 150, true, 0},
        {"spending one more than owned", 149, Spend, 150, false, 149},
        {"spending from nothing", 0, Spend, 1, false, 0},
        {"a negative price", 5, Spend, -3, false, 5},
        {"a negative gift", 5, Add, -3, false, 5},
        {"adding past the largest balance", kMax - 1, Add, 5, true, kMax},
        {"a negative stored balance", -7, Spend, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::World world;
        kit::arcade::CoinCounter* coins = kit::arcade::addCoinCounter(world, c.start);
        // -1 can never be a balance, so a callback that did not run cannot look like a right one.
        int told = -1, calls = 0;
        coins->onChanged = [&](int total) {
            told = total;
            ++calls;
        };
        bool accepted = true;
        if (c.op == Add) {
            coins->add(c.amount);
            // No result is taken from add(), so for additions this follows the sign of the amount.
            // That a negative gift is refused shows in the unchanged balance and the missing
            // callback.
            accepted = c.amount > 0;
        } else {
            accepted = coins->spend(c.amount);
        }
        EXPECT_EQ(accepted, c.accepted);
        // Adding 5 to one below the largest int has to stop at the largest int and not wrap round
        // to a negative balance. It still counts as a change and reports the capped total.
        EXPECT_EQ(coins->coins(), c.after);
        EXPECT_EQ(coins->text->text, std::to_string(c.after));
        // Spending 0 is accepted without being a purchase, so neither branch expects anything of
        // the callback.
        if (c.accepted && c.amount != 0) {
            EXPECT_EQ(calls, 1);
            EXPECT_EQ(told, c.after);
        } else if (!c.accepted) {
            EXPECT_EQ(calls, 0) << "a refusal is not a change";
        }
    }
}

// An owned index is kept. One that is not owned, or out of range such as 2 or -1 in a list of two,
// gives the first owned item. With nothing owned, or an empty list, the answer is 0, so a caller
// must not take 0 as proof that an item exists.
TEST(ArcadeShop, TheItemInUseIsAlwaysOneOwned) {
    struct Case {
        std::vector<bool> owned;
        int index, expected;
    } cases[] = {
        {{true, false, true}, 2, 2}, {{true, false, true}, 1, 0}, {{false, true, true}, 0, 1},
        {{true, true}, 2, 0},        {{true, true}, -1, 0},       {{false, false}, 1, 0},
        {{}, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(kit::arcade::ownedOrFirst(c.owned, c.index), c.expected);
    }
}

// A scene with a session, 100 coins and three items: one owned, one at 100, one at 250.
struct ShopScene : ::testing::Test {
    // These record the shop's callbacks by item index, in order. They stand above h so that they
    // are still alive when the harness, whose callbacks write to them, is destroyed.
    std::vector<int> bought, selectedCalls;
    std::unique_ptr<harness::Harness> h;
    void SetUp() override {
        harness::Options o;
        o.setup = [this](engine::World& w) {
            w.addScene(hubEntry());
            engine::SceneInfo s;
            s.buildIndex = 1;
            s.name = "ShopToy";
            s.build = [this](engine::World& world) {
                kit::arcade::addSession(world, true);
                kit::addMainCamera(world, {0, 0, -10});
                // 100 coins pay for Blue exactly and fall 150 short of Gold, which gives one
                // purchase at the limit and one refusal.
                kit::arcade::CoinCounter* coins = kit::arcade::addCoinCounter(world, 100);
                // Each item has its name first, then its price, and last whether it is owned at
                // the start.
                std::vector<kit::arcade::ShopItem> items = {
                    {"Red", 0, nullptr, true}, {"Blue", 100, nullptr, false}, {"Gold", 250, nullptr, false}};
                kit::arcade::ShopPage* shop = kit::arcade::addShopPage(world, items, 0, coins, engine::Color::white());
                shop->onBought = [this](int i) { bought.push_back(i); };
                shop->onSelected = [this](int i) { selectedCalls.push_back(i); };
                kit::addOverlay(world);
            };
            w.addScene(s);
        };
        h = std::make_unique<harness::Harness>(o);
        ASSERT_TRUE(h->booted());
        ASSERT_TRUE(h->load("ShopToy"));
        h->step();
        shop().open();
        h->step();
    }
    kit::arcade::ShopPage& shop() { return *h->component<kit::arcade::ShopPage>(); }
    kit::arcade::CoinCounter& coins() { return *h->component<kit::arcade::CoinCounter>(); }
    // The caption tells the state of the item shown: "Selected" when in use, "Select" when owned,
    // otherwise its price.
    std::string button() { return shop().buttonText->text; }
    // Steps after the tap, so that captions and balance are up to date when the test reads them.
    void press(const std::string& name) {
        ASSERT_TRUE(h->tapOn("ArcadeShop/ShopPanel/Card/" + name)) << name;
        h->step();
    }
};

TEST_F(ShopScene, BuyingPaysOnceAndIsRefusedWithoutEnoughCoins) {
    EXPECT_TRUE(shop().isOpen());
    EXPECT_EQ(button(), "Selected");
    press("PreviousBtn");
    EXPECT_EQ(shop().shown, 0) << "no wrap-around at the first";

    press("NextBtn");
    // Two presses pass Blue and stop at Gold, the last item.
    press("NextBtn");
    EXPECT_EQ(button(), "250 Coins");
    EXPECT_TRUE(shop().lock->activeSelf());
    press("SelectBtn");
    EXPECT_EQ(coins().coins(), 100) << "refused: nothing paid";
    EXPECT_FALSE(shop().items[2].owned);
    EXPECT_EQ(shop().selected, 0);
    EXPECT_TRUE(bought.empty());
    EXPECT_EQ(button(), "250 Coins");
    press("NextBtn");
    EXPECT_EQ(shop().shown, 2) << "no wrap-around at the last";

    press("PreviousBtn");
    EXPECT_EQ(button(), "100 Coins");
    press("SelectBtn");  // exactly the coins owned
    EXPECT_EQ(coins().coins(), 0);
    EXPECT_TRUE(shop().items[1].owned);
    EXPECT_FALSE(shop().lock->activeSelf());
    // Buying also puts the item in use, so one press leads to one onBought and one onSelected
    // call.
    EXPECT_EQ(shop().selected, 1);
    EXPECT_EQ(button(), "Selected");
    EXPECT_EQ(shop().coinText->text, "0");
    // Blue is in use by now, so this press must neither pay nor add to the recorded calls.
    press("SelectBtn");  // the same press again pays nothing more
    EXPECT_EQ(coins().coins(), 0);
    EXPECT_EQ(bought, (std::vector<int>{1}));
    EXPECT_EQ(selectedCalls, (std::vector<int>{1}));

    press("PreviousBtn");
    // Red has been owned from the start but is no longer in use, hence "Select" and not a price.
    EXPECT_EQ(button(), "Select");
    press("SelectBtn");
    EXPECT_EQ(shop().selected, 0);
    EXPECT_EQ(selectedCalls, (std::vector<int>{1, 0}));
    EXPECT_EQ(coins().coins(), 0) << "choosing an owned item is free";

    press("CloseShopBtn");
    EXPECT_FALSE(shop().isOpen());
}

TEST_F(ShopScene, ReopeningShowsTheItemInUse) {
    // Brings the balance to 250. Blue costs 100 of it, so the 150 left would not pay for Gold, the
    // item shown when the shop closes.
    coins().add(150);
    // choose() acts on the item shown, so setting this stands in for pressing the next button
    // once.
    shop().shown = 1;
    EXPECT_EQ(shop().choose(), kit::arcade::ShopPage::Choice::Bought);
    shop().next();
    shop().close();
    shop().open();
    // Browsing had moved on to item 2, and opening the shop again has to go back to the selected
    // one.
    EXPECT_EQ(shop().shown, 1);
    EXPECT_EQ(button(), "Selected");
}

TEST(ArcadeMedals, AGameSetsItsOwnTiers) {
    harness::Options o;
    o.setup = [](engine::World& w) {
        w.addScene(hubEntry());
        engine::SceneInfo s;
        s.buildIndex = 1;
        s.name = "MedalToy";
        s.build = [](engine::World& world) {
            kit::arcade::addSession(world, true);
            kit::addOverlay(world);
        };
        w.addScene(s);
    };
    harness::Harness h(o);
    ASSERT_TRUE(h.booted());
    ASSERT_TRUE(h.load("MedalToy"));
    h.step();
    kit::arcade::Session* s = kit::arcade::session();
    ASSERT_NE(s, nullptr);
    // A tier is the index of the highest threshold reached, and -1 means no medal. The two columns
    // agree up to 59 because both sets begin at 10, 25 and 40. From 60 on, the kit goes to tiers 3
    // and 4, while the game's three thresholds end at tier 2.
    struct Case {
        int score, kitTier, gameTier;
    } cases[] = {{0, -1, -1},  {9, -1, -1}, {10, 0, 0},  {24, 0, 0}, {25, 1, 1},
                 {39, 1, 1},   {40, 2, 2},  {59, 2, 2},  {60, 3, 2}, {80, 4, 2},
                 {-5, -1, -1}, {1000, 4, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        // An empty list stands for the kit's own tiers. It is cleared in every round because the
        // round before left the game's list in the session.
        s->medalFrom.clear();
        EXPECT_EQ(kit::arcade::medalTier(c.score), c.kitTier);
        s->medalFrom = {10, 25, 40};
        EXPECT_EQ(kit::arcade::medalTier(c.score), c.gameTier);
    }
}

}  // namespace

// The home panel: the shop with its roulette, the gift, the settings and the play button.
#include <gtest/gtest.h>

#include <set>

#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text_view.h"
#include "engine/ui/toggle.h"
#include "games/knife-throw/KnifeShop.h"
#include "games/knife-throw/MainMenu.h"
#include "games/knife-throw/MenuMotion.h"
#include "games/knife-throw/prefabs.h"
#include "games/knife-throw/ShopItem.h"
#include "games/knife-throw/SoundManager.h"
#include "games/knife-throw/Toast.h"
#include "knife_fixture.h"

using namespace knife_test;
using namespace Knife;

namespace {

// The tiles are named by their index, so tile 3 is found at this path followed by "3".
constexpr const char* kTiles = "ShopCanvas/Shop/Card/Tiles/";

struct Home : KnifeTest {
    // The shop and the menu are fetched through their static instances on each call, since a test
    // may open the home scene more than once and a stored pointer would belong to the old scene.
    KnifeShop* shop() { return KnifeShop::intance.get(); }
    MainMenu* menu() { return MainMenu::intance.get(); }
    ShopItem* tile(int i) { return shop()->shopItems[i].get(); }
    int knives() { return static_cast<int>(prefabs::knives().size()); }
    // Reads the stored key only. The default knife has none, so this is false for 0 even though
    // its tile reports itself unlocked.
    bool unlocked(int i) { return prefs().getInt("KnifeUnlock_" + std::to_string(i)) == 1; }
    // Starts at 1 because knife 0 needs no key. It only adds keys and never removes one, and the
    // tests call it before openHome() so that the shop starts with them in place. An empty set
    // unlocks every knife.
    void unlockAllBut(std::set<int> locked) {
        for (int i = 1; i < knives(); ++i)
            if (!locked.count(i)) prefs().setInt("KnifeUnlock_" + std::to_string(i), 1);
    }
    std::string text(const std::string& path) {
        engine::GameObject* o = object(path);
        auto* t = o ? o->getComponentInChildren<engine::TextView>() : nullptr;
        return t ? t->text : "<none>";
    }
    void openHome() {
        open(entry().buildIndex);
        h.wait(0.4f);  // the fade-in
    }
    void openShop() {
        tapUI("Home/Shop");
        ASSERT_TRUE(h.find("ShopCanvas/Shop"));
    }
    void tapTile(int i) { tapUI(kTiles + std::to_string(i)); }
    std::string banner() { return Toast::instance->shownMessage(); }
};

TEST_F(Home, AFreshInstallHasTheDefaultKnifeAndAReadyGift) {
    openHome();
    ASSERT_GE(knives(), 12);
    EXPECT_EQ(shop()->unlockKnifeCounterLbl->text, "1/" + std::to_string(knives()));
    EXPECT_TRUE(tile(0)->selected());
    EXPECT_TRUE(tile(0)->KnifeUnlock());
    for (int i = 1; i < knives(); ++i) EXPECT_FALSE(tile(i)->KnifeUnlock()) << i;
    EXPECT_EQ(GameManager::SelectedKnifeIndex(), 0);
    EXPECT_EQ(GameManager::selectedKnifeTemplate, prefabs::knives()[0].prefab);
    EXPECT_EQ(menu()->selectedKnifeImage->sprite, prefabs::knives()[0].sprite);
    EXPECT_EQ(menu()->giftLable->text, "READY!");
    EXPECT_TRUE(menu()->giftButton->interactable);
    EXPECT_FALSE(prefs().hasKey("KnifeUnlock_0")) << "the default knife needs no key";
    EXPECT_EQ(text("Home/Apples/AppleLbl"), "0");
}

// Textures, names and pixels are compared separately. One picture copied into two textures would
// pass the pointer check, and only the pixel hash would show that the two are equal.
TEST_F(Home, EveryKnifeLooksDifferent) {
    std::set<const engine::Texture*> pictures;
    std::set<std::string> names;
    for (const KnifeTemplate& k : prefabs::knives()) {
        pictures.insert(k.sprite->texture.get());
        names.insert(k.name);
        EXPECT_NE(k.prefab, nullptr);
    }
    EXPECT_EQ(pictures.size(), prefabs::knives().size());
    EXPECT_EQ(names.size(), prefabs::knives().size());
    // Distinct pixels too, not one picture under many names.
    std::set<uint64_t> images;
    for (const KnifeTemplate& k : prefabs::knives()) {
        const engine::Image& image = k.sprite->texture->image();
        // Each byte is mixed in by an xor and a multiplication, in the manner of FNV-1a, so the
        // order of the bytes matters as well as their values. A pixel has four bytes, hence the
        // size times 4.
        uint64_t hash = 1469598103934665603ull;
        for (size_t i = 0; i < image.pixels().size() * 4; ++i) hash = (hash ^ image.data()[i]) * 1099511628211ull;
        images.insert(hash);
    }
    EXPECT_EQ(images.size(), prefabs::knives().size());
}

// The price is 250 apples. 250 is just enough and leaves 0, 249 is one short and stays untouched,
// and 400 leaves 150.
TEST_F(Home, BuyingTheHighlightedKnifeTakesExactlyThePrice) {
    struct Case {
        int apples;
        bool bought;
    } cases[] = {{250, true}, {249, false}, {400, true}};
    for (const Case& c : cases) {
        // The unlock keys and the apple balance both live in the preferences, so they are cleared
        // first and the balance is set afterwards. In the other order the balance would be wiped,
        // and without the clearing knife 3 would stay bought from the case before.
        prefs().deleteAll();
        GameManager::setApple(c.apples);
        openHome();
        openShop();
        tapTile(3);
        // The highlighted tile and the chosen knife are separate states: a locked tile can be
        // highlighted while knife 0 remains the one to throw.
        EXPECT_TRUE(tile(3)->selected());
        EXPECT_EQ(GameManager::SelectedKnifeIndex(), 0) << "browsing a locked knife does not choose it";
        tapUI("ShopCanvas/Shop/Card/UnlockNow");
        EXPECT_EQ(unlocked(3), c.bought) << c.apples;
        EXPECT_EQ(GameManager::Apple(), c.bought ? c.apples - 250 : c.apples);
        EXPECT_EQ(GameManager::SelectedKnifeIndex(), c.bought ? 3 : 0);
        if (c.bought) {
            EXPECT_EQ(shop()->unlockKnifeCounterLbl->text, "2/" + std::to_string(knives()));
            EXPECT_EQ(GameManager::selectedKnifeTemplate, prefabs::knives()[3].prefab);
            EXPECT_EQ(text("Home/Apples/AppleLbl"), std::to_string(c.apples - 250));
        } else {
            EXPECT_EQ(banner(), "Opps! Don't have enough apples");
        }
    }
}

// Knife 2 is unlocked in both halves and only the balance differs. With 300 apples the shop says
// it is already unlocked, but with 10 the complaint about apples wins, so the balance is tested
// first.
TEST_F(Home, BuyingAnUnlockedKnifeSaysSoAndTooFewApplesComeFirst) {
    unlockAllBut({5});
    GameManager::setApple(300);
    openHome();
    openShop();
    tapTile(2);
    tapUI("ShopCanvas/Shop/Card/UnlockNow");
    EXPECT_EQ(banner(), "It's already unlocked!");
    EXPECT_EQ(GameManager::Apple(), 300);
    // Banners queue up instead of replacing each other, so the first has to finish before the
    // second message can be seen.
    h.wait(3.0f);
    GameManager::setApple(10);
    tapUI("ShopCanvas/Shop/Card/UnlockNow");
    EXPECT_EQ(banner(), "Opps! Don't have enough apples");
}

// Three locked knives make six steps of 0.2 s, 1.2 s in all. The test looks at 1.1 s and again at
// 1.25 s, on either side of the end.
TEST_F(Home, TheRouletteRunsTwoStepsPerLockedKnifeAndChargesAtTheEnd) {
    unlockAllBut({4, 9, 12});
    GameManager::setApple(250);
    openHome();
    openShop();
    int clicksBefore = SoundManager::instance->playedCount;
    tapUI("ShopCanvas/Shop/Card/UnlockRandom");
    EXPECT_TRUE(shop()->unlockingRandom);
    // Six steps of 0.2 s: the price is still there just before the end...
    h.wait(1.1f);
    EXPECT_TRUE(shop()->unlockingRandom);
    EXPECT_EQ(GameManager::Apple(), 250);
    // ...and buying meanwhile does nothing.
    shop()->UnlockKnife();
    EXPECT_EQ(GameManager::Apple(), 250);
    h.wait(0.15f);
    EXPECT_FALSE(shop()->unlockingRandom);
    EXPECT_EQ(GameManager::Apple(), 0);
    int newly = 0, picked = -1;
    // The pick is random, so any of the three will do, but it must be exactly one. The assertion
    // also keeps picked from being used as a tile index while it is still -1.
    for (int i : {4, 9, 12})
        if (unlocked(i)) {
            ++newly;
            picked = i;
        }
    ASSERT_EQ(newly, 1);
    EXPECT_EQ(GameManager::SelectedKnifeIndex(), picked);
    EXPECT_TRUE(tile(picked)->selected()) << "it stops on the knife it unlocks";
    EXPECT_GT(SoundManager::instance->playedCount, clicksBefore);
}

TEST_F(Home, TheLastUnlockGreysOutBothBuyButtons) {
    unlockAllBut({7});
    // Enough for one knife at 250 apples, with 10 left over.
    GameManager::setApple(260);
    openHome();
    openShop();
    auto* now = object("ShopCanvas/Shop/Card/UnlockNow")->getComponent<engine::Button>();
    auto* random = object("ShopCanvas/Shop/Card/UnlockRandom")->getComponent<engine::Button>();
    EXPECT_TRUE(now->interactable && random->interactable);
    tapTile(7);
    tapUI("ShopCanvas/Shop/Card/UnlockNow");
    EXPECT_TRUE(unlocked(7));
    EXPECT_FALSE(now->interactable);
    EXPECT_FALSE(random->interactable);
    EXPECT_EQ(shop()->unlockKnifeCounterLbl->text, std::to_string(knives()) + "/" + std::to_string(knives()));
    // Greyed buttons take no taps.
    GameManager::setApple(1000);
    tapUI("ShopCanvas/Shop/Card/UnlockRandom");
    EXPECT_FALSE(shop()->unlockingRandom);
    EXPECT_EQ(GameManager::Apple(), 1000);
}

// The same tap does two things, depending on whether its tile is already the chosen one: the first
// chooses knife 6 and leaves the shop open, the second closes it and keeps the choice.
TEST_F(Home, TappingTheChosenTileClosesTheShop) {
    unlockAllBut({});
    openHome();
    openShop();
    tapTile(6);
    EXPECT_TRUE(h.find("ShopCanvas/Shop")) << "a first tap chooses";
    EXPECT_EQ(GameManager::SelectedKnifeIndex(), 6);
    tapTile(6);
    EXPECT_FALSE(h.find("ShopCanvas/Shop"));
    EXPECT_EQ(GameManager::SelectedKnifeIndex(), 6);
}

// The index is stored before the scene opens, once above the list and once below zero, because the
// fallback is applied as the home scene starts.
TEST_F(Home, AStoredChoiceOutsideTheListFallsBackToTheDefaultKnife) {
    for (int stored : {99, -3}) {
        GameManager::setSelectedKnifeIndex(stored);
        openHome();
        EXPECT_TRUE(tile(0)->selected()) << stored;
        EXPECT_EQ(GameManager::selectedKnifeTemplate, prefabs::knives()[0].prefab) << stored;
    }
}

TEST_F(Home, TheGiftGivesApplesAndComesBackAfterEightHours) {
    openHome();
    tapUI("Home/Gift");
    // The balance of a fresh install is 0, so what is there now is the gift itself.
    int apples = GameManager::Apple();
    EXPECT_GE(apples, 40);
    EXPECT_LT(apples, 70);
    EXPECT_EQ(banner(), "You got " + std::to_string(apples) + " Apples");
    EXPECT_TRUE(h.find("GiftCanvas/GiftBlackScreen"));
    EXPECT_FALSE(menu()->giftButton->interactable);
    EXPECT_EQ(menu()->giftLable->text, "08:00:00");
    // The label follows the clock once a second.
    engine::wallclock::advance(kSecond);
    h.wait(1.0f);
    EXPECT_EQ(menu()->giftLable->text, "07:59:59");
    h.wait(1.0f);
    EXPECT_FALSE(h.find("GiftCanvas/GiftBlackScreen")) << "the dark screen lifts after 2 s";
    // A second tap on the greyed button gives nothing.
    tapUI("Home/Gift");
    EXPECT_EQ(GameManager::Apple(), apples);
    // One second was already advanced above, so taking it off here lands exactly eight hours after
    // the gift, the first moment at which it is ready again.
    engine::wallclock::advance(8LL * 3600 * kSecond - kSecond);
    h.wait(1.0f);
    EXPECT_EQ(menu()->giftLable->text, "READY!");
    EXPECT_TRUE(menu()->giftButton->interactable);
    // Across a relaunch the time holds.
    tapUI("Home/Gift");
    h.relaunch();
    openHome();
    EXPECT_EQ(menu()->giftLable->text, "08:00:00");
}

// 2147483647 is the largest 32-bit signed value. Adding a gift of 40 or more to it without a limit
// would not fit, so the balance has to stay where it is.
TEST_F(Home, TheGiftAtTheLargestBalanceKeepsItInsteadOfWrapping) {
    openHome();
    prefs().setInt("Player's Apple", 2147483647);
    menu()->OnGiftClick();
    EXPECT_EQ(GameManager::Apple(), 2147483647);
}

// The amount has 30 possible values, 40 to 69. If they are equally likely, 300 draws leave out a
// given one with a chance of about 4 in 100,000, so both ends can be expected to turn up. The set
// is sorted, so its first and last entries are the smallest and largest gifts.
TEST_F(Home, TheGiftAmountStaysWithinItsBoundsAndNeverReachesTheTop) {
    openHome();
    std::set<int> amounts;
    for (int i = 0; i < 300; ++i) {
        int before = GameManager::Apple();
        menu()->OnGiftClick();
        amounts.insert(GameManager::Apple() - before);
        // Without these eight hours the next gift would not be due yet.
        engine::wallclock::advance(8LL * 3600 * kSecond);
    }
    EXPECT_EQ(*amounts.begin(), 40);
    EXPECT_EQ(*amounts.rbegin(), 69);
}

// Reading with -1 as the fallback tells a stored 0 from a key that was never written. Each switch
// answers only when it goes on: sound with one click, vibration with one buzz.
TEST_F(Home, TheSwitchesWriteTheGamesOwnKeys) {
    openHome();
    tapUI("Home/Settings");
    ASSERT_TRUE(h.find("SettingsCanvas/Settings"));
    auto* sound = object("SettingsCanvas/Settings/Card/Sound")->getComponent<engine::Toggle>();
    EXPECT_TRUE(sound->isOn());
    tapUI("SettingsCanvas/Settings/Card/Sound");
    EXPECT_EQ(prefs().getInt("GameSound", -1), 0);
    int played = SoundManager::instance->playedCount;
    tapUI("SettingsCanvas/Settings/Card/Sound");
    EXPECT_EQ(prefs().getInt("GameSound", -1), 1);
    EXPECT_EQ(SoundManager::instance->playedCount, played + 1) << "switching sound on clicks";
    int vibrations = h.input().vibrationCount();
    tapUI("SettingsCanvas/Settings/Card/Vibration");
    EXPECT_EQ(prefs().getInt("GameVibration", -1), 0);
    EXPECT_EQ(h.input().vibrationCount(), vibrations);
    tapUI("SettingsCanvas/Settings/Card/Vibration");
    EXPECT_EQ(prefs().getInt("GameVibration", -1), 1);
    EXPECT_EQ(h.input().vibrationCount(), vibrations + 1);
    // With the game's sound off, nothing plays.
    GameManager::setSound(false);
    played = SoundManager::instance->playedCount;
    tapUI("SettingsCanvas/Settings/Card/Close");
    EXPECT_EQ(SoundManager::instance->playedCount, played);
    EXPECT_FALSE(h.find("SettingsCanvas/Settings"));
}

// The scene changes only after the fade-out: 0.2 s after the tap the home scene is still active,
// and by 0.45 s the play scene has taken over.
TEST_F(Home, PlayFadesOutAndOpensThePlayScene) {
    GameManager::setSelectedKnifeIndex(2);
    unlockAllBut({});
    openHome();
    tapUI("Home/Play");
    h.wait(0.2f);
    EXPECT_EQ(h.world().activeScene()->name(), kHomeSceneName);
    h.wait(0.25f);
    EXPECT_EQ(h.world().activeScene()->name(), kPlaySceneName);
    h.wait(0.5f);
    // The play scene throws the chosen knife.
    engine::GameObject* spawn = object("KnifeSpawnPoint");
    ASSERT_EQ(spawn->childCount(), 1);
    auto* sprite = spawn->child(0)->getComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sprite->sprite, prefabs::knives()[2].sprite);
}

TEST_F(Home, TheTargetAndThePlayButtonRestWhenNobodyTouchesAndMoveAgainOnATouch) {
    openHome();
    engine::GameObject* target = h.find("Target");
    engine::GameObject* play = object("Home/Play");
    ASSERT_NE(target, nullptr);
    ASSERT_NE(play, nullptr);
    auto turn = [&] { return target->transform().localEulerAngles().z; };
    const float before = turn();
    h.wait(1.0f);
    EXPECT_NE(turn(), before) << "turning at first";
    // A full second has already passed, so waiting the whole rest time on top of it is sure to go
    // beyond the limit.
    h.wait(MenuMotion::kRestAfter);
    const float rested = turn();
    h.wait(2.0f);
    // Compared for exact equality, since a target at rest must not move at all, not even slightly.
    EXPECT_EQ(turn(), rested) << "still once nobody touched for a while";
    EXPECT_FLOAT_EQ(play->transform().localScale().x, 1.0f);
    // A touch anywhere, even one on nothing, sets them going.
    h.tap(270, 700);
    h.wait(1.0f);
    EXPECT_NE(turn(), rested);
    EXPECT_NE(play->transform().localScale().x, 1.0f);
}

}  // namespace

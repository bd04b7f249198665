// Hop & Shop: the save file, charging and jumping, landing and scoring, coins saved at once,
// the skin shop across a relaunch, pause and home, and restart straight into play.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/save_record.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text_view.h"
#include "games/platform-jumper/game_manager.h"
#include "games/platform-jumper/jumper.h"
#include "games/platform-jumper/scene.h"
#include "games/platform-jumper/ui.h"
#include "kit/arcade.h"
#include "kit/arcade_coins.h"
#include "kit/arcade_shop.h"
#include "kit/kit.h"
#include "tests/support/save_fixtures.h"
#include "tests/support/harness.h"

using namespace Game_4;

namespace {

using fixtures::hex;
using fixtures::text;

// Low byte first, as the record stores its ints. A selected skin of -1 becomes ff ff ff ff, which
// one of the skin cases below relies on.
std::string le32(int v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xff));
    return s;
}

// owned({0, 3}) gives kSkinCount flags with only 0 and 3 set. The indexes are not checked, so they
// must be below kSkinCount.
std::vector<bool> owned(std::initializer_list<int> skins) {
    std::vector<bool> v(kSkinCount, false);
    for (int i : skins) v[static_cast<size_t>(i)] = true;
    return v;
}

// Game_4.GameData as .NET's BinaryFormatter writes it (the array after the class).
std::string record(bool music, int hi, int coins, const std::vector<bool>& skins, int selected) {
    // Eight names are announced and eight follow, in the order in which the values are written
    // below.
    std::string v = fixtures::classStart("Game_4.GameData", 8) + text("isGameStartedFirstTime") + text("isMusicOn") +
                    text("hiScore") + text("coins") + text("canShowAds") + text("showRate") + text("skinUnlocked") +
                    text("selectedSkin") + hex("00 00 00 00 00 00 07 00  01 01 08 08 01 01 01 08  02000000");
    v += hex("00");
    v.push_back(music ? 1 : 0);
    // After the first-start flag and the music switch come the best score and the coins, then
    // canShowAds and showRate as true, the reference to the skin array, and the selected skin.
    v += le32(hi) + le32(coins) + hex("01 01 09 03000000") + le32(selected);
    // The array's length is taken from the list passed in, so the record stays consistent for any
    // number of skins.
    v += hex("0f 03000000") + le32(static_cast<int>(skins.size())) + hex("01");
    for (bool b : skins) v.push_back(b ? 1 : 0);
    return v + hex("0b");
}

// Opens the real scene and plays it through taps or direct trigger calls. The usual order is
// open(), play(), settle(), because a press charges a jump only once play has started and the
// player stands.
struct Jumper : ::testing::Test {
    harness::Harness h;
    // restart is static and makes the next load skip the menu, so a value left over from a retry
    // would hide the play button that play() taps.
    void SetUp() override { GameManager::restart = false; }
    std::string save() const { return h.dataDir() + "/Game_4.GameData.dat"; }
    void open() {
        ASSERT_TRUE(h.load(entry().buildIndex));
        h.step();
    }
    GameManager& gm() { return *GameManager::instance; }
    PlayerController& player() { return *PlayerController::instance; }
    LevelController& level() { return *LevelController::instance; }
    kit::arcade::ShopPage& shop() { return *h.component<kit::arcade::ShopPage>(); }
    void play() {
        ASSERT_TRUE(h.tapOn("MainMenu/Card/PlayBtn"));
        h.step();
        ASSERT_TRUE(level().gameStarted);
    }
    // Settled on the first post.
    void settle() {
        // Gives the player up to 240 frames to land and stops at the first standing one. Three
        // more frames and a second check make sure that it stays there and was not just touching
        // the post.
        for (int i = 0; i < 240 && !player().standing(); ++i) h.step();
        h.step(3);
        ASSERT_TRUE(player().standing());
    }
    // Flushes before reading, so tests compare the complete file and not one still waiting to be
    // written.
    std::string stored() {
        engine::saves::flush();
        return harness::readBytes(save());
    }
    // An inactive platform is passed over even if its number matches. The result is null when no
    // platform in use has that number, so callers check it.
    PlatformScript* platform(int index) {
        for (auto* p : h.world().findObjectsOfType<PlatformScript>())
            if (p->platformIndex == index && p->gameObject()->activeInHierarchy()) return p;
        return nullptr;
    }
    // Works only while the shop is open. The extra frame lets the page show the result before its
    // texts are read.
    void shopPress(const std::string& name) {
        ASSERT_TRUE(h.tapOn("ArcadeShop/ShopPanel/Card/" + name)) << name;
        h.step();
    }
};

TEST_F(Jumper, AFirstStartHoldsAHundredCoinsTheFirstSkinAndBestZero) {
    open();
    EXPECT_EQ(GameManager::savePath(), save());
    EXPECT_EQ(stored(), record(true, 0, 100, owned({0}), 0));
    EXPECT_EQ(h.find("ArcadeCoins/CoinStrip/CoinText")->getComponent<engine::TextView>()->text, "100");
}

TEST_F(Jumper, ADamagedOrForeignSaveIsAFirstStartAndIsKeptAside) {
    // The record holds 500 coins and a second skin, both unlike a first start, so anything taken
    // over from it would show.
    std::string foreign = record(false, 9, 500, owned({0, 4}), 4);
    // Both names are six characters long, so the record remains readable and is refused for its
    // class alone.
    foreign.replace(foreign.find("Game_4"), 6, "Game_2");
    const std::string cases[] = {"garbage", record(false, 9, 500, owned({0, 4}), 4).substr(0, 120), foreign};
    for (const std::string& bytes : cases) {
        std::filesystem::remove(save() + ".damaged");
        harness::writeBytes(save(), bytes);
        open();
        EXPECT_EQ(gm().coins, 100);
        EXPECT_EQ(stored(), record(true, 0, 100, owned({0}), 0));
        EXPECT_EQ(harness::readBytes(save() + ".damaged"), bytes);
    }
}

TEST_F(Jumper, TheStoredSkinInUseIsAlwaysOneOwned) {
    struct Case {
        std::vector<bool> skins;
        // A selected skin that is owned is kept. Otherwise the lowest owned one is used, which
        // need not be 0: with 2 and 7 owned, a stored 0 becomes 2. The stored -1 shows that a
        // negative number is never used as an index.
        int selected, expected;
    } cases[] = {{owned({0, 3}), 3, 3}, {owned({0, 3}), 5, 0}, {owned({0}), 12, 0},
                 {owned({0}), -1, 0},   {owned({2, 7}), 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        harness::writeBytes(save(), record(true, 0, 10, c.skins, c.selected));
        open();
        EXPECT_EQ(gm().selectedSkin, c.expected);
        // The manager and the shop page each hold the selection, and both must have the corrected
        // one.
        EXPECT_EQ(shop().selected, c.expected);
    }
}

TEST_F(Jumper, TheSavedSoundSwitchAppliesOnLoadAndOnlyToTheGame) {
    // The save is written before the scene opens, because the switch is read while loading.
    harness::writeBytes(save(), record(false, 0, 100, owned({0}), 0));
    open();
    EXPECT_FALSE(kit::arcade::soundOn());
    EXPECT_TRUE(kit::soundOn());
    EXPECT_EQ(h.find("MainMenu/Card/SoundBtn/Icon")->getComponent<engine::ImageView>()->sprite,
              kit::iconSprite(kit::Icon::SoundOff));
    // The same button turns the sound on again, and the new setting must reach the file without a
    // run being played.
    ASSERT_TRUE(h.tapOn("MainMenu/Card/SoundBtn"));
    h.step();
    EXPECT_TRUE(kit::arcade::soundOn());
    EXPECT_EQ(stored(), record(true, 0, 100, owned({0}), 0));
}

TEST_F(Jumper, ATapJumpsWithFiftyAndAFullChargeWithFiftyPlusTheMaximum) {
    open();
    play();
    settle();
    h.tap(270, 800);
    h.step();
    // Released on the next frame: one frame's charge at most.
    EXPECT_GE(player().lastJumpForce, 50.0f);
    // A full charge adds maxJumpForce and takes one second, so a single frame adds at most a
    // sixtieth of it. The small extra allows for float rounding.
    EXPECT_LE(player().lastJumpForce, 50.0f + level().maxJumpForce / 60.0f + 1e-3f);
    h.wait(3.0f);
    // How far the next post is can vary, and a minimal hop may end in the water. Then there is
    // nothing to stand on for the second half.
    if (gm().isGameOver) GTEST_SKIP() << "the tap's hop fell short";
    settle();
    h.down(0, 270, 800);
    // The finger stays down for longer than the second a full charge needs, so this also shows
    // that the charge stops at 1 and does not run past it.
    h.wait(1.3f);
    EXPECT_FLOAT_EQ(level().ChargePower(), 1.0f);
    EXPECT_LT(player().gameObject()->find("SpriteHolder")->transform().localScale().y, 0.6f) << "squashed";
    h.up(0, 270, 800);
    h.step();
    EXPECT_FLOAT_EQ(player().lastJumpForce, 50.0f + level().maxJumpForce);
}

TEST_F(Jumper, TapsBeforePlayDoNotJump) {
    open();
    settle();
    h.tap(270, 800);
    h.step(3);
    // Even the shortest tap jumps with at least 50, so a force of 0 proves that no jump took
    // place.
    EXPECT_EQ(player().lastJumpForce, 0.0f);
    EXPECT_FALSE(level().isCharging);
}

TEST_F(Jumper, LandingNeedsNoExactlyZeroSpeed) {
    open();
    play();
    settle();
    // Resting on the post with a speed too small to see: still standing, so a press charges.
    player().body->setVelocity({0, 0.001f});
    // This is asked with no frame in between, so physics has no chance to bring the speed to zero
    // first.
    EXPECT_TRUE(player().standing());
    h.down(0, 270, 800);
    h.step();
    EXPECT_TRUE(level().isCharging);
}

TEST_F(Jumper, TheScoreIsTheLandedPostsNumberAndAScoredPostChangesNothing) {
    open();
    play();
    settle();
    // A platform carries more than one collider, and landing is reported by the trigger among
    // them. The first collider is returned only if none is a trigger.
    auto zoneOf = [](PlatformScript* p) -> engine::Collider2D& {
        for (auto* c : p->gameObject()->getComponents<engine::Collider2D>())
            if (c->isTrigger()) return *c;
        return *p->gameObject()->getComponent<engine::Collider2D>();
    };
    PlatformScript* two = platform(2);
    ASSERT_NE(two, nullptr);
    player().onTriggerEnter2D(zoneOf(two));
    EXPECT_EQ(gm().currentScore, 2) << "jumping over post 1 onto post 2";
    EXPECT_TRUE(two->Scored());
    // The score is moved away from 2, so that writing the post's number a second time would be
    // noticed.
    gm().currentScore = 5;
    player().onTriggerEnter2D(zoneOf(two));
    EXPECT_EQ(gm().currentScore, 5);
}

TEST_F(Jumper, ACoinIsSavedAtOnceSoLeavingMidRunKeepsIt) {
    open();
    play();
    engine::GameObject* coin = nullptr;
    // Takes the coin of the last platform found. It may be switched off, so it is activated before
    // the player touches it.
    for (auto* p : h.world().findObjectsOfType<PlatformScript>()) coin = p->coinObj.get();
    ASSERT_NE(coin, nullptr);
    coin->setActive(true);
    player().onTriggerEnter2D(*coin->getComponent<engine::Collider2D>());
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_EQ(gm().currentCoins, 1);
    EXPECT_EQ(h.find("ArcadeScore/RunCoins/CoinText")->getComponent<engine::TextView>()->text, "1");
    // The starting 100 plus this one coin are already in the file while the run is still going.
    EXPECT_EQ(stored(), record(true, 0, 101, owned({0}), 0));
    // The coin was switched off when taken, and a second contact with it must not count.
    player().onTriggerEnter2D(*coin->getComponent<engine::Collider2D>());
    EXPECT_EQ(gm().coins, 101) << "a coin taken counts once";
    h.relaunch();
    open();
    EXPECT_EQ(gm().coins, 101);
}

TEST_F(Jumper, BuyingASkinSpendsCoinsSurvivesARelaunchAndIsRefusedWithoutEnough) {
    harness::writeBytes(save(), record(true, 0, 80, owned({0}), 0));
    open();
    ASSERT_TRUE(h.tapOn("MainMenu/Card/ShopBtn"));
    h.step();
    ASSERT_TRUE(shop().isOpen());
    // Three steps from skin 0 lead to skin 3, which costs 120 and is too dear for 80 coins. One
    // step back is skin 2 at exactly 80, which leaves 0.
    for (int i = 0; i < 3; ++i) shopPress("NextBtn");
    EXPECT_EQ(shop().buttonText->text, "120 Coins");
    shopPress("SelectBtn");
    EXPECT_EQ(gm().coins, 80) << "refused";
    EXPECT_FALSE(gm().skinUnlocked[3]);
    shopPress("PreviousBtn");
    EXPECT_EQ(shop().buttonText->text, "80 Coins");
    shopPress("SelectBtn");  // exactly the coins owned
    EXPECT_EQ(gm().coins, 0);
    // Buying a skin also puts it on, with no second press.
    EXPECT_EQ(gm().selectedSkin, 2);
    EXPECT_EQ(shop().buttonText->text, "Selected");
    EXPECT_EQ(stored(), record(true, 0, 0, owned({0, 2}), 2));
    shopPress("CloseShopBtn");
    h.relaunch();
    open();
    EXPECT_EQ(gm().selectedSkin, 2);
    EXPECT_TRUE(gm().skinUnlocked[2]);
    // The menu picture and the player in the scene must both show the skin loaded from the save.
    EXPECT_EQ(h.find("MainMenu/Card/Skin")->getComponent<engine::ImageView>()->sprite,
              player().gameObject()->find("SpriteHolder/Skin")->getComponent<engine::SpriteRenderer>()->sprite);
}

TEST_F(Jumper, PauseThenHomeLeavesTimeRunning) {
    open();
    play();
    ASSERT_TRUE(h.tapOn("ArcadePause/PauseBtn"));
    h.step();
    // Time stands still while paused, yet frames go on, so the home button can still be tapped.
    EXPECT_EQ(h.world().time.timeScale, 0.0f);
    ASSERT_TRUE(h.tapOn("ArcadePause/PausePanel/Card/PauseHomeBtn"));
    h.step(2);
    EXPECT_EQ(h.world().activeScene()->buildIndex(), 0);
    // The time scale belongs to the world and outlives the scene. Left at 0, it would freeze the
    // scene that follows.
    EXPECT_EQ(h.world().time.timeScale, 1.0f);
}

TEST_F(Jumper, FallingInTheWaterEndsTheRunAndRetryGoesStraightIntoPlay) {
    harness::writeBytes(save(), record(true, 1, 100, owned({0}), 0));
    open();
    play();
    settle();
    // The score is set after settling, because landing on a post writes that post's number into
    // it. With a stored best of 1, a score of 4 is a new best.
    gm().currentScore = 4;
    // The physics body is moved below the water line directly, so the run ends without having to
    // miss a jump.
    player().body->setPosition({kPlayerX, -5.5f});
    h.wait(0.3f);
    EXPECT_TRUE(gm().isGameOver);
    auto* over = h.component<kit::arcade::GameOverPanel>();
    ASSERT_TRUE(over->shown);
    EXPECT_EQ(over->scoreText->text, "Score: 4");
    EXPECT_EQ(over->bestText->text, "Best: 4");
    EXPECT_EQ(stored(), record(true, 4, 100, owned({0}), 0));
    ASSERT_TRUE(h.tapOn("ArcadeGameOver/GameOverPanel/Card/RetryBtn"));
    h.step(2);
    EXPECT_FALSE(gm().isGameOver);
    EXPECT_TRUE(level().gameStarted) << "no menu after a retry";
    EXPECT_FALSE(h.find("MainMenu/Card"));
    // The flag carries the retry across the reload and is cleared once used. Otherwise the next
    // ordinary visit would skip the menu as well.
    EXPECT_FALSE(GameManager::restart);
}

}  // namespace

// Sky Climber: the save file, the menu, the one-way platforms, scoring, the new-best effect,
// the sound switch, and a run's end (by an enemy or a fall) reloading into the menu once.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/services/save_record.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text_view.h"
#include "games/platform-climber/climber.h"
#include "games/platform-climber/game_manager.h"
#include "games/platform-climber/game_menu.h"
#include "games/platform-climber/scene.h"
#include "kit/arcade.h"
#include "kit/kit.h"
#include "tests/support/save_fixtures.h"
#include "tests/support/harness.h"

using namespace Game_3;

namespace {

using fixtures::hex;
using fixtures::text;

// Writes the int low byte first, so 30 becomes 1e 00 00 00. The cast to unsigned comes before the
// shift, which keeps the result well defined for negative values too.
std::string le32(int v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xff));
    return s;
}

// Game_3.GameData as .NET's BinaryFormatter writes it: four bools, two ints and a bool
// array of five (an array record after the class), as the game writes it.
std::string record(bool music, int best) {
    // The member names must stay in this order and number seven, because the reader matches the
    // values that follow to them by position.
    std::string v = fixtures::classStart("Game_3.GameData", 7) + text("isGameStartedFirstTime") + text("isMusicOn") +
                    text("fbBtnClicked") + text("twitterBtnClicked") + text("bestScore") + text("lastScore") +
                    text("achievements") + hex("00 00 00 00 00 00 07  01 01 01 01 08 08 01  02000000");
    // The values come in the order of the names: isGameStartedFirstTime false, the music switch,
    // two more false bools, the best score and a lastScore of 0. The achievements are only a
    // reference here, and their elements follow in the array record.
    v += hex("00");
    v.push_back(music ? 1 : 0);
    v += hex("00 00") + le32(best) + le32(0) + hex("09 03000000") + hex("0f 03000000 05000000 01 00 00 00 00 00 0b");
    return v;
}

// Drives the real scene through the harness. Helpers that need a menu, a player or platforms work
// only after open(), and those that act on a run expect play() as well. A failed ASSERT inside a
// helper leaves just that helper, and the test itself carries on.
struct Climber : ::testing::Test {
    harness::Harness h;
    // lastRun is static, so a score left by one test would still be there when the next one opens
    // its menu.
    void SetUp() override { GameMenu::lastRun = -1; }
    std::string save() const { return h.dataDir() + "/Game_3.GameData.dat"; }
    void open() {
        ASSERT_TRUE(h.load(entry().buildIndex));
        h.step();
    }
    // The instance is looked up on every call, so after a reload gm() and player() give the new
    // scene's objects. A reference kept from before the reload would point at destroyed ones.
    GameManager& gm() { return *GameManager::instance; }
    PlayerController& player() { return *PlayerController::instance; }
    engine::Rigidbody2D& body() { return *player().body; }
    // The path has to exist, since the found object is used without a check. Tests for an absent
    // object call h.find themselves.
    std::string textOf(const std::string& path) { return h.find(path)->getComponent<engine::TextView>()->text; }
    std::string best() { return textOf("MenuCanvas/GamePanel/BestScore"); }
    std::string bestLabel() { return textOf("MenuCanvas/GamePanel/BestText"); }
    void play() {
        ASSERT_TRUE(h.tapOn("MenuCanvas/GamePanel/PlayBtn"));
        h.step();
        ASSERT_TRUE(gm().startGame);
    }
    // The active platforms, lowest first.
    std::vector<PlatformController*> platforms() {
        // Platforms that are switched off are left out, so index 0 is the lowest one in use. The
        // pointers belong to the current scene and must not be kept across a reload.
        std::vector<PlatformController*> out;
        for (auto* p : h.world().findObjectsOfType<PlatformController>())
            if (p->gameObject()->activeInHierarchy()) out.push_back(p);
        std::sort(out.begin(), out.end(), [](auto* a, auto* b) {
            return a->transform().position().y < b->transform().position().y;
        });
        return out;
    }
    engine::Collider2D& playerCollider() { return *player().gameObject()->getComponent<engine::Collider2D>(); }
    // The player reaching a platform, as its trigger reports it.
    void reach(PlatformController* p) { p->onTriggerEnter2D(playerCollider()); }
    void endByEnemy() {
        engine::GameObject* enemy = nullptr;
        // The search includes inactive enemies, since there may be no active one near the start.
        // Whichever comes last is used, then switched on before the player's trigger handler is
        // called directly, so no physics contact is needed.
        for (auto* e : h.world().findObjectsOfType<EnemyController>(true)) enemy = e->gameObject();
        ASSERT_NE(enemy, nullptr);
        enemy->setActive(true);
        player().onTriggerEnter2D(*enemy->getComponent<engine::Collider2D>());
    }
};

TEST_F(Climber, AFirstStartWritesTheDefaultRecordAndTheMenuShowsBestZero) {
    open();
    EXPECT_EQ(GameManager::savePath(), save());
    // Flushing completes any pending write, so the bytes read next are the finished file.
    engine::saves::flush();
    EXPECT_EQ(harness::readBytes(save()), record(true, 0));
    EXPECT_EQ(bestLabel(), "Best");
    EXPECT_EQ(best(), "0");
    EXPECT_FALSE(h.find("MenuCanvas/GamePanel/Medal")) << "no medal at 0";
}

TEST_F(Climber, ARunOfThirtyIsSavedByteForByteAndTheReloadedMenuShowsIt) {
    open();
    play();
    // The score is set by hand instead of landing thirty times, and one frame passes with it
    // before the run ends.
    gm().currentScore = 30;
    h.step();
    endByEnemy();
    // The reload waits half a second after the hit, so 0.7 seconds covers the delay and the start
    // of the new scene.
    h.wait(0.7f);
    ASSERT_NE(GameManager::instance, nullptr);
    EXPECT_FALSE(gm().startGame) << "the reload brings the menu";
    EXPECT_EQ(bestLabel(), "Best");
    EXPECT_EQ(best(), "30");
    EXPECT_EQ(textOf("MenuCanvas/GamePanel/LastRun"), "Score 30");
    // A score of 30 lies between 25 and 39, which is tier 1.
    auto* medal = h.find("MenuCanvas/GamePanel/Medal")->getComponent<engine::ImageView>();
    EXPECT_EQ(medal->color, kit::arcade::medalColor(1)) << "silver for 30";
    engine::saves::flush();
    EXPECT_EQ(harness::readBytes(save()), record(true, 30));
    h.relaunch();
    open();
    EXPECT_EQ(best(), "30");
    EXPECT_FALSE(h.find("MenuCanvas/GamePanel/LastRun")) << "a run's score shows once, after that run";
}

TEST_F(Climber, TheGameMedalsAreBronzeSilverAndGoldOnly) {
    open();
    struct Case {
        // Each threshold is tried with the score just below it: 9 and 10, 24 and 25, 39 and 40.
        // Tier -1 means no medal, and 100 still gives 2, so there is no tier above gold.
        int score, tier;
    } cases[] = {{9, -1}, {10, 0}, {24, 0}, {25, 1}, {39, 1}, {40, 2}, {100, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(kit::arcade::medalTier(c.score), c.tier);
    }
}

TEST_F(Climber, ADamagedOrForeignSaveIsAFirstStartAndIsKeptAside) {
    std::string foreign = record(false, 77);
    // The replacement name has the same length, so the length stored before it still fits and the
    // record stays well formed. Only the class name makes it foreign.
    foreign.replace(foreign.find("Game_3"), 6, "Game_4");
    // The three cases are bytes that are no record at all, a record cut off after 90 bytes, and a
    // complete record of another class.
    const std::string cases[] = {"garbage", record(false, 77).substr(0, 90), foreign};
    for (const std::string& bytes : cases) {
        // The copy from the previous pass is removed, so the one found below must come from this
        // pass.
        std::filesystem::remove(save() + ".damaged");
        harness::writeBytes(save(), bytes);
        open();
        // The bad records hold 77 and music off, so a value taken over from them would differ from
        // the defaults expected here.
        EXPECT_EQ(gm().bestScore, 0);
        EXPECT_TRUE(gm().isMusicOn);
        engine::saves::flush();
        EXPECT_EQ(harness::readBytes(save()), record(true, 0));
        EXPECT_EQ(harness::readBytes(save() + ".damaged"), bytes);
    }
}

TEST_F(Climber, StoredAchievementsOfAnyLengthReadAsFive) {
    struct Case {
        const char* what;
        std::optional<std::vector<bool>> stored;
        std::vector<bool> read;
    } cases[] = {
        {"none", std::nullopt, {false, false, false, false, false}},
        {"two", std::vector<bool>{true, true}, {true, true, false, false, false}},
        {"seven", std::vector<bool>{false, true, false, false, true, true, true}, {false, true, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::nrbf::Record r = GameData{false, true, false, false, 12, 0, {}}.toRecord();
        // Achievements are the last member of the record, so back() reaches them. They are
        // replaced by an empty value or by an array of another length: two flags are filled up
        // with false, and seven are cut after the fifth.
        r.members.back().value = c.stored ? engine::nrbf::PrimitiveArray::ofBools(*c.stored)
                                          : engine::nrbf::Value{};
        ASSERT_TRUE(engine::saves::save(save(), r));
        open();
        EXPECT_EQ(gm().bestScore, 12) << "the record was read, not reset";
        EXPECT_EQ(gm().achievements, c.read);
    }
}

TEST_F(Climber, TapsBeforePlayDoNotJumpAndATapAfterClimbsToTheNextPlatform) {
    open();
    // The player first comes to rest, so that y0 is its standing height and not a point on the way
    // down.
    h.wait(0.5f);
    const float y0 = player().transform().position().y;
    h.tap(270, 750);
    h.wait(0.6f);
    EXPECT_EQ(player().jumps, 0);
    EXPECT_NEAR(player().transform().position().y, y0, 0.05f);
    EXPECT_EQ(gm().currentScore, 0);

    play();
    h.tap(270, 750);
    h.step(8);
    EXPECT_EQ(player().jumps, 1);
    // Rising, it passes through the platform above (the layer change takes effect at once).
    h.wait(0.15f);
    EXPECT_EQ(player().gameObject()->layer, kPassLayer);
    // By now the rise is over and the player has come down again. The normal layer must be back
    // for the landing, otherwise it would drop through the platform it has just passed.
    h.wait(1.5f);
    EXPECT_EQ(player().gameObject()->layer, kPlayerLayer);
    EXPECT_GT(player().transform().position().y, y0 + 2.0f) << "standing on the next platform";
    EXPECT_EQ(gm().currentScore, 1);
    EXPECT_FALSE(gm().gameOver);
}

TEST_F(Climber, APlatformScoresOnceUntilItIsRecycled) {
    open();
    play();
    PlatformController* p = platforms()[2];
    reach(p);
    // The second contact with the same platform adds nothing, so the score stays at 1.
    reach(p);
    EXPECT_EQ(gm().currentScore, 1);
    EXPECT_TRUE(p->isGreen());
    // Left far below, it goes back to the pool; placed again, it can score again.
    player().transform().setPosition({0, p->transform().position().y + 3.5f, 0});
    // The player was put 3.5 units above the platform, and one frame is enough for the platform to
    // switch itself off.
    h.step();
    EXPECT_FALSE(p->gameObject()->activeSelf());
    p->gameObject()->setActive(true);
    // Switching the platform on and calling Settings stands for a new placement. Afterwards it is
    // no longer green, and that is what lets it score again.
    p->Settings();
    EXPECT_FALSE(p->isGreen());
    // The score is read afresh, so whatever happened while the player was moved does not affect
    // the comparison.
    const int before = gm().currentScore;
    reach(p);
    EXPECT_EQ(gm().currentScore, before + 1);
}

TEST_F(Climber, TheNewBestEffectPlaysOnceOnTheFirstPointBeyondTheBest) {
    // With a stored best of 2, points 1 and 2 only reach it. Point 3 is the first beyond it and
    // starts the effect, and point 4 must not start another.
    ASSERT_TRUE(engine::saves::save(save(), GameData{false, true, false, false, 2, 0, {}}.toRecord()));
    open();
    play();
    auto effects = [&] {
        int n = 0;
        for (auto* d : h.world().findObjectsOfType<DeactivateObject>())
            if (d->gameObject()->activeSelf()) ++n;
        return n;
    };
    const int expected[] = {0, 0, 1, 1};  // after points 1, 2, 3, 4
    // The list is taken once, so the order stays fixed while the run goes on. Index i + 1 leaves
    // out the lowest platform.
    std::vector<PlatformController*> ps = platforms();
    for (int i = 0; i < 4; ++i) {
        reach(ps[static_cast<size_t>(i + 1)]);
        h.step();
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(effects(), expected[i]);
        EXPECT_EQ(gm().scoreEffect, expected[i]);
    }
    // The best follows the score during the run, without waiting for the game to end.
    EXPECT_EQ(gm().bestScore, 4);
}

TEST_F(Climber, TurningSoundOffSavesAtOnceAndTheNextVisitStartsMuted) {
    open();
    ASSERT_TRUE(h.tapOn("MenuCanvas/GamePanel/SoundBtn"));
    h.step();
    EXPECT_FALSE(kit::arcade::soundOn());
    EXPECT_TRUE(kit::soundOn()) << "the game's switch mutes the game, not the app";
    engine::saves::flush();
    EXPECT_EQ(harness::readBytes(save()), record(false, 0));
    // Going to scene 0 and back is a new visit within the same launch, so the switch has to be
    // applied again when the game opens.
    ASSERT_TRUE(h.load(0));
    h.step();
    open();
    EXPECT_FALSE(kit::arcade::soundOn());
    EXPECT_EQ(h.find("MenuCanvas/GamePanel/SoundBtn/Icon")->getComponent<engine::ImageView>()->sprite,
              kit::iconSprite(kit::Icon::SoundOff));
}

TEST_F(Climber, ARunEndsOnceAndReloadsIntoTheMenuOnce) {
    open();
    play();
    gm().currentScore = 3;
    endByEnemy();
    // The old menu is remembered to tell whether a reload has happened. After the reload the
    // pointer is only compared, never followed.
    GameMenu* menu = GameMenu::instance;
    h.step(10);
    EXPECT_EQ(menu->gameOverRoutines, 1);
    EXPECT_EQ(GameMenu::instance, menu) << "not reloaded before half a second";
    h.wait(0.5f);
    ASSERT_NE(GameMenu::instance, nullptr);
    EXPECT_NE(GameMenu::instance, menu);
    GameMenu* reloaded = GameMenu::instance;
    // A further second is twice the reload delay, so a second routine still pending would have
    // replaced the menu by then.
    h.wait(1.0f);
    EXPECT_EQ(GameMenu::instance, reloaded) << "one reload only";
    EXPECT_FALSE(gm().gameOver);
    EXPECT_FALSE(gm().startGame);
}

TEST_F(Climber, AFallBelowEveryPlatformEndsTheRun) {
    open();
    play();
    h.wait(0.3f);
    // Six units down puts the player below the platforms, and the following frames must notice the
    // fall without any enemy.
    player().transform().setPosition({0, player().transform().position().y - 6, 0});
    h.step(2);
    EXPECT_TRUE(gm().gameOver);
}

TEST_F(Climber, TheStartIsClearOfEnemiesSoWaitingOnTheMenuEndsNothing) {
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        // The seed is set before the scene loads, so that it governs the random choices made while
        // the platforms are laid out. Five seeds give five layouts to check.
        h.world().random.setSeed(seed);
        open();
        for (auto* p : platforms()) EXPECT_FALSE(p->lastEnemy.get());
        h.wait(6.0f);
        EXPECT_FALSE(gm().gameOver);
        EXPECT_EQ(GameMenu::instance->gameOverRoutines, 0);
    }
}

}  // namespace

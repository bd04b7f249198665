// Falling animals: the save file, the menu, a run to game over and retry, and the taps.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/synth.h"
#include "engine/core/time.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/services/url_opener.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text_view.h"
#include "games/falling-animals/boxes.h"
#include "games/falling-animals/GameManager.h"
#include "games/falling-animals/play.h"
#include "games/falling-animals/scene.h"
#include "kit/kit.h"
#include "kit/store_page.h"
#include "tests/support/save_fixtures.h"
#include "tests/support/harness.h"

using namespace Game_1;

namespace {

using fixtures::hex;
using fixtures::text;

// Game_1.GameData as .NET's BinaryFormatter writes it: header, library 2, class 1 with
// three members (bool, bool, int), the values, message end.
std::string record(bool first, bool music, int hiScore) {
    std::string v = hex("00 01000000 ffffffff 01000000 00000000 0c 02000000") +
                    text("Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null") +
                    hex("05 01000000") + text("Game_1.GameData") + hex("03 000000") + text("isGameStartedFirstTime") +
                    text("isMusicOn") + text("hiScore") + hex("00 00 00 01 01 08 02000000");
    // The three values follow in the order their names were listed. A bool takes one byte and the
    // int four, with no padding between them.
    v.push_back(first ? 1 : 0);
    v.push_back(music ? 1 : 0);
    // The score goes out lowest byte first, so 77 becomes 4d 00 00 00. The cast to unsigned keeps
    // the shift well defined for a negative score too.
    for (int i = 0; i < 4; ++i) v.push_back(static_cast<char>((static_cast<uint32_t>(hiScore) >> (8 * i)) & 0xff));
    v.push_back(0x0b);
    return v;
}

// gtest builds this fixture anew for each test, so no test sees the harness of another.
struct FallingAnimals : ::testing::Test {
    harness::Harness h;
    std::string save() const { return h.dataDir() + "/Game_1.GameData.dat"; }
    // A failed ASSERT_TRUE here only leaves open(), not the calling test. The single step gives
    // the new scene one frame before the test looks at it.
    void open(int scene) {
        ASSERT_TRUE(h.load(scene));
        h.step();
    }
    void openPlay() { open(playEntry().buildIndex); }
    // The singleton is read again on each call, so the tests can go on using gm() after a scene
    // load or a relaunch. It needs a scene that has set the singleton, as there is no null check.
    GameManager& gm() { return *GameManager::singleton; }
    // A block of `kind` placed at (x, y), falling as the spawner says.
    engine::GameObject* block(int kind, float x, float y) {
        return ObjectPooling::Instance()->take(kind, {x, y, 0});
    }
    // Turns a tag into its index in kKindTable, the number block() expects. An unknown tag gives
    // -1, which allowed() would turn into kind 0.
    int kindOf(const std::string& tag) {
        for (int k = 0; k < kKinds; ++k)
            if (tag == kKindTable[static_cast<size_t>(k)].tag) return k;
        return -1;
    }
    // An allowed kind for the current forbidden one.
    int allowed() { return (kindOf(gm().currentBox) + 1) % kKinds; }
    // Only the component is switched off: a test can still set forceY or call Spawn() and update()
    // on it by hand.
    void hold() { BoxSpawner::Instance()->setEnabled(false); }  // no random spawns
    std::string menuBest() { return h.find("ArcadeMenu/BestScore")->getComponent<engine::TextView>()->text; }
};

TEST_F(FallingAnimals, AFirstLaunchWritesTheDefaultRecordInTheDataDirectory) {
    open(entry().buildIndex);
    EXPECT_EQ(GameManager::savePath(), save());
    // The first flag is already false on disk after the first start, while music is on and the
    // best is 0.
    EXPECT_EQ(harness::readBytes(save()), record(false, true, 0));
    EXPECT_EQ(menuBest(), "BEST 0");
}

TEST_F(FallingAnimals, ANewBestIsSavedByteForByteAndShownAtTheNextLaunch) {
    openPlay();
    hold();
    for (int i = 0; i < 3; ++i) {
        // Any kind but the forbidden one scores a point. The block gets one frame before it is
        // tapped.
        engine::GameObject* b = block(allowed(), 0, 5);
        h.step();
        ASSERT_TRUE(h.tapOn(b));
        // A caught animal is switched off, not destroyed, so the pointer can still be asked. No
        // step is needed first, because tapOn runs the frames of the tap itself.
        EXPECT_FALSE(b->activeSelf());
    }
    EXPECT_EQ(PlayerController::Instance()->score, 3);
    EXPECT_TRUE(PlayerController::Instance()->changeScorePanelColor);
    // The best is on disk while the play scene is still running, before any game over.
    EXPECT_EQ(harness::readBytes(save()), record(false, true, 3));
    // The world starts again but the data directory stays, so the 3 shown below can only come from
    // the file.
    h.relaunch();
    open(entry().buildIndex);
    EXPECT_EQ(menuBest(), "BEST 3");
    EXPECT_EQ(gm().hiScore, 3);
}

TEST_F(FallingAnimals, ADamagedOrForeignSaveIsAFirstStartAndIsKeptAside) {
    // Music off and a best of 77 both differ from the defaults, so a value that leaked out of a
    // rejected save would show in the checks below.
    std::string foreign = record(false, false, 77);
    // Both names have six characters, so the record keeps its length and layout and only the class
    // name is wrong.
    foreign.replace(foreign.find("Game_1"), 6, "Game_2");
    // The cases are text that is no record at all, a good record cut off after 60 bytes, and a
    // complete record of another class.
    const std::string cases[] = {"garbage", record(false, false, 77).substr(0, 60), foreign};
    for (const std::string& bytes : cases) {
        // The copy kept by the previous pass must go, or the last check could be reading an old
        // one.
        std::filesystem::remove(save() + ".damaged");
        harness::writeBytes(save(), bytes);
        open(entry().buildIndex);
        EXPECT_EQ(gm().hiScore, 0);
        EXPECT_TRUE(gm().isMusicOn);
        // The bad file has been replaced by a fresh default record, and the next line checks that
        // its bytes moved to the .damaged copy unchanged.
        EXPECT_EQ(harness::readBytes(save()), record(false, true, 0));
        EXPECT_EQ(harness::readBytes(save() + ".damaged"), bytes);
    }
}

TEST_F(FallingAnimals, MenuPlayGameOverAndRetry) {
    open(entry().buildIndex);
    ASSERT_TRUE(h.tapOn("ArcadeMenu/PlayBtn"));
    // The tap asks for the play scene. These frames let it load before its objects are used.
    h.step(2);
    ASSERT_NE(PlayerController::Instance(), nullptr);
    hold();
    // An allowed animal reaching the bottom line ends the game and freezes the rest.
    engine::GameObject* b = block(allowed(), 0, 2.5f);
    h.wait(1.5f);
    EXPECT_TRUE(gm().isGameOver);
    EXPECT_TRUE(h.find("ArcadeGameOver/GameOverPanel")->activeSelf());
    // The animal is still there after the game over but no longer falls.
    EXPECT_EQ(b->getComponent<engine::Rigidbody2D>()->velocity().y, 0.0f);
    ASSERT_TRUE(h.tapOn("ArcadeGameOver/GameOverPanel/Card/RetryBtn"));
    h.step(2);
    // Retry must clear the flag, the panel and the score together, since a leftover in any of them
    // would show in the new game.
    EXPECT_FALSE(gm().isGameOver);
    EXPECT_FALSE(h.component<kit::arcade::GameOverPanel>()->shown);
    EXPECT_EQ(PlayerController::Instance()->score, 0);
}

TEST_F(FallingAnimals, TheForbiddenAnimalPassesTheLineAndGoesOnceItCrossesZero) {
    openPlay();
    hold();
    // At 3.7 units a second a step of 0.074 is 0.02 s. From 2.5 the animal is at 0.058 after 33
    // steps and at -0.016 after 34, so a test for exactly zero would miss it.
    BoxSpawner::Instance()->forceY = -3.7f;  // steps of 0.074 never land on y == 0 exactly
    engine::GameObject* b = block(kindOf(gm().currentBox), 0, 2.5f);
    // Half a second brings it to 2.5 - 1.85 = 0.65, still above zero. The crossing comes at about
    // 0.68 s, inside the second wait.
    h.wait(0.5f);
    EXPECT_TRUE(b->activeSelf());
    h.wait(0.5f);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_FALSE(gm().isGameOver);
}

TEST_F(FallingAnimals, TappingTheForbiddenAnimalEndsTheGame) {
    openPlay();
    hold();
    engine::GameObject* b = block(kindOf(gm().currentBox), 0, 5);
    h.step();
    ASSERT_TRUE(h.tapOn(b));
    // The game ends within the tap itself and the point is not counted.
    EXPECT_TRUE(gm().isGameOver);
    EXPECT_EQ(PlayerController::Instance()->score, 0);
}

TEST_F(FallingAnimals, EveryTouchOfAFrameIsLookedAt) {
    openPlay();
    hold();
    // The two blocks stand in the outer lanes, so neither covers the other when both are touched.
    engine::GameObject* a = block(allowed(), -1.8f, 5);
    engine::GameObject* b = block(allowed(), 1.8f, 5);
    h.step();
    auto pa = h.screenPoint(a), pb = h.screenPoint(b);
    // screenPoint gives an optional, and both points are dereferenced below.
    ASSERT_TRUE(pa && pb);
    // A finger on the empty sky first, then the two animals, all in one frame.
    h.down(0, 270, 500);
    // The finger that hits nothing comes first, so a loop that stopped at the first miss would
    // score 0 here instead of 2.
    h.down(1, pa->x, pa->y);
    h.down(2, pb->x, pb->y);
    h.step();
    EXPECT_EQ(PlayerController::Instance()->score, 2);
}

TEST_F(FallingAnimals, TheMusicPickWorksWithOneClipOrMany) {
    openPlay();
    BackgroundMusic& music = *BackgroundMusic::instance;
    const engine::ClipPtr clip = music.clips.at(0);
    // Pairs of clip count and expected index. No clips gives -1, a single clip gives 0, and from
    // two clips on the first is left out, so two clips can only give 1.
    const std::pair<size_t, int> cases[] = {{0, -1}, {1, 0}, {2, 1}};
    for (auto [count, expected] : cases) {
        music.clips.assign(count, clip);
        EXPECT_EQ(music.pickClip(), expected) << count;
    }
    music.clips.assign(3, clip);
    // With three clips the pick is random between 1 and 2. If index 0 were as likely as the
    // others, twenty picks would miss it only about 3 times in 10000.
    for (int i = 0; i < 20; ++i) EXPECT_GE(music.pickClip(), 1);
}

TEST_F(FallingAnimals, TheGamesMuteStaysInTheGame) {
    open(entry().buildIndex);
    ASSERT_TRUE(h.tapOn("ArcadeMenu/SoundBtn"));
    h.step();
    EXPECT_FALSE(kit::arcade::session()->gameSound);
    EXPECT_EQ(harness::readBytes(save()), record(false, false, 0));
    EXPECT_FALSE(kit::arcade::soundOn());
    auto& audio = h.world().system<engine::AudioSystem>();
    // The mute is a flag of the game. The master volume belongs to the whole world and would
    // silence the other games too.
    EXPECT_EQ(audio.masterVolume(), 1.0f);
    // The play scene keeps it quiet: no music.
    openPlay();
    h.wait(0.5f);
    // The music object exists in the play scene, but the stored setting keeps its source from
    // starting.
    EXPECT_FALSE(BackgroundMusic::instance->source.get()->isPlaying());
    // The other toys keep their sound (bubble wrap, through the hub).
    open(0);
    open(2);
    h.step();
    EXPECT_EQ(audio.masterVolume(), 1.0f);
    EXPECT_TRUE(kit::arcade::soundOn());
    // Voices may already be in use, so the effect is judged by the rise in the count and not by an
    // absolute number.
    const int before = audio.mixer().voicesInUse();
    kit::playEffect(engine::synth::arcadeSound(engine::synth::ArcadeSound::Blip));
    h.step();
    EXPECT_GT(audio.mixer().voicesInUse(), before);
}

TEST_F(FallingAnimals, APauseStopsTimeOnlyWhileTheGameIsShown) {
    openPlay();
    ASSERT_TRUE(h.tapOn("ArcadePause/PauseBtn"));
    h.step();
    // The time scale belongs to the world and not to the scene, so a paused game that is left
    // without restoring it would freeze the next scene.
    EXPECT_EQ(h.world().time.timeScale, 0.0f);
    EXPECT_TRUE(h.find("ArcadePause/PausePanel")->activeSelf());
    // Leaving through the overlay's home button.
    open(0);
    EXPECT_EQ(h.world().time.timeScale, 1.0f);
    // Resume gives time back too.
    openPlay();
    ASSERT_TRUE(h.tapOn("ArcadePause/PauseBtn"));
    h.step();
    ASSERT_TRUE(h.tapOn("ArcadePause/PausePanel/Card/ResumeBtn"));
    h.step();
    EXPECT_EQ(h.world().time.timeScale, 1.0f);
}

TEST_F(FallingAnimals, SpeedUpsComeAtTheGrowingMilestones) {
    openPlay();
    hold();
    BoxSpawner& s = *BoxSpawner::Instance();
    s.setEnabled(true);
    const float start = s.forceY;
    int speedUps = 0;
    // update() is called by hand once for each score, so no frames or animals are involved. The
    // loop ends at 81 because a milestone counts only when it is passed, and 80 is the fifth.
    for (int score = 1; score <= 81; ++score) {
        const float before = s.forceY;
        gm().currentScore = score;
        s.update();
        // The gaps between milestones grow by 5: 10, 15, 20, then 25.
        if (s.forceY != before) ++speedUps;
    }
    EXPECT_EQ(speedUps, 5);  // past 10, 20, 35, 55 and 80
    EXPECT_LT(s.forceY, start);
    // Falling is negative, so a faster fall is a smaller number and maxForceY is the lower limit.
    EXPECT_GE(s.forceY, s.maxForceY);
}

TEST_F(FallingAnimals, ANewBestTurnsTheScorePanelRedAndTheColourCodeIsTranslucent) {
    openPlay();
    hold();
    // The manager and the player controller each hold their own best, so both are set after the
    // scene has loaded.
    gm().hiScore = 1;
    PlayerController::Instance()->hiScore = 1;
    engine::ImageView* panel = h.find("Instruction/ScorePanel")->getComponent<engine::ImageView>();
    const engine::Color red = h.component<GUIManager>()->newBestColor;
    // A score that only reaches the old best is not a new one; the next point is.
    const std::pair<int, bool> steps[] = {{1, false}, {2, true}};
    for (auto [score, isRed] : steps) {
        engine::GameObject* b = block(allowed(), 0, 5);
        h.step();
        ASSERT_TRUE(h.tapOn(b));
        // One more frame lets the panel take its colour from the new score.
        h.step();
        EXPECT_EQ(PlayerController::Instance()->score, score);
        EXPECT_EQ(panel->color == red, isRed) << score;
    }
    EXPECT_NEAR(h.find("Instruction/InstructionPanel/ColorCode")->getComponent<engine::ImageView>()->color.a, 100.0f / 255.0f,
                1e-4f);
}

TEST_F(FallingAnimals, EveryLaneEntersBelowTheBarAndThePauseButton) {
    openPlay();
    BoxSpawner& s = *BoxSpawner::Instance();
    // This must come before hold(), while the spawner is still running to notice the touch.
    h.tap(270, 500);  // the first touch starts the launches
    hold();
    for (float lane : {-1.8f, 0.0f, 1.8f}) {
        // Animals left from the previous lane are switched off, so that neither the search nor the
        // tap below can find one of them.
        for (BoxController* c : h.world().findObjectsOfType<BoxController>()) c->gameObject()->setActive(false);
        // With a single lane in the list the spawn position is no longer random.
        s.lanes = {lane};
        s.forceY = -0.01f;  // all but still, so the tap lands where it aims
        const int before = PlayerController::Instance()->score;
        engine::GameObject* b = nullptr;
        // A spawn of an allowed kind (the kind is random).
        for (int tries = 0; tries < 50 && !b; ++tries) {
            // A forbidden animal is switched off again and another spawn is tried. Fifty tries
            // bound the loop, and the assertion after it reports a run without luck.
            s.Spawn();
            for (BoxController* c : h.world().findObjectsOfType<BoxController>())
                if (c->gameObject()->activeSelf() && c->gameObject()->tag != gm().currentBox) b = c->gameObject();
                else if (c->gameObject()->activeSelf()) c->gameObject()->setActive(false);
        }
        ASSERT_NE(b, nullptr);
        h.step();
        ASSERT_TRUE(h.tapOn(b)) << lane;
        EXPECT_EQ(PlayerController::Instance()->score, before + 1) << lane;
        // The tap must reach the animal and not the pause button, even in the lane closest to it.
        EXPECT_FALSE(kit::arcade::session()->paused()) << lane;
    }
}

TEST_F(FallingAnimals, TheHintWaitsForTheFirstTouchThenAnAnimalComes) {
    openPlay();
    BoxSpawner& s = *BoxSpawner::Instance();
    engine::GameObject* hint = h.find("Instruction/Hint");
    ASSERT_NE(hint, nullptr);
    auto falling = [&] {
        int n = 0;
        // Blocks come from a pool and are switched off when done, so only the active ones count as
        // falling.
        for (BoxController* c : h.world().findObjectsOfType<BoxController>()) n += c->gameObject()->activeSelf() ? 1 : 0;
        return n;
    };
    // Ten seconds without a touch must neither launch an animal nor end the game.
    h.wait(10);
    EXPECT_FALSE(gm().isGameOver);
    EXPECT_TRUE(s.waiting);
    EXPECT_EQ(falling(), 0);
    EXPECT_TRUE(hint->activeSelf());
    h.tap(270, 500);
    EXPECT_FALSE(s.waiting);
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_EQ(falling(), 1);
}

TEST_F(FallingAnimals, TheGameOverCardShowsNoMedal) {
    openPlay();
    hold();
    // The game over is forced by setting the manager's fields, so no animal has to fall. The score
    // is well above zero, so the missing medal is not due to an empty game.
    gm().currentScore = 47;
    gm().isGameOver = true;
    h.step(3);
    kit::arcade::GameOverPanel* over = h.component<kit::arcade::GameOverPanel>();
    ASSERT_TRUE(over->shown);
    EXPECT_EQ(over->medalShown, -1);
    EXPECT_FALSE(over->medal->gameObject()->activeSelf());
}

TEST_F(FallingAnimals, TheMenusOtherButtons) {
    struct Case {
        const char* button;
        int opened;
        bool quits;
    };
    // Only the rate button opens a page. Quit is last, so a quit request that stays set cannot
    // upset the checks of the other buttons.
    const Case cases[] = {{"RateBtn", 1, false}, {"LeaderboardBtn", 0, false}, {"FacebookBtn", 0, false}, {"QuitBtn", 0, true}};
    for (const Case& c : cases) {
        open(entry().buildIndex);
        // Openings are counted from here, so those of earlier cases do not matter.
        const int before = engine::url::openCount();
        ASSERT_TRUE(h.tapOn(std::string("ArcadeMenu/") + c.button)) << c.button;
        EXPECT_EQ(engine::url::openCount(), before + c.opened) << c.button;
        if (c.opened) {
            EXPECT_EQ(engine::url::lastOpened(), kit::kDefaultStorePage);
        }
        EXPECT_EQ(h.world().quitRequested(), c.quits) << c.button;
    }
}

}  // namespace

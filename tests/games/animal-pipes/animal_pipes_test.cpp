// Animal pipes: the save file, the pipes, catches and misses, the award and the shake.
#include <gtest/gtest.h>

#include <climits>

#include <filesystem>
#include <set>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/url_opener.h"
#include "engine/ui/text_view.h"
#include "games/animal-pipes/art.h"
#include "games/animal-pipes/GameManager.h"
#include "games/animal-pipes/play.h"
#include "games/animal-pipes/scene.h"
#include "kit/kit.h"
#include "kit/store_page.h"
#include "tests/support/save_fixtures.h"
#include "tests/support/harness.h"

using namespace Game_2;

namespace {

using fixtures::hex;
using fixtures::text;
// Writes the value lowest byte first, so 30 becomes 1e 00 00 00. The cast to unsigned comes before
// the shift so that a negative value keeps its two's complement bytes: -3 becomes fd ff ff ff.
std::string int32(int v) {
    std::string out;
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xff));
    return out;
}
// The count-and-character constructor is needed because false is a zero byte, which a C string
// would take as its end.
std::string flag(bool b) { return std::string(1, b ? 1 : 0); }

// Game_2.GameData as .NET's BinaryFormatter writes it: eight members, the bool array as a
// reference to object 3 written after the class. `unlockedAsInts` declares and writes that
// array as Int32s instead: a well-formed record of another shape.
std::string record(const GameData& d, bool unlockedAsInts = false) {
    std::string v = hex("00 01000000 ffffffff 01000000 00000000 0c 02000000") +
                    text("Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null") +
                    hex("05 01000000") + text("Game_2.GameData") + hex("08 000000");
    // The names here, the type codes after them and the values further down follow one member
    // order. Moving a member means moving it in all three places, or each later value is read
    // under the wrong name.
    for (const char* m : {"isGameStartedFirstTime", "isMusicOn", "hiScore", "points", "textureStyle", "textureUnlocked",
                          "canShowAds", "showRate"})
        v += text(m);
    // One element code serves both the member's declared type and the array's own header, so the
    // Int32 variant agrees with itself and differs from the real class only in shape.
    const std::string item = unlockedAsInts ? "08" : "01";
    v += hex("00 00 00 00 00 07 00 00 01 01 08 08 08 " + item + " 01 01 02000000");
    v += flag(d.isGameStartedFirstTime) + flag(d.isMusicOn) + int32(d.hiScore) + int32(d.points) + int32(d.textureStyle);
    v += hex("09 03000000") + flag(d.canShowAds) + flag(d.showRate);
    // The element count comes from the vector itself, so the record stays well formed whatever
    // length the default `textureUnlocked` has.
    v += hex("0f 03000000") + int32(static_cast<int>(d.textureUnlocked.size())) + hex(item);
    for (bool b : d.textureUnlocked) v += unlockedAsInts ? int32(b) : flag(b);
    return v + hex("0b");
}
// The data a launch leaves on disk once the first-start flag is cleared. Tests change one field of
// it and compare whole files, so an unexpected change to another member also fails them.
GameData firstStart() {
    GameData d;
    d.isGameStartedFirstTime = false;
    return d;
}

struct AnimalPipes : ::testing::Test {
    harness::Harness h;
    std::string save() const { return h.dataDir() + "/Game_2.GameData.dat"; }
    void open(int scene) {
        // A failed ASSERT in a helper returns from the helper only; the calling test carries on.
        // The step after the load gives the new scene a frame before anything is looked up.
        ASSERT_TRUE(h.load(scene));
        h.step();
    }
    void openPlay() {
        open(playEntry().buildIndex);
        // Must follow `open`, since the spawner is reached through the instance of the loaded
        // scene.
        SpawnerController::Instance()->setEnabled(false);  // launches only when a test asks
    }
    // Read through the static pointer on each call, so after another scene load the tests reach
    // the current manager and not one they held earlier.
    GameManager& gm() { return *GameManager::instance; }
    engine::GameObject* pipe(int i) { return h.find("Pipe" + std::to_string(i)); }
    float pipeX(int i) { return pipe(i)->transform().position().x; }
    // An animal of `colour` falling from just above pipe `i`'s mouth.
    engine::GameObject* dropOver(int colour, int i) {
        engine::Vec3 p = pipe(i)->transform().position();
        return ObjectPooling::Instance()->take(colour, {p.x, p.y + 2.4f, 0});
    }
    std::string menuBest() { return h.find("ArcadeMenu/BestScore")->getComponent<engine::TextView>()->text; }
};

TEST_F(AnimalPipes, AFirstLaunchWritesTheDefaultRecordToAFileOfItsOwn) {
    open(entry().buildIndex);
    EXPECT_EQ(GameManager::savePath(), save());
    EXPECT_EQ(harness::readBytes(save()), record(firstStart()));
    EXPECT_FALSE(std::filesystem::exists(h.dataDir() + "/GameInfo.dat"));
}

// Four kinds of bad file go through the same path: plain text, a record cut at 120 bytes, another
// class's record, and the right class with an array of another type. Each must give a best of 0, a
// fresh default file and an exact copy of the old bytes beside it.
TEST_F(AnimalPipes, ADamagedOrForeignSaveIsAFirstStartAndIsKeptAside) {
    GameData other = firstStart();
    other.hiScore = 30;
    std::string foreign = record(other);
    // The first match is inside the class name. The replacement has the same six letters' length,
    // so the rest of the record stays where it was and the name is the only thing wrong.
    foreign.replace(foreign.find("Game_2"), 6, "Game_4");
    for (const std::string& bytes :
         {std::string("not a save"), record(other).substr(0, 120), foreign, record(other, true)}) {
        // Cleared on each pass, so the copy compared at the end was made by this pass.
        std::filesystem::remove(save() + ".damaged");
        harness::writeBytes(save(), bytes);
        open(entry().buildIndex);
        EXPECT_EQ(gm().hiScore, 0);
        EXPECT_EQ(harness::readBytes(save()), record(firstStart()));
        EXPECT_EQ(harness::readBytes(save() + ".damaged"), bytes);
    }
}

// Follows one catch from the score to the file and then to the menu of the next launch.
TEST_F(AnimalPipes, ACatchScoresAndANewBestIsWrittenOnceAndShownNextLaunch) {
    openPlay();
    engine::GameObject* a = dropOver(0, 0);  // red into the red pipe
    h.wait(0.6f);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(gm().currentScore, 1);
    EXPECT_TRUE(pipe(0)->find("PipeAnim")->getComponent<PipeAnim>()->playAnim);
    // Taken after the catch has been handled, so the write for the new best is already counted and
    // a further one would show up as a difference.
    const int writes = gm().saves;
    h.wait(0.5f);  // the score equals the best: no rewrite
    EXPECT_EQ(gm().saves, writes);
    GameData best = firstStart();
    best.hiScore = 1;
    EXPECT_EQ(harness::readBytes(save()), record(best));
    h.relaunch();
    open(entry().buildIndex);
    EXPECT_EQ(menuBest(), "BEST 1");
}

TEST_F(AnimalPipes, TheWrongPipeEndsTheGameAndShakesTheCameraAboutItsRest) {
    openPlay();
    engine::Camera* camera = engine::Camera::main(h.world());
    // The resting place has to be read before the miss, because the shake moves the camera away
    // from it.
    const engine::Vec3 rest = camera->transform().position();
    dropOver(1, 0);  // blue into the red pipe
    h.wait(0.6f);
    ASSERT_TRUE(gm().isGameOver);
    float farthest = 0;
    // Sampled on every frame, since the shake could be near its centre on any single one. The
    // largest distance is what must stay within 0.05, with a little room for float error.
    for (int i = 0; i < 60; ++i) {
        h.step();
        farthest = std::max(farthest, (camera->transform().position() - rest).length());
    }
    EXPECT_LE(farthest, 0.05f + 1e-5f);
    h.wait(0.5f);
    // Compared exactly: the camera must be put back to its rest, not left at the last shaken
    // offset.
    EXPECT_EQ(camera->transform().position(), rest);
    EXPECT_TRUE(h.component<kit::arcade::GameOverPanel>()->shown);
}

// One accepted tap moves the pipes by 1.5. If the second quick tap counted as well, pipe 2 would
// end 3 away from its start.
TEST_F(AnimalPipes, PipesStepWrapAndIgnoreATapWhileMoving) {
    openPlay();
    const float x0 = pipeX(2);
    h.tap(400, 500);  // right half
    h.tap(400, 500);  // within 0.2 s: ignored
    // Outlasts the movement, so the positions read next are final ones and the next tap is not
    // ignored.
    h.wait(0.4f);
    EXPECT_NEAR(pipeX(2), x0 + 1.5f, 1e-4f);
    EXPECT_NEAR(pipeX(7), -5.25f, 1e-4f);  // 5.25 moved right wraps to the left end
    // A tap on the left half undoes the step, including the wrap: pipe 7 goes from -5.25 back to
    // 5.25.
    h.tap(100, 500);
    h.wait(0.4f);
    EXPECT_NEAR(pipeX(2), x0, 1e-4f);
    EXPECT_NEAR(pipeX(7), 5.25f, 1e-4f);
    h.tap(270, 500);  // the middle column does nothing
    h.wait(0.4f);
    EXPECT_NEAR(pipeX(2), x0, 1e-4f);
}

// The award is the score divided by ten, rounded down: 47 gives 4, so 5 points become 9. A medal
// of -1 means none is shown, and an empty text means no award.
TEST_F(AnimalPipes, TheAwardAddsToThePointsOnce) {
    struct Case {
        int points, score, expectedPoints, medal;
        std::string text;
    };
    // A point for every ten: nothing below ten, one from ten to nineteen, two at twenty.
    const Case cases[] = {{5, 47, 9, 2, "+4"}, {5, 9, 5, -1, ""},   {5, 10, 6, 0, "+1"},
                          {5, 19, 6, 0, "+1"}, {5, 20, 7, 0, "+2"}, {0, 80, 8, 4, "+8"},
                          // The balance saturates at the int range's end.
                          {INT_MAX - 1, 47, INT_MAX, 2, "+4"}, {INT_MAX, 10, INT_MAX, 0, "+1"}};
    for (const Case& c : cases) {
        openPlay();
        gm().points = c.points;
        // Saves the starting balance before the run ends, so that the stored total checked below
        // begins from the same number.
        gm().Save();
        gm().currentScore = c.score;
        gm().isGameOver = true;
        // Several frames pass with the game over. An award paid on each frame would turn 5 and 47
        // into 17 instead of 9.
        h.step(3);
        // Near the top of the range only the balance is limited: INT_MAX - 1 with an award of 4
        // stops at INT_MAX, while the text still reads +4.
        EXPECT_EQ(gm().points, c.expectedPoints) << c.score;
        EXPECT_EQ(h.component<kit::arcade::GameOverPanel>()->medalShown, c.medal);
        engine::GameObject* award = h.find("ArcadeGameOver/GameOverPanel/Card/PointText");
        // The text object may not be found when there is no award, and that counts as an empty
        // text.
        EXPECT_EQ(award ? award->getComponent<engine::TextView>()->text : "", c.text);
        EXPECT_EQ(GameManager::stored().points, c.expectedPoints);
    }
}

// A stored skin past the end shows the last one, and a negative one shows the first. The sprite is
// checked on an animal just taken from the pool, before any frame has passed.
TEST_F(AnimalPipes, TheStoredSkinIsKeptToTheSkinsThereAre) {
    const std::pair<int, int> cases[] = {{2, 2}, {9, art::kSkins - 1}, {-3, 0}};
    for (auto [stored, shown] : cases) {
        GameData d = firstStart();
        d.textureStyle = stored;
        // The file must be in place before the scene loads, because the load is what reads it.
        harness::writeBytes(save(), record(d));
        openPlay();
        engine::GameObject* a = dropOver(0, 3);
        EXPECT_EQ(a->find("Sprite")->getComponent<engine::SpriteRenderer>()->sprite, art::animalSprite(0, shown)) << stored;
    }
}

TEST_F(AnimalPipes, TheSoundSwitchSilencesTheGameOnly) {
    open(entry().buildIndex);
    ASSERT_TRUE(h.tapOn("ArcadeMenu/SoundBtn"));
    h.step();
    GameData off = firstStart();
    off.isMusicOn = false;
    EXPECT_EQ(harness::readBytes(save()), record(off));
    openPlay();
    h.wait(0.3f);
    EXPECT_FALSE(h.find("Music")->getComponent<engine::AudioSource>()->isPlaying());
    // The game's own switch is off here. Back in scene 0 the same query must answer true again,
    // unless the kit's overall sound is itself off, which the second half of that later condition
    // allows for.
    EXPECT_FALSE(kit::arcade::soundOn());
    open(0);
    EXPECT_TRUE(kit::arcade::soundOn() || !kit::soundOn());
    // Back on: the music plays.
    open(entry().buildIndex);
    ASSERT_TRUE(h.tapOn("ArcadeMenu/SoundBtn"));
    openPlay();
    h.wait(0.3f);
    EXPECT_TRUE(h.find("Music")->getComponent<engine::AudioSource>()->isPlaying());
}

TEST_F(AnimalPipes, ALaunchNeverUsesTheSamePointTwiceInARow) {
    openPlay();
    SpawnerController& s = *SpawnerController::Instance();
    std::set<int> used;
    // Before any launch this is -1, so the first comparison holds for every point.
    int last = s.lastI;
    for (int i = 0; i < 40; ++i) {
        s.launch();
        EXPECT_NE(s.lastI, last);
        last = s.lastI;
        used.insert(last);
    }
    // Forty launches must reach all four points; merely alternating between two would satisfy the
    // check in the loop.
    EXPECT_EQ(used.size(), 4u);
}

TEST_F(AnimalPipes, MenuPlayGameOverAndRetry) {
    open(entry().buildIndex);
    ASSERT_TRUE(h.tapOn("ArcadeMenu/PlayBtn"));
    // Gives the scene change requested by the button time to happen before the new scene's spawner
    // is looked up.
    h.step(2);
    ASSERT_NE(SpawnerController::Instance(), nullptr);
    h.tap(270, 500);  // the first touch starts the launches (the middle moves no pipe)
    // Nobody moves the pipes: the first animal comes down into a pipe of another colour.
    h.wait(4);
    ASSERT_TRUE(gm().isGameOver);
    ASSERT_TRUE(h.tapOn("ArcadeGameOver/GameOverPanel/Card/RetryBtn"));
    h.step(2);
    EXPECT_FALSE(gm().isGameOver);
    EXPECT_EQ(gm().currentScore, 0);
}

// Equalling the best is not a new best, and neither is 0 against 0.
TEST_F(AnimalPipes, NewBestOnlyWhenTheScoreBeatsTheBestTheRunStartedWith) {
    struct Case {
        int bestBefore, score;
        bool newBest;
    };
    const Case cases[] = {{5, 5, false}, {5, 4, false}, {5, 6, true}, {0, 0, false}, {0, 1, true}};
    for (const Case& c : cases) {
        openPlay();
        gm().hiScore = c.bestBefore;
        gm().Save();
        // The first load is only there to write the best to the file. The second makes the run
        // read it back as its starting value.
        openPlay();  // the run starts with the stored best
        gm().currentScore = c.score;
        // The score is seen by the running game before it ends, so the best may already have risen
        // to match it. The panel must still compare with the value from the start of the run.
        h.step(2);
        gm().isGameOver = true;
        h.step(3);
        EXPECT_EQ(h.component<kit::arcade::GameOverPanel>()->newBestText->gameObject()->activeSelf(), c.newBest)
            << c.bestBefore << " then " << c.score;
    }
}

TEST_F(AnimalPipes, TheHintWaitsForTheFirstTouchThenTheLaunchesStart) {
    // Opened without `openPlay`, which would switch off the spawner whose start is being tested.
    open(playEntry().buildIndex);
    SpawnerController& s = *SpawnerController::Instance();
    engine::GameObject* hint = h.find("HintCanvas/Hint");
    ASSERT_NE(hint, nullptr);
    h.wait(10);
    EXPECT_FALSE(gm().isGameOver);
    EXPECT_EQ(s.lastI, -1);
    EXPECT_TRUE(hint->activeSelf());
    h.tap(270, 500);
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_NE(s.lastI, -1);
    // Then the loop's own interval: the next launch comes `time` later.
    const int first = s.lastI;
    // Stops 0.15 s short of the interval; the further 0.3 s ends 0.15 s past it. A launch never
    // repeats its point, so a changed `lastI` is enough to show that one happened.
    h.wait(s.time - 0.15f);
    EXPECT_EQ(s.lastI, first);
    h.wait(0.3f);
    EXPECT_NE(s.lastI, first);
}

// The panel slides in on the first tap, ignores a second one half a second later, and slides out
// once the guard has run out.
TEST_F(AnimalPipes, TheMenuButtonsOpenTheirAddressesAndTheSlidePanelKeepsItsGuard) {
    open(entry().buildIndex);
    MainMenu* menu = h.component<MainMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->slidePanel->activeSelf());
    ASSERT_TRUE(h.tapOn("ArcadeMenu/SlideBtn"));
    EXPECT_FALSE(menu->hidden);
    h.wait(0.5f);
    ASSERT_TRUE(h.tapOn("ArcadeMenu/SlideBtn"));  // inside the guard: ignored
    EXPECT_FALSE(menu->hidden);
    struct Case {
        const char* button;
        int opened;
        const char* address;
    };
    // The like page has no address unless one is set: the opener refuses an empty one.
    const Case cases[] = {{"RateBtn", 1, kit::kDefaultStorePage},
                          {"MoreGamesBtn", 1, kit::kDefaultStorePage},
                          {"FbLikeBtn", 0, nullptr},
                          {"LeaderboardBtn", 0, nullptr}};
    for (const Case& c : cases) {
        // Read again for each button, so the expected count is relative and earlier openings do
        // not matter.
        const int before = engine::url::openCount();
        ASSERT_TRUE(h.tapOn(std::string("ArcadeMenu/SlidePanel/") + c.button)) << c.button;
        EXPECT_EQ(engine::url::openCount(), before + c.opened) << c.button;
        if (c.address) {
            EXPECT_EQ(engine::url::lastOpened(), c.address);
        }
    }
    // Pressing the rate button must also have been saved, not just changed in memory.
    EXPECT_FALSE(GameManager::stored().showRate);
    h.wait(0.8f);  // the guard is over
    ASSERT_TRUE(h.tapOn("ArcadeMenu/SlideBtn"));
    // The flag changes with the tap, but the panel object is only checked for being inactive
    // later, after its slide out has had time to finish.
    EXPECT_TRUE(menu->hidden);
    h.wait(0.6f);
    EXPECT_FALSE(menu->slidePanel->activeSelf());
}

}  // namespace

// The play scene: throws, sticking and failing, apples, stages and bosses, labels, the
// game-over view, the back key and the banner queue.
#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/services/files.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text_view.h"
#include "games/knife-throw/Apple.h"
#include "games/knife-throw/Circle.h"
#include "games/knife-throw/GamePlayManager.h"
#include "games/knife-throw/GeneralFunction.h"
#include "games/knife-throw/Knife.h"
#include "games/knife-throw/KnifeCounter.h"
#include "games/knife-throw/prefabs.h"
#include "games/knife-throw/Toast.h"
#include "knife_fixture.h"

using namespace knife_test;
using namespace Knife;

namespace {

using Play = PlayTest;

// A hit moves the knife from the spawn point to the circle and makes its body kinematic, so it
// turns with the wood from then on. That also takes it out of the spawn point's children, which is
// why waitingKnife() finds the next one.
TEST_F(Play, AThrownKnifeSticksInTheWoodAndTheNextOneSlidesIn) {
    startAt(1);
    holdStill();
    Knife::Knife* first = waitingKnife();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name, "Knife1");
    EXPECT_FALSE(first->isFire);
    throwKnife();
    EXPECT_TRUE(first->isFire);
    EXPECT_TRUE(first->isHitted);
    EXPECT_EQ(first->gameObject()->parent(), circle()->gameObject());
    EXPECT_TRUE(first->rb->isKinematic());
    EXPECT_EQ(circle()->hitedKnife.size(), 1u);
    EXPECT_EQ(GameManager::score(), 1);
    EXPECT_FALSE(GameManager::isGameOver);
    // It stopped at the wood, pointing at the centre, below it.
    engine::Vec3 at = first->transform().position();
    EXPECT_NEAR(at.x, 0, 0.01f);
    EXPECT_LT(at.y, circle()->transform().position().y - 0.9f);
    Knife::Knife* second = waitingKnife();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->gameObject()->name, "Knife2");
    EXPECT_EQ(play()->totalSpawnKnife(), 2);
}

TEST_F(Play, AKnifeThatMeetsAStuckKnifeFailsAndEndsTheGame) {
    startAt(1);
    holdStill();
    // A knife waiting in the wood at the bottom, in the thrown knife's way.
    circle()->RandomLevels = {{0, {}, {90}}};
    // The list now has a single layout, so the index has to be 0 for SpawnKnife() to read an entry
    // that exists.
    circle()->currentLevelndex = 0;
    circle()->SpawnKnife();
    int vibrations = h.input().vibrationCount();
    Knife::Knife* thrown = waitingKnife();
    ASSERT_NE(thrown, nullptr);
    throwKnife(0.3f);
    EXPECT_TRUE(GameManager::isGameOver);
    EXPECT_TRUE(thrown->isHitted);
    EXPECT_EQ(thrown->gameObject()->parent(), h.find("KnifeSpawnPoint")) << "it never stuck";
    EXPECT_EQ(GameManager::score(), 0) << "a fail adds nothing";
    EXPECT_EQ(circle()->hitedKnife.size(), 0u);
    EXPECT_EQ(h.input().vibrationCount(), vibrations + 1);
    for (auto* box : thrown->gameObject()->getComponents<engine::Collider2D>()) EXPECT_FALSE(box->enabled());
    // The game-over view follows half a second after the hit.
    EXPECT_FALSE(h.find("GameOverCanvas/GameOver"));
    h.wait(0.3f);
    EXPECT_TRUE(h.find("GameOverCanvas/GameOver"));
    EXPECT_EQ(h.find("GameOverCanvas/GameOver/Card/FinalStage")->getComponent<engine::TextView>()->text, "Stage 1");
    // Nothing more is spawned, and a last hit no longer breaks the circle.
    h.wait(2.5f);
    EXPECT_EQ(h.find("KnifeSpawnPoint")->childCount(), 0);
    // With one knife in total, the hit below would be the last and would normally break the
    // circle. The finished game is what prevents it.
    circle()->totalKnife = 1;
    engine::GameObject* late = h.world().instantiate(*play()->knifeTemplate, h.find("KnifeSpawnPoint"));
    circle()->OnKnifeHit(late->getComponent<Knife::Knife>());
    EXPECT_FALSE(circle()->broken());
}

// A circle pops in from a fifth of its size; the knives already in it used to have their
// colliders rebuilt that small, below what the physics takes, with a warning each time.
TEST_F(Play, ACirclePoppingInWithKnivesInItWarnsOfNoColliderAndArmsThemOnceGrown) {
    int waiting = 0;
    for (int stage : {2, 3, 4, 6, 7, 8, 9, 11, 12}) {
        // Reset before the stage opens, so that warnings from the pop-in are counted. startAt()
        // then waits 0.45 s, by which time the circle has grown and the colliders must be on.
        engine::resetLogCounts();
        startAt(stage);
        for (auto* knife : circle()->gameObject()->getComponentsInChildren<Knife::Knife>()) {
            // Skips a knife that is not stuck in the wood, as only those placed by the layout
            // matter here.
            if (!knife->isHitted) continue;
            ++waiting;
            for (auto* box : knife->gameObject()->getComponents<engine::Collider2D>())
                EXPECT_TRUE(box->enabled()) << "stage " << stage;
        }
        EXPECT_EQ(engine::logCounts().warnings, 0) << "stage " << stage;
    }
    // Without a single waiting knife, the loop above would pass without having checked a collider.
    EXPECT_GT(waiting, 0) << "no stage had knives waiting in the wood";
}

// The same collision as in the failing throw above, with the switch off before the scene opens.
// The game must still end, so the unchanged count is due to the switch and not to a throw that
// went astray.
TEST_F(Play, NoVibrationWhenTheGamesSwitchIsOff) {
    GameManager::setVibration(false);
    startAt(1);
    holdStill();
    circle()->RandomLevels = {{0, {}, {90}}};
    circle()->currentLevelndex = 0;
    circle()->SpawnKnife();
    int vibrations = h.input().vibrationCount();
    throwKnife();
    EXPECT_TRUE(GameManager::isGameOver);
    EXPECT_EQ(h.input().vibrationCount(), vibrations);
}

TEST_F(Play, AKnifePassingThroughAnAppleCollectsItAndSticksBehindIt) {
    startAt(1);
    holdStill();
    // A chance of 1 makes the apple certain, and angle 90 puts it at the bottom, in the knife's
    // way.
    circle()->RandomLevels = {{1, {90}, {}}};
    circle()->currentLevelndex = 0;
    circle()->SpawnApple();
    Apple* apple = circle()->gameObject()->getComponentInChildren<Apple>();
    ASSERT_NE(apple, nullptr);
    // The reference turns empty when the object is destroyed, so it can still be asked after three
    // seconds, when the plain pointer must no longer be used.
    engine::Ref<engine::GameObject> appleObject = apple->gameObject()->ref();
    throwKnife();
    EXPECT_EQ(GameManager::Apple(), 1);
    EXPECT_EQ(prefs().getInt("Player's Apple"), 1);
    EXPECT_EQ(apple->gameObject()->parent(), nullptr) << "it no longer turns with the circle";
    EXPECT_FALSE(apple->Sprite->enabled());
    EXPECT_EQ(GameManager::score(), 1) << "the knife flew on into the wood";
    EXPECT_EQ(h.find("GeneralFunction")->getComponent<GeneralFunction>()->appleLbl->text, "1");
    h.wait(3.0f);
    EXPECT_FALSE(appleObject) << "gone three seconds later";
}

// The balance starts at the largest 32-bit signed value, so one more apple would not fit.
// Collecting it must leave the stored number as it is.
TEST_F(Play, AnAppleAtTheLargestBalanceKeepsItInsteadOfWrapping) {
    prefs().setInt("Player's Apple", 2147483647);
    startAt(1);
    holdStill();
    circle()->RandomLevels = {{1, {90}, {}}};
    circle()->currentLevelndex = 0;
    circle()->SpawnApple();
    throwKnife();
    EXPECT_EQ(prefs().getInt("Player's Apple"), 2147483647);
}

TEST_F(Play, TheLastKnifeScoresBreaksTheCircleAndTheNextStageFollows) {
    startAt(1);
    holdStill();
    int total = circle()->totalKnife;
    // Held as a reference so the test can tell when the old circle is destroyed, after circle()
    // has moved on to the next one.
    engine::Ref<Circle> first = circle()->ref<Circle>();
    for (int i = 0; i < total; ++i) {
        // The circle is turned by an equal share before each throw, so that no knife meets an
        // earlier one. With six knives they would land 60 degrees apart.
        turnTo(360.0f * i / total);
        throwKnife(0.35f);
    }
    EXPECT_EQ(GameManager::score(), total);
    EXPECT_TRUE(first->broken());
    EXPECT_EQ(GameManager::Stage(), 1);
    // The burst takes 1.5 s before the stage counts up, and the rest covers the arrival of the
    // next circle with a small margin.
    h.wait(1.5f + 0.3f + 0.05f);
    EXPECT_EQ(GameManager::Stage(), 2);
    EXPECT_FALSE(first) << "the old circle is gone";
    ASSERT_NE(circle(), nullptr);
    EXPECT_EQ(circle()->gameObject()->name, "Circle2(Clone)");
    EXPECT_EQ(play()->lblStage->text, "STAGE 2");
    EXPECT_EQ(play()->lblScore->text, std::to_string(total));
}

// Stage 4 has seven knives. Three throws, 50 degrees apart so that none collide, must grey the
// first three icons and leave four active, in that order.
TEST_F(Play, KnifeIconsGreyOutOneAThrow) {
    startAt(4);
    holdStill();
    ASSERT_EQ(circle()->totalKnife, 7);
    KnifeCounter* counter = KnifeCounter::intance.get();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->iconList.size(), 7u);
    for (int i = 0; i < 3; ++i) {
        turnTo(50.0f * i);
        throwKnife(0.35f);
    }
    ASSERT_FALSE(GameManager::isGameOver);
    nlohmann::json fields;
    counter->dumpFields(fields);
    EXPECT_EQ(fields["iconList"], nlohmann::json({"deactive", "deactive", "deactive", "active", "active", "active", "active"}));
}

TEST_F(Play, ClearingStageFourShowsTheBossBannerThenTheBoss) {
    startAt(4);
    EXPECT_EQ(play()->lblStage->text, "STAGE 4");
    // Starts the burst directly, so the stage is cleared without having to land all seven knives.
    circle()->startRoutine(circle()->RelaseAllKnife());
    h.wait(1.5f + 0.05f);
    EXPECT_EQ(GameManager::Stage(), 5);
    EXPECT_TRUE(h.find("Banners/BossFightStart"));
    // The banner has now been up for about 1.9 s and the next wait takes it to 2.1 s, so the two
    // checks lie on either side of its two seconds. No circle exists in between, since the boss is
    // created only when the banner ends.
    h.wait(1.85f);
    EXPECT_TRUE(h.find("Banners/BossFightStart")) << "two seconds of banner";
    EXPECT_FALSE(circle());
    h.wait(0.2f);
    EXPECT_FALSE(h.find("Banners/BossFightStart"));
    ASSERT_NE(circle(), nullptr);
    EXPECT_TRUE(circle()->isBoss);
    const std::string& text = play()->lblStage->text;
    // "Boss : " is seven characters long, so a longer text means that a name follows it.
    EXPECT_EQ(text.rfind("Boss : ", 0), 0u) << text;
    EXPECT_GT(text.size(), 7u);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(stageIcon(i)->gameObject()->activeSelf()) << i;
    EXPECT_TRUE(stageIcon(4)->gameObject()->activeSelf());
    EXPECT_EQ(stageIcon(4)->color, play()->stageIconActiveColor);
    EXPECT_EQ(play()->lblStage->color, play()->stageIconActiveColor);
}

TEST_F(Play, ClearingTheBossOfStageTenShowsTheEndBannerThenStageEleven) {
    startAt(10);
    ASSERT_TRUE(circle()->isBoss);
    circle()->startRoutine(circle()->RelaseAllKnife());
    h.wait(1.5f + 0.05f);
    EXPECT_EQ(GameManager::Stage(), 11);
    EXPECT_TRUE(h.find("Banners/BossFightEnd"));
    h.wait(2.0f);
    EXPECT_FALSE(h.find("Banners/BossFightEnd"));
    ASSERT_NE(circle(), nullptr);
    EXPECT_FALSE(circle()->isBoss);
    EXPECT_EQ(circle()->gameObject()->name, "Circle11(Clone)");
    EXPECT_EQ(play()->lblStage->text, "STAGE 11");
    EXPECT_EQ(play()->lblStage->color, play()->stageIconNormalColor);
    // Stage 11 opens a new group of five, so all five icons are back and only the first has the
    // active colour.
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(stageIcon(i)->gameObject()->activeSelf()) << i;
        EXPECT_EQ(stageIcon(i)->color, i < 1 ? play()->stageIconActiveColor : play()->stageIconNormalColor) << i;
    }
}

TEST_F(Play, BeyondStageFiftyCirclesComeFromTheTwelfthOnButNeverTheLast) {
    startAt(51);
    int count = static_cast<int>(play()->circleTemplates.size());
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        play()->spawnCircle();
        engine::GameObject* c = circle()->gameObject();
        // "Circle12(Clone)" is the template at index 11.
        seen.insert(std::stoi(c->name.substr(6)) - 1);
        // Every circle is hidden and destroyed at once, so 400 of them do not pile up in the
        // scene.
        c->setActive(false);
        h.world().destroy(c);
    }
    h.step();
    EXPECT_EQ(*seen.begin(), 11);
    // The last template has index count - 1, so the highest index ever drawn must be one below it.
    // 400 draws make it very likely that both ends of the range turn up.
    EXPECT_EQ(*seen.rbegin(), count - 2);
}

// The badge depends on the score being at least the best one, so 3 against 3 shows it, and so does
// 0 against 0. A score of 3 against 4 shows none and leaves the stored 4 alone.
TEST_F(Play, AnEqualScoreStillShowsTheNewBestBadge) {
    struct Case {
        int best, score;
        bool badge;
        int stored;
    } cases[] = {{3, 3, true, 3}, {2, 3, true, 3}, {4, 3, false, 4}, {0, 0, true, 0}};
    for (const Case& c : cases) {
        startAt(1);
        // Both numbers are set after startAt(), because opening the play scene starts the score
        // again from 0.
        GameManager::setHighScore(c.best);
        GameManager::setScore(c.score);
        play()->GameOver();
        h.step();
        engine::GameObject* badge = h.find("GameOverCanvas/GameOver/Card/NewBest");
        EXPECT_EQ(badge != nullptr, c.badge) << c.best << " vs " << c.score;
        EXPECT_EQ(GameManager::HighScore(), c.stored);
        EXPECT_EQ(h.find("GameOverCanvas/GameOver/Card/FinalScore")->getComponent<engine::TextView>()->text,
                  std::to_string(c.score));
    }
}

// startAt() set stage 7 on the manager of the old scene. The reload builds another manager, so
// neither that stage nor the score of 9 may carry over.
TEST_F(Play, RestartReloadsTheSceneAtStageOne) {
    startAt(7);
    GameManager::setScore(9);
    play()->GameOver();
    tapUI("GameOverCanvas/GameOver/Card/Restart");
    h.step(2);
    ASSERT_NE(play(), nullptr);
    EXPECT_EQ(h.world().activeScene()->name(), kPlaySceneName);
    EXPECT_EQ(GameManager::Stage(), 1);
    EXPECT_EQ(GameManager::score(), 0);
    EXPECT_FALSE(GameManager::isGameOver);
}

// The harness runs without a window, so there is no picture to save. The share button must then
// leave no file and no logged error, and the game-over view has to stay up.
TEST_F(Play, SharingWithoutAWindowSavesNothingAndCarriesOn) {
    startAt(1);
    play()->GameOver();
    engine::resetLogCounts();
    tapUI("GameOverCanvas/GameOver/Card/Share");
    h.step(3);
    EXPECT_TRUE(play()->lastSharedFile.empty());
    EXPECT_FALSE(engine::files::exists(engine::files::join(h.dataDir(), "screenshots/screenshot.png")));
    EXPECT_EQ(engine::logCounts().errors, 0);
    EXPECT_TRUE(h.find("GameOverCanvas/GameOver"));
}

struct BackKey : Play {
    // The key goes down in one frame and up in the next, so a release takes two frames. The tests
    // below subtract 2/64 s from their waits to make up for that.
    void release() {
        h.input().keyDown("escape");
        h.step();
        h.input().keyUp("escape");
        h.step();
    }
    Toast* toast() { return Toast::instance.get(); }
};

TEST_F(BackKey, TwoReleasesWithinThreeSecondsQuit) {
    startAt(1);
    h.wait(3.5f);
    const std::string scene = h.world().activeScene()->name();
    release();
    h.step();
    EXPECT_EQ(h.world().activeScene()->name(), scene) << "the game's own back key, not the way home";
    EXPECT_FALSE(h.world().quitRequested());
    EXPECT_EQ(toast()->shownMessage(), "Press again to exit game");
    // Together with the single frame above and the two of the release, about 2.92 s lie between
    // the two key-ups, just inside the three seconds.
    h.wait(2.9f - 2.0f / 64);
    release();
    EXPECT_TRUE(h.world().quitRequested());
}

// The first release always asks, even in the first 3 s of the app.
TEST_F(BackKey, TheFirstReleaseShowsTheBannerEvenRightAfterLaunch) {
    startAt(1);
    release();
    EXPECT_FALSE(h.world().quitRequested());
    EXPECT_EQ(toast()->shownMessage(), "Press again to exit game");
    h.wait(1.0f);
    release();
    EXPECT_TRUE(h.world().quitRequested());
}

TEST_F(BackKey, ReleasesThreeSecondsApartShowTheBannerTwice) {
    startAt(1);
    h.wait(3.5f);
    release();
    EXPECT_EQ(toast()->shownMessage(), "Press again to exit game");
    // This wait and the two frames of the release add up to exactly 3 s, so the limit itself
    // already counts as too late to quit. The frame length of 1/64 s adds up without rounding,
    // which keeps this edge exact.
    h.wait(3.0f - 2.0f / 64);
    release();
    EXPECT_FALSE(h.world().quitRequested());
    // The first banner is over by now (2 s and 1 s of hiding); this is the second.
    h.wait(2.5f);
    EXPECT_TRUE(toast()->isShowing);
    EXPECT_EQ(toast()->shownMessage(), "Press again to exit game");
    h.wait(0.6f);
    EXPECT_FALSE(toast()->isShowing);
}

TEST_F(BackKey, BannersAskedForTogetherShowOneAfterAnother) {
    startAt(1);
    toast()->ShowMessage("one", 1.0f);
    toast()->ShowMessage("two", 2.0f);
    toast()->ShowMessage("three", 0.5f);
    // Each shows for its own time, then a second of hiding.
    struct Moment {
        // Banner "one" holds the place until 2 s (1 + 1), "two" until 5 s (2 + 1) and "three"
        // until 6.5 s (0.5 + 1). The moments lie just before and after those changes, and the text
        // stays readable while its banner hides.
        float at;
        const char* shown;
    } timeline[] = {{0.1f, "one"}, {1.9f, "one"}, {2.15f, "two"}, {4.9f, "two"}, {5.15f, "three"}, {6.4f, "three"}, {6.7f, ""}};
    float now = 0;
    for (const Moment& m : timeline) {
        // The times in the list count from the start, so only the difference from the last one is
        // waited.
        h.wait(m.at - now);
        now = m.at;
        EXPECT_EQ(toast()->shownMessage(), m.shown) << "at " << m.at;
    }
    EXPECT_FALSE(toast()->isShowing);
    EXPECT_TRUE(toast()->queue.empty());
}

// Launched directly, before any shop visit this run, the play scene throws the stored
// knife from the very first knife (and a stored index out of range falls back to the first).
TEST_F(PlayTest, ADirectLaunchThrowsTheStoredKnifeFromTheFirstKnife) {
    const auto& knives = Knife::prefabs::knives();
    ASSERT_GT(knives.size(), 3u);
    for (auto [stored, expected] : {std::pair{3, 3}, std::pair{999, 0}}) {
        // The chosen template is a static and outlives a scene, even a test. Left set, it could
        // hide whether the stored index is read at all.
        Knife::GameManager::selectedKnifeTemplate.reset();
        prefs().setInt(Knife::GameManager::Key_SelectedKnifeIndex, stored);
        startAt(1);
        Knife::Knife* first = waitingKnife();
        ASSERT_NE(first, nullptr);
        auto* look = first->gameObject()->getComponentInChildren<engine::SpriteRenderer>(true);
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(look->sprite, knives[static_cast<size_t>(expected)].sprite) << stored;
    }
}

// In a wide window the game sits in its portrait column: a tap on the bar beside it
// throws nothing, a tap in the column throws.
TEST(KnifeWide, OnlyATapInTheColumnThrows) {
    // This test needs a window of its own size, so it does not use the fixture and has to pin and
    // release the clock itself.
    engine::wallclock::pin(kNoonMicros);
    harness::Options o = fixedStep();
    o.width = 1280;
    o.height = 720;
    harness::Harness h(o);
    ASSERT_TRUE(h.load(Knife::playEntry().buildIndex));
    h.wait(0.45f);
    auto waiting = [&]() -> Knife::Knife* {
        engine::GameObject* spawn = h.find("KnifeSpawnPoint");
        if (!spawn || spawn->childCount() == 0) return nullptr;
        return spawn->child(spawn->childCount() - 1)->getComponent<Knife::Knife>();
    };
    Knife::Knife* first = waiting();
    ASSERT_NE(first, nullptr);
    const engine::Rect column = h.world().playArea();
    // If the column filled the window there would be no bars beside it, and the taps below would
    // prove nothing.
    ASSERT_LT(column.width, 1280.0f);
    // Two taps land 40 pixels outside the column, one on each side, and two near the outer edges
    // of the window.
    for (float x : {column.x - 40.0f, 20.0f, column.xMax() + 40.0f, 1260.0f}) {
        h.tap(x, 500);
        EXPECT_FALSE(first->isFire) << x;
    }
    h.tap(column.x + column.width * 0.5f, 500);
    EXPECT_TRUE(first->isFire);
    engine::wallclock::unpin();
}

// Whether two knives of one look, drawn at these poses, visibly overlap: some solid pixel
// of one, below where it meets the wood, lands on such a pixel of the other.
bool drawnOverlap(const engine::Sprite& sprite, const engine::Mat4& a, const engine::Mat4& b) {
    const engine::Image& img = sprite.texture->image();
    float ppu = sprite.pixelsPerUnit;
    // Image rows count down from the top while the pivot is measured from the bottom, hence 1 -
    // pivot.y. With a pivot of 0.25 and 200 rows, the origin lies at row 150.
    float pivotX = sprite.pivot.x * img.width(), originRow = (1 - sprite.pivot.y) * img.height();
    // Only rows from the origin downwards count, which leaves out the part inside the wood. A
    // pixel is solid from half opacity on, and a place outside the picture never is.
    auto solid = [&](int x, int y) { return y >= originRow && img.contains(x, y) && img.getColor(x, y).a >= 0.5f; };
    // Takes a point from the first knife's own space to the world and from there into the second
    // knife's space, so the turning happens once per pixel and no image has to be rotated.
    engine::Mat4 bFromA = b.inverse() * a;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (!solid(x, y)) continue;
            // Uses the middle of the pixel and flips y, since rows grow downwards and the local y
            // axis points up. With 100 pixels per unit and a pivot at column 20, column 30 lies at
            // x = 0.105.
            engine::Vec3 p = bFromA.multiplyPoint3x4({(x + 0.5f - pivotX) / ppu, (originRow - y - 0.5f) / ppu, 0});
            // The same conversion backwards. floor is needed because a plain cast would round -0.3
            // to 0 and count a point just outside the picture as its first column.
            if (solid(static_cast<int>(std::floor(p.x * ppu + pivotX)), static_cast<int>(std::floor(originRow - p.y * ppu))))
                return true;
        }
    return false;
}

// A knife thrown beside a stuck one: a visible overlap fails, a visible gap sticks. Each
// case throws one knife into a still circle, turns the circle by the separation and
// throws a second, which would come to rest where the first one did.
TEST_F(Play, AThrownKnifeFailsExactlyWhenItWouldVisiblyOverlapAStuckOne) {
    for (int look : {0, 1}) {  // a bar guard and a winged one
        SCOPED_TRACE(prefabs::knives()[look].name);
        GameManager::selectedKnifeTemplate = prefabs::knives()[look].prefab;
        const engine::Sprite& sprite = *prefabs::knives()[look].sprite;
        // The overlap comes back through a reference because gtest's ASSERT macros return without
        // a value and so need a void function.
        auto throwPair = [&](float separation, bool& overlap) {
            startAt(1);
            holdStill();
            // Well above the two throws made here, so the circle cannot be completed and burst in
            // the middle of a measurement.
            circle()->totalKnife = 10;
            Knife::Knife* first = waitingKnife();
            ASSERT_NE(first, nullptr);
            throwKnife();
            ASSERT_TRUE(first->isHitted);
            ASSERT_FALSE(GameManager::isGameOver);
            h.wait(0.2f);
            // Stops whatever tween still moves the circle after the hit, so that the pose read
            // next and the angle set after it both hold.
            engine::tween::cancel(circle()->gameObject());
            // The pose is stored before the circle turns. The second knife would come to rest in
            // it, so comparing it with the first knife's turned pose tells whether the two would
            // overlap, before the second is thrown.
            engine::Mat4 rest = first->transform().localToWorld();
            turnTo(separation);
            h.step();
            overlap = drawnOverlap(sprite, rest, first->transform().localToWorld());
            Knife::Knife* second = waitingKnife();
            ASSERT_NE(second, nullptr);
            ASSERT_NE(second, first);
            throwKnife();
        };
        // The separation where the drawn knives stop touching.
        float touching = 0, firstMiss = 0;
        {
            bool overlap = true;
            // Widens the gap by a quarter degree at a time and stops at the first separation
            // without a drawn overlap, which is then kept in touching. firstMiss keeps the
            // smallest separation at which the drawings overlapped but the throw did not fail.
            for (float s = 3; s < 40 && overlap; s += 0.25f) {
                throwPair(s, overlap);
                touching = s;
                if (overlap && !GameManager::isGameOver && firstMiss == 0) firstMiss = s;
                // An ASSERT inside the lambda only leaves the lambda, so the test has to ask
                // whether one failed and stop by itself.
                if (HasFatalFailure()) return;
            }
        }
        ASSERT_LT(touching, 40);
        // Within about a degree of touching the physics' contact skin and the stop at the
        // wood decide; beyond it the rule holds.
        if (firstMiss > 0) {
            EXPECT_GE(firstMiss, touching - 1.0f) << "an overlap that did not fail";
        }
        ASSERT_GT(touching, 5) << "the reported case: 5 degrees apart, guards overlapping";
        // Takes samples on both sides of the limit. If the drawings part at 12 degrees, the throws
        // are made at 5, 10.5, 11, 13 and 14, where the first three must end the game and the last
        // two must stick.
        for (float s : {5.0f, touching - 1.5f, touching - 1.0f, touching + 1.0f, touching + 2.0f}) {
            bool overlap = false;
            throwPair(s, overlap);
            if (HasFatalFailure()) return;
            EXPECT_EQ(GameManager::isGameOver, overlap) << s << " degrees apart, " << (overlap ? "overlapping" : "apart");
        }
    }
    // The static choice is cleared so that later tests do not start with the look used last.
    GameManager::selectedKnifeTemplate = nullptr;
}

}  // namespace

namespace {

// Every picture the scene shows, by texture (UI images and sprites, hidden ones too).
std::set<const engine::Texture*> texturesShown(const engine::World& world) {
    // A picture used by several objects is counted once, because the set holds texture addresses
    // and not the objects that show them.
    std::set<const engine::Texture*> out;
    for (auto* image : world.findObjectsOfType<engine::ImageView>(true))
        if (image->sprite && image->sprite->texture) out.insert(image->sprite->texture.get());
    for (auto* sprite : world.findObjectsOfType<engine::SpriteRenderer>(true))
        if (sprite->sprite && sprite->sprite->texture) out.insert(sprite->sprite->texture.get());
    return out;
}

// A restart (the scene built again) shows the pictures painted for the last one: nothing
// is painted or uploaded again, so the restart has no long frame.
TEST_F(Play, ARestartReusesEveryPicturePaintedBefore) {
    startAt(1);
    play()->GameOver();
    h.step();
    // Taken once the game is over and a frame has run, so the pictures of the game-over view are
    // among them.
    const std::set<const engine::Texture*> before = texturesShown(h.world());
    // An almost empty set would mean that the scene was not really up, and the comparison would
    // then say little.
    ASSERT_GT(before.size(), 10u);
    tapUI("GameOverCanvas/GameOver/Card/Restart");
    h.step(2);
    ASSERT_NE(play(), nullptr);
    const std::set<const engine::Texture*> after = texturesShown(h.world());
    EXPECT_GT(after.size(), 10u);
    // Checks one direction only: the rebuilt scene may show fewer pictures than before, but none
    // that was not already there. A picture painted again would be a different texture with a
    // different address.
    for (const engine::Texture* t : after) EXPECT_TRUE(before.count(t)) << t->name;
}

}  // namespace

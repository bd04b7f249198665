/*
 * Checks what the app does at launch and at each visit to the hub, and when its timed sounds play.
 * Most tests boot the app through the harness on a data folder of their own, and a second harness
 * on the same folder acts as a relaunch. The frame length is chosen per test, so waits of seconds
 * become exact or small numbers of frames. The sound tests need no app: they build one object in a
 * bare world, run its frames and note when the clip starts.
 */
#include <gtest/gtest.h>

#include "engine/ui/text_view.h"

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/services/preferences.h"
#include "hub/services/ads_control.h"
#include "kit/sound_play_time.h"
#include "hub/services/splash.h"
#include "tests/support/hub_fixture.h"
#include "tests/support/harness.h"

using hubtest::DataDir;

namespace {

// Sixty frames a second is the default. Tests that wait for seconds pass a longer frame to get
// there in fewer steps.
harness::Options appIn(const DataDir& dir, float dt = 1.0f / 60.0f) {
    harness::Options o;
    o.dataDir = dir.path;
    o.dt = dt;
    return o;
}

}  // namespace

TEST(AdsControl, LaunchCounterStoresTwoThenThree) {
    DataDir dir;
    {
        // The inner scope ends the first launch before its file is read, and before the second one
        // starts on the same folder.
        harness::Harness h(appIn(dir));
        h.step();
        ASSERT_NE(AdsControl::Instance(), nullptr);
        EXPECT_EQ(AdsControl::Instance()->SesionNumber, 2);
        EXPECT_EQ(engine::preferences().getInt(AdsControl::Key_NowSesion), 2);
        EXPECT_EQ(h.world().time.targetFrameRate, 60);
    }
    EXPECT_EQ(dir.prefs()["NowSesion"], 2);
    harness::Harness h(appIn(dir));
    h.step();
    EXPECT_EQ(AdsControl::Instance()->SesionNumber, 3);
    EXPECT_EQ(dir.prefs()["NowSesion"], 3);
}

TEST(AdsControl, ALaunchCounterAtTheLargestIntStaysThere) {
    DataDir dir;
    // This is the largest int, and adding one would overflow, which is undefined for signed
    // values. The counter must therefore stay where it is.
    dir.writePrefs({{"NowSesion", 2147483647}});
    {
        harness::Harness h(appIn(dir));
        h.step();
        EXPECT_EQ(AdsControl::Instance()->SesionNumber, 2147483647);
    }
    EXPECT_EQ(dir.prefs()["NowSesion"], 2147483647);
}

TEST(AdsControl, SurvivesSceneLoadsAndLaterHubCopiesGoAway) {
    DataDir dir;
    harness::Harness h(appIn(dir));
    h.step();
    AdsControl* first = AdsControl::Instance();
    ASSERT_NE(first, nullptr);
    // These two values mark the first object. If a later copy took its place, they would be lost.
    first->count = 2;
    first->isShow = true;
    for (int visit = 0; visit < 3; ++visit) {
        h.world().loadScene(0);
        h.step(2);
    }
    EXPECT_EQ(AdsControl::Instance(), first);
    // Inactive objects are counted too, so a copy that was merely switched off would still be
    // found.
    EXPECT_EQ(h.world().findObjectsOfType<AdsControl>(true).size(), 1u);
    EXPECT_EQ(first->count, 2);
    EXPECT_TRUE(first->isShow);
    // The counter moved once for the launch, not once per visit.
    EXPECT_EQ(engine::preferences().getInt(AdsControl::Key_NowSesion), 2);
}

TEST(UISplash, CoversTheHubForFourSecondsAtEveryVisit) {
    DataDir dir;
    // Quarter-second frames subtract exactly: 16 frames take the 4 seconds.
    harness::Harness h(appIn(dir, 0.25f));
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        // 16 frames of 0.25 bring the countdown to zero with the splash still present, and it is
        // gone one frame later. The second visit must take just as long.
        h.step(16);
        ASSERT_NE(h.find("Splash"), nullptr);
        EXPECT_NEAR(h.component<UISplash>()->timecout, 0.0f, 1e-6f);
        h.step();
        EXPECT_EQ(h.find("Splash"), nullptr);
        h.load(0);
    }
}

// A run that cannot keep anything (here the folder's lock is a folder) says so on its first
// splash, in words, and never again.
TEST(UISplash, ARunThatKeepsNothingSaysSoOnItsFirstSplash) {
    DataDir dir;
    ASSERT_TRUE(engine::files::makeDirectories(engine::files::join(dir.path, "calmbox.lock")));
    // The log is captured before the app starts, so a line written during boot is counted too.
    hubtest::LogCapture log;
    harness::Harness h(appIn(dir, 0.25f));
    ASSERT_TRUE(h.booted());
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        h.step();
        engine::GameObject* notice = h.find("Splash/NothingSaved");
        // The notice must be there on visit 0 and absent on visit 1, although nothing can be saved
        // in either.
        EXPECT_EQ(notice != nullptr, visit == 0);
        if (notice) {
            EXPECT_NE(notice->getComponent<engine::TextView>()->text.find("Nothing will be saved"), std::string::npos);
        }
        h.load(0);
    }
    EXPECT_FALSE(engine::files::exists(dir.prefsFile()));
    EXPECT_EQ(log.lines.size(), 1u) << "and one line";
}

TEST(UISplash, AtSixtyFramesASecondItGoesAfterAboutFourSeconds) {
    DataDir dir;
    harness::Harness h(appIn(dir));
    // 238 frames are about 3.97 seconds and 242 about 4.03. The margin on both sides absorbs the
    // rounding from adding up sixtieths.
    h.step(238);
    EXPECT_NE(h.find("Splash"), nullptr);
    h.step(4);
    EXPECT_EQ(h.find("Splash"), nullptr);
}

TEST(SplachScrren, LoadsMainMenuAfterTwoSeconds) {
    DataDir dir;
    harness::Options o = appIn(dir, 0.1f);
    // Two small scenes replace the app's own, so the splash component runs alone and the second
    // scene only has to exist under its name.
    o.setup = [](engine::World& w) {
        w.addScene({0, "Splash", "Splash", [](engine::World& world) {
                        world.createObject("Splash")->addComponent<SplachScrren>();
                    }});
        w.addScene({1, "MainMenu", "MainMenu", [](engine::World&) {}});
    };
    harness::Harness h(o);
    // 19 frames of 0.1 make 1.9 seconds, just short of the two. Two more make 2.1, which also
    // leaves room for the load.
    h.step(19);
    EXPECT_EQ(h.world().activeScene()->name(), "Splash");
    h.step(2);
    EXPECT_EQ(h.world().activeScene()->name(), "MainMenu");
}

namespace {

// Frame times at which the source started its clip.
std::vector<double> playTimes(engine::World& world, SoundPlayTime* timed, float seconds) {
    auto* source = timed->getComponent<engine::AudioSource>();
    std::vector<double> times;
    bool wasPlaying = false;
    float last = 1e9f;
    // Runs until the world's own clock reaches the given time. Starts are seen only between
    // frames, so each recorded time is that of the frame in which the start was noticed.
    while (world.time.time < seconds) {
        world.frame(1.0f / 60.0f);
        bool playing = source->isPlaying();
        // A new start shows as playing again, or as time going back to the beginning.
        if (playing && (!wasPlaying || source->time() < last)) times.push_back(world.time.time);
        wasPlaying = playing;
        // While nothing plays, the last position is set far beyond any clip, so an old position is
        // never compared with a new start.
        last = playing ? source->time() : 1e9f;
    }
    return times;
}

engine::ClipPtr shortClip() { return engine::makeClip("tick", 1, std::vector<float>(4800, 0.1f)); }

SoundPlayTime* timedSound(engine::World& world, bool playOnAwake, bool loopCheck) {
    engine::GameObject* o = world.createObject("Timed");
    auto* source = o->addComponent<engine::AudioSource>();
    // The source must not start by itself, so every start that is recorded comes from
    // SoundPlayTime. All the settings are made before the first frame runs.
    source->playOnAwake = false;
    auto* t = o->addComponent<SoundPlayTime>();
    t->playOnAwake = playOnAwake;
    t->loopCheck = loopCheck;
    t->waitTime = 1;
    t->loopWaitTime = 3;
    t->sound01 = shortClip();
    return t;
}

}  // namespace

TEST(SoundPlayTime, PlaysAtOneSecondThenEveryThree) {
    engine::World world;
    SoundPlayTime* t = timedSound(world, false, true);
    // Starts are due at 1, 4, 7 and 10 seconds and the next at 13, so 10.5 seconds hold exactly
    // four.
    std::vector<double> times = playTimes(world, t, 10.5f);
    ASSERT_EQ(times.size(), 4u);
    // Frame times add up in floats, so a countdown may end one frame late.
    const double frame = 1.0 / 60.0;
    EXPECT_NEAR(times[0], 1.0, 1.5 * frame);
    for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 3.0, 1.5 * frame) << i;
}

TEST(SoundPlayTime, WithoutLoopItPlaysOnceAndRemovesItself) {
    struct Case {
        bool playOnAwake;
        double at;
    };
    for (Case c : {Case{true, 1.0 / 60.0}, Case{false, 1.0}}) {
        SCOPED_TRACE(c.playOnAwake);
        engine::World world;
        SoundPlayTime* t = timedSound(world, c.playOnAwake, false);
        // The object is remembered because the component removes itself, after which t may no
        // longer be used.
        engine::GameObject* object = t->gameObject();
        // Eight seconds would be long enough for a repeat after three, so a single start shows
        // that the loop is really off.
        std::vector<double> times = playTimes(world, t, 8.0f);
        ASSERT_EQ(times.size(), 1u);
        EXPECT_NEAR(times[0], c.at, 1.5 / 60.0);
        EXPECT_EQ(object->getComponent<SoundPlayTime>(), nullptr);
    }
}

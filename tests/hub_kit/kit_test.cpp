// The kit as a toy sees it: sounds and vibration obey the overlay's switches, touches on
// the UI never reach the scene, one hit per finger, where the bar ends, and buttons bound
// through references.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/services/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "hub/hub_scene.h"
#include "hub/kit/kit.h"
#include "tests/support/harness.h"

namespace {

// Counts its clicks; the test scene's button calls it through kit::bind.
struct Counter : engine::Component {
    int clicks = 0;
    void click() { ++clicks; }
};

// Two balls the camera looks at, a button over the left one, the overlay; and one scene
// without anything of the kit.
void kitScenes(engine::World& w) {
    w.addScene(hubEntry());
    engine::SceneInfo toy;
    toy.buildIndex = 1;
    toy.name = "KitToy";
    toy.displayName = "Kit Toy";
    toy.build = [](engine::World& world) {
        kit::addMainCamera(world, {0, 0, -10});
        // With radius 1 the balls span -3 to -1 and 1 to 3, so they never overlap and a touch at
        // one centre belongs to one ball.
        for (float x : {-2.0f, 2.0f}) {
            engine::GameObject* ball = world.createObject(x < 0 ? "Left" : "Right");
            ball->transform().setPosition({x, 0, 0});
            ball->addComponent<engine::SphereCollider>()->setRadius(1.0f);
        }
        engine::GameObject* speaker = world.createObject("Speaker");
        auto* source = speaker->addComponent<engine::AudioSource>();
        source->clip = engine::makeClip("hum", 1, std::vector<float>(48000, 0.1f));
        // Keeps the speaker quiet until a test plays it. Otherwise the voice counts and the
        // isPlaying() check would be wrong with the sound switched off.
        source->playOnAwake = false;
        auto* counter = speaker->addComponent<Counter>();
        engine::Canvas* canvas = engine::createCanvas(world, "ToyCanvas", 10);
        engine::Button* button = engine::createButton(world, "Button", canvas->gameObject());
        // Moved 300 to the left of the centre so that it covers the left ball's screen point. The
        // finger test depends on that overlap, so move the ball and the button together.
        engine::rectOf(button)->place({0.5f, 0.5f}, {-300, 0}, {200, 200});
        kit::bind(button, counter, &Counter::click);
        kit::addOverlay(world);
    };
    w.addScene(toy);
    engine::SceneInfo bare;
    bare.buildIndex = 2;
    bare.name = "Bare";
    bare.build = [](engine::World&) {};
    bare.showOnHub = false;
    w.addScene(bare);
}

class Kit : public ::testing::Test {
protected:
    void SetUp() override {
        harness::Options o;
        o.setup = kitScenes;
        h = std::make_unique<harness::Harness>(o);
        ASSERT_TRUE(h->booted());
    }
    void open(bool sound, bool vibration) {
        // Both switches are stored before the load because the overlay reads them as it starts.
        // The step at the end gives it the frame it needs to do so.
        engine::preferences().setInt(MainCanvas::Key_Sound, sound ? 1 : 0);
        engine::preferences().setInt(MainCanvas::Key_Vibration, vibration ? 1 : 0);
        ASSERT_TRUE(h->load("KitToy"));
        h->step();
    }
    engine::AudioSource& speaker() { return *h->find("Speaker")->getComponent<engine::AudioSource>(); }
    int voices() { return h->world().system<engine::AudioSystem>().mixer().voicesInUse(); }
    // A running total for the whole harness, so tests take the difference around a call.
    int vibrations() { return h->world().system<engine::Input>().vibrationCount(); }
    std::unique_ptr<harness::Harness> h;
};

TEST_F(Kit, SoundsAndVibrationObeyTheOverlaySwitches) {
    struct Case {
        bool sound, vibration;
    };
    // All four combinations run, which shows that each switch holds back its own kind of output
    // and leaves the other alone.
    for (Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        open(c.sound, c.vibration);
        EXPECT_EQ(kit::soundOn(), c.sound);
        EXPECT_EQ(kit::vibrationOn(), c.vibration);
        engine::ClipPtr tick = engine::makeClip("tick", 1, std::vector<float>(4800, 0.1f));
        kit::playEffect(tick);
        kit::playOneShot(speaker(), tick);
        kit::play(speaker());
        kit::play(speaker());  // already playing: not restarted, not doubled
        const int before = vibrations();
        kit::vibrate(h->world());
        h->step();
        // Three voices are the effect, the one-shot and the speaker's own clip. The second play()
        // on the speaker must add none.
        EXPECT_EQ(voices(), c.sound ? 3 : 0) << c.sound;
        EXPECT_EQ(speaker().isPlaying(), c.sound);
        EXPECT_EQ(vibrations() - before, c.vibration ? 1 : 0);
    }
}

TEST_F(Kit, ASceneWithoutTheOverlayIsSilentWithoutAnError) {
    ASSERT_TRUE(h->load("Bare"));
    h->step();
    // Resetting the counts limits the error check to the calls below. Quiet mode is a global
    // setting, so it is turned off again at the end.
    engine::setLogQuiet(true);
    engine::resetLogCounts();
    EXPECT_FALSE(kit::soundOn());
    EXPECT_FALSE(kit::vibrationOn());
    kit::playEffect(engine::makeClip("tick", 1, std::vector<float>(480, 0.1f)));
    EXPECT_TRUE(kit::sceneHits(h->world()).empty()) << "no camera";
    EXPECT_EQ(engine::logCounts().errors, 0);
    engine::setLogQuiet(false);
}

TEST_F(Kit, OneHitPerFingerAndNoneForAFingerOnTheUI) {
    open(true, true);
    const engine::Vec2 left = h->screenPoint("Left").value(), right = h->screenPoint("Right").value();
    // Both fingers go down in the same frame, so the result must sort them by finger: 0 reaches
    // the right ball, while 1 is stopped by the button above the left one.
    h->down(0, right.x, right.y);
    h->down(1, left.x, left.y);  // under the button
    h->step();
    std::vector<kit::TouchHit> hits = kit::sceneHits(h->world());
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].touch.fingerId, 0);
    EXPECT_EQ(hits[0].hit.gameObject()->name, "Right");
    EXPECT_EQ(kit::sceneTouches(h->world()).size(), 1u);
    // The second argument is a finger id and not a position in the list of touches.
    EXPECT_TRUE(kit::landedOnUI(h->world(), 1));
    EXPECT_FALSE(kit::landedOnUI(h->world(), 0));

    // Held still, a finger is no longer "began or moved"; asked for, it is there.
    h->step();
    EXPECT_TRUE(kit::sceneHits(h->world()).empty());
    // The phase filter is a bit mask with one bit for each TouchPhase value. With only this bit
    // set, finger 0 is found again, and finger 1 stays left out because it landed on the button.
    const unsigned stationary = 1u << static_cast<int>(engine::TouchPhase::Stationary);
    EXPECT_EQ(kit::sceneHits(h->world(), engine::Physics3D::kInfinity, engine::Physics3D::kAllLayers, stationary).size(),
              1u);
    h->up(0, right.x, right.y);
    h->up(1, left.x, left.y);
    h->step();
}

TEST_F(Kit, AButtonBoundToAComponentCallsItWhileItLives) {
    open(true, true);
    auto* counter = h->find("Speaker")->getComponent<Counter>();
    ASSERT_TRUE(h->tapOn("ToyCanvas/Button"));
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_EQ(kit::refTo(counter).get(), counter);
    // The pointer must not be read after this, so the second tap checks only that the button can
    // still be pressed.
    h->world().destroy(counter);
    h->step();
    ASSERT_TRUE(h->tapOn("ToyCanvas/Button"));  // nothing to call: no crash
}

TEST(KitBar, TheAreaBelowTheBarFollowsTheScreen) {
    struct Case {
        int width, height, bottom;
    };
    // The bar scales with the window: twice the size gives 158 for 79. At 720 wide the factor is
    // 4/3, and 79 * 4/3 is 105.3 while 106 is expected, so the edge is worked out for each window
    // and not scaled from a rounded value.
    for (Case c : {Case{540, 960, 79}, Case{1080, 1920, 158}, Case{720, 1280, 106}}) {
        harness::Options o;
        o.width = c.width;
        o.height = c.height;
        o.setup = kitScenes;
        harness::Harness h(o);
        ASSERT_TRUE(h.load("KitToy"));
        EXPECT_EQ(kit::barBottomPixels(h.world()), c.bottom) << c.width << "x" << c.height;
        const engine::Rect area = kit::areaBelowBar(h.world());
        // This rectangle counts y from the top of the window, so it starts at the bar's bottom
        // edge and its height reaches the last row.
        EXPECT_FLOAT_EQ(area.y, static_cast<float>(c.bottom));
        EXPECT_FLOAT_EQ(area.y + area.height, static_cast<float>(c.height));
        // The bar's own bottom edge, as the canvas lays it out, is where the area starts.
        const engine::Rect bar = engine::rectOf(h.find("MainCanvas/Bar"))->screenRect();
        // The canvas rectangle counts y from the bottom, hence the subtraction. One pixel of slack
        // covers the rounding of barBottomPixels() to a whole number.
        EXPECT_NEAR(static_cast<float>(c.height) - bar.y, static_cast<float>(c.bottom), 1.0f);
    }
}

}  // namespace

// The kit as a toy sees it: sounds and vibration obey the overlay's switches, touches on
// the UI never reach the scene, one hit per finger, where the bar ends, and buttons bound
// through references.
#include <gtest/gtest.h>

#include "engine/art/palette.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/services/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_system.h"
#include "hub/hub_scene.h"
#include "kit/arcade.h"
#include "kit/kit.h"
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
        // A wall behind everything, wider than any window: a ray that reaches the scene hits it.
        engine::GameObject* wall = world.createObject("Wall");
        wall->transform().setPosition({0, 0, 20});
        wall->addComponent<engine::BoxCollider>()->setSize({500, 500, 1});
        for (float x : {-2.0f, 2.0f}) {
            engine::GameObject* ball = world.createObject(x < 0 ? "Left" : "Right");
            ball->transform().setPosition({x, 0, 0});
            ball->addComponent<engine::SphereCollider>()->setRadius(1.0f);
        }
        engine::GameObject* speaker = world.createObject("Speaker");
        auto* source = speaker->addComponent<engine::AudioSource>();
        source->clip = engine::makeClip("hum", 1, std::vector<float>(48000, 0.1f));
        source->playOnAwake = false;
        auto* counter = speaker->addComponent<Counter>();
        engine::Canvas* canvas = engine::createCanvas(world, "ToyCanvas", 10);
        engine::Button* button = engine::createButton(world, "Button", canvas->gameObject());
        engine::rectOf(button)->place({0.5f, 0.5f}, {-300, 0}, {200, 200});
        kit::bind(button, counter, &Counter::click);
        kit::addHint(world, canvas->gameObject(), "Swipe up to throw", engine::palette::inkMuted);
        kit::addOverlay(world);
    };
    w.addScene(toy);
    engine::SceneInfo bare;
    bare.buildIndex = 2;
    bare.name = "Bare";
    bare.build = [](engine::World&) {};
    bare.showOnHub = false;
    w.addScene(bare);
    engine::SceneInfo wide = toy;
    wide.buildIndex = 3;
    wide.name = "WideToy";
    wide.orientation = engine::Orientation::Landscape;
    wide.showOnHub = false;
    w.addScene(wide);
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
        engine::preferences().setInt(MainCanvas::Key_Sound, sound ? 1 : 0);
        engine::preferences().setInt(MainCanvas::Key_Vibration, vibration ? 1 : 0);
        ASSERT_TRUE(h->load("KitToy"));
        h->step();
    }
    engine::AudioSource& speaker() { return *h->find("Speaker")->getComponent<engine::AudioSource>(); }
    int voices() { return h->world().system<engine::AudioSystem>().mixer().voicesInUse(); }
    int vibrations() { return h->world().system<engine::Input>().vibrationCount(); }
    std::unique_ptr<harness::Harness> h;
};

TEST_F(Kit, SoundsAndVibrationObeyTheOverlaySwitches) {
    struct Case {
        bool sound, vibration;
    };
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
        EXPECT_EQ(voices(), c.sound ? 3 : 0) << c.sound;
        EXPECT_EQ(speaker().isPlaying(), c.sound);
        EXPECT_EQ(vibrations() - before, c.vibration ? 1 : 0);
    }
}

TEST_F(Kit, ASceneWithoutTheOverlayIsSilentWithoutAnError) {
    ASSERT_TRUE(h->load("Bare"));
    h->step();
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
    h->down(0, right.x, right.y);
    h->down(1, left.x, left.y);  // under the button
    h->step();
    std::vector<kit::TouchHit> hits = kit::sceneHits(h->world());
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].touch.fingerId, 0);
    EXPECT_EQ(hits[0].hit.gameObject()->name, "Right");
    EXPECT_EQ(kit::sceneTouches(h->world()).size(), 1u);
    EXPECT_TRUE(kit::landedOnUI(h->world(), 1));
    EXPECT_FALSE(kit::landedOnUI(h->world(), 0));

    // Held still, a finger is no longer "began or moved"; asked for, it is there.
    h->step();
    EXPECT_TRUE(kit::sceneHits(h->world()).empty());
    const unsigned stationary = 1u << static_cast<int>(engine::TouchPhase::Stationary);
    EXPECT_EQ(kit::sceneHits(h->world(), engine::Physics3D::kInfinity, engine::Physics3D::kAllLayers, stationary).size(),
              1u);
    h->up(0, right.x, right.y);
    h->up(1, left.x, left.y);
    h->step();
}

// The hint line sits where an upward swipe starts: a finger on it reaches the scene.
TEST_F(Kit, AFingerOnTheHintLineReachesTheScene) {
    open(true, true);
    const engine::Vec2 hint = h->screenPoint("ToyCanvas/Hint").value();
    h->down(0, hint.x, hint.y);
    h->step();
    EXPECT_FALSE(kit::landedOnUI(h->world(), 0));
    ASSERT_EQ(kit::sceneHits(h->world()).size(), 1u);
    EXPECT_EQ(kit::sceneHits(h->world())[0].hit.gameObject()->name, "Wall");
    h->up(0, hint.x, hint.y);
    h->step();
}

TEST_F(Kit, AFingerThatLandedInTheSceneStaysTheScenesOverTheUIUntilItLifts) {
    open(true, true);
    const engine::Vec2 left = h->screenPoint("Left").value(), right = h->screenPoint("Right").value();
    h->down(0, right.x, right.y);
    h->down(1, left.x, left.y);  // on the button: the UI's
    h->step();
    ASSERT_EQ(kit::sceneFingers(h->world()).size(), 1u);
    // Finger 0 moves over the button and lifts there.
    h->move(0, left.x, left.y);
    h->step();
    EXPECT_TRUE(kit::sceneTouches(h->world()).empty()) << "over the UI now";
    std::vector<engine::Touch> fingers = kit::sceneFingers(h->world());
    ASSERT_EQ(fingers.size(), 1u);
    EXPECT_EQ(fingers[0].fingerId, 0);
    h->up(0, left.x, left.y);
    h->up(1, left.x, left.y);
    h->step();
    fingers = kit::sceneFingers(h->world());
    ASSERT_EQ(fingers.size(), 1u);
    EXPECT_EQ(fingers[0].phase, engine::TouchPhase::Ended);
    EXPECT_EQ(h->find("Speaker")->getComponent<Counter>()->clicks, 1) << "the button's own finger still clicks it";
}

TEST_F(Kit, AButtonBoundToAComponentCallsItWhileItLives) {
    open(true, true);
    auto* counter = h->find("Speaker")->getComponent<Counter>();
    ASSERT_TRUE(h->tapOn("ToyCanvas/Button"));
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_EQ(kit::refTo(counter).get(), counter);
    h->world().destroy(counter);
    h->step();
    ASSERT_TRUE(h->tapOn("ToyCanvas/Button"));  // nothing to call: no crash
}

TEST_F(Kit, TheBackKeyGoesHome) {
    open(true, true);
    h->input().keyDown("escape");
    h->step(2);
    h->input().keyUp("escape");
    EXPECT_EQ(h->world().activeScene()->buildIndex(), 0);
}

// A portrait scene plays in a centred 9:16 column of any window; its canvas, its camera,
// the area below the bar and the harness's points all agree on it. A landscape scene
// keeps the whole window.
TEST(KitColumn, UIAndCameraShareThePortraitColumn) {
    struct Case {
        const char* scene;
        int width, height;
        float columnX, columnWidth;
    };
    const Case cases[] = {
        {"KitToy", 540, 960, 0, 540},     {"KitToy", 1080, 1920, 0, 1080}, {"KitToy", 1280, 720, 437, 405},
        {"KitToy", 1920, 1080, 656, 608}, {"KitToy", 1080, 1200, 202, 675}, {"WideToy", 1280, 720, 0, 1280},
    };
    const engine::Vec2 tallRight = [] {
        harness::Options t;
        t.setup = kitScenes;
        harness::Harness tall(t);
        EXPECT_TRUE(tall.load("KitToy"));
        return tall.screenPoint("Right").value_or(engine::Vec2{});
    }();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
        harness::Options o;
        o.width = c.width;
        o.height = c.height;
        o.setup = kitScenes;
        harness::Harness h(o);
        ASSERT_TRUE(h.load(c.scene));
        h.step();
        const engine::Rect column = h.world().playArea();
        EXPECT_FLOAT_EQ(column.x, c.columnX);
        EXPECT_FLOAT_EQ(column.width, c.columnWidth);
        EXPECT_FLOAT_EQ(column.height, static_cast<float>(c.height));

        const engine::Rect canvas = engine::rectOf(h.find("MainCanvas"))->screenRect();
        const engine::Rect view = engine::Camera::main(h.world())->pixelRect();
        const engine::Rect below = kit::areaBelowBar(h.world());
        for (const engine::Rect& r : {canvas, view}) {
            EXPECT_NEAR(r.x, column.x, 0.01f);
            EXPECT_NEAR(r.width, column.width, 0.01f);
            EXPECT_NEAR(r.height, column.height, 0.01f);
        }
        EXPECT_FLOAT_EQ(below.x, column.x);
        EXPECT_FLOAT_EQ(below.width, column.width);
        // The bar's edge-anchored buttons sit in the column.
        const engine::Rect home = engine::rectOf(h.find("MainCanvas/Bar"))->screenRect();
        EXPECT_GE(home.x, column.x);
        EXPECT_LE(home.xMax(), column.xMax() + 0.01f);
        // The world sizes from the column: the ball keeps its place in it, whatever the window.
        const engine::Vec2 right = h.screenPoint("Right").value();
        if (std::string(c.scene) == "KitToy") {
            const float k = column.width / 540.0f;
            EXPECT_NEAR(right.x, column.x + tallRight.x * k, 1.0f);
            EXPECT_NEAR(right.y, tallRight.y * k, 1.0f);
        }
        // A finger on the ball reaches it.
        h.down(0, right.x, right.y);
        h.step();
        std::vector<kit::TouchHit> hits = kit::sceneHits(h.world());
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(hits[0].hit.gameObject()->name, "Right");
        h.up(0, right.x, right.y);
        h.step();
    }
}

TEST(KitColumn, ATouchBesideTheColumnReachesNothing) {
    harness::Options o;
    o.width = 1280;
    o.height = 720;
    o.setup = kitScenes;
    harness::Harness h(o);
    ASSERT_TRUE(h.load("KitToy"));
    h.step();
    const engine::Rect column = h.world().playArea();
    for (float x : {10.0f, column.x - 2, column.xMax() + 2, 1270.0f}) {
        SCOPED_TRACE(x);
        h.down(0, x, 360);
        h.step();
        EXPECT_TRUE(kit::sceneTouches(h.world()).empty());
        EXPECT_TRUE(kit::sceneHits(h.world()).empty());
        EXPECT_FALSE(h.world().system<engine::UISystem>().pointerOverUI(engine::Vec2{x, 360}));
        h.up(0, x, 360);
        h.step();
    }
    // Inside the column the same finger reaches the wall behind the balls.
    h.down(0, column.x + 5, 360);
    h.step();
    std::vector<kit::TouchHit> hits = kit::sceneHits(h.world());
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].hit.gameObject()->name, "Wall");
}

TEST(KitBar, TheAreaBelowTheBarFollowsTheScreen) {
    struct Case {
        int width, height, bottom;
    };
    for (Case c : {Case{540, 960, 79}, Case{1080, 1920, 158}, Case{720, 1280, 106}}) {
        harness::Options o;
        o.width = c.width;
        o.height = c.height;
        o.setup = kitScenes;
        harness::Harness h(o);
        ASSERT_TRUE(h.load("KitToy"));
        EXPECT_EQ(kit::barBottomPixels(h.world()), c.bottom) << c.width << "x" << c.height;
        const engine::Rect area = kit::areaBelowBar(h.world());
        EXPECT_FLOAT_EQ(area.y, static_cast<float>(c.bottom));
        EXPECT_FLOAT_EQ(area.y + area.height, static_cast<float>(c.height));
        // The bar's own bottom edge, as the canvas lays it out, is where the area starts.
        const engine::Rect bar = engine::rectOf(h.find("MainCanvas/Bar"))->screenRect();
        EXPECT_NEAR(static_cast<float>(c.height) - bar.y, static_cast<float>(c.bottom), 1.0f);
    }
}

// A best is raised only by a score above it: a matched best is no new best (no save).
TEST(ArcadeBest, OnlyAScoreAboveTheBestRaisesIt) {
    struct Case {
        int score, best, bestAfter;
        bool raised;
    };
    const Case cases[] = {{4, 5, 5, false}, {5, 5, 5, false}, {6, 5, 6, true}, {0, 0, 0, false}, {1, 0, 1, true}};
    for (const Case& c : cases) {
        int best = c.best;
        EXPECT_EQ(kit::arcade::raiseBest(c.score, best), c.raised) << c.score << " over " << c.best;
        EXPECT_EQ(best, c.bestAfter) << c.score << " over " << c.best;
    }
}

}  // namespace

namespace {

// The arcade session is kept by reference rather than searched for at every sound: each
// visit, a retry's reload and a scene without one must still find the right one (or none).
TEST(ArcadeSession, EachSceneSoundsByItsOwnSession) {
    harness::Options o;
    o.setup = [](engine::World& w) {
        auto arcade = [](int index, const char* name, bool gameSound) {
            engine::SceneInfo s;
            s.buildIndex = index;
            s.name = name;
            s.build = [gameSound](engine::World& world) {
                kit::arcade::addSession(world, gameSound);
                kit::addOverlay(world);
            };
            return s;
        };
        w.addScene(hubEntry());
        w.addScene(arcade(1, "Quiet", false));
        w.addScene(arcade(2, "Loud", true));
        engine::SceneInfo plain;
        plain.buildIndex = 3;
        plain.name = "Plain";
        plain.build = [](engine::World& world) { kit::addOverlay(world); };
        w.addScene(plain);
    };
    harness::Harness h(o);
    ASSERT_TRUE(h.booted());
    engine::preferences().setInt(MainCanvas::Key_Sound, 1);
    struct Visit {
        const char* scene;
        bool hasSession, soundOn;
    } visits[] = {{"Quiet", true, false}, {"Loud", true, true}, {"Loud", true, true},
                  {"Plain", false, true}, {"Quiet", true, false}};
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.scene);
        ASSERT_TRUE(h.load(v.scene));
        h.step();
        kit::arcade::Session* s = kit::arcade::session();
        ASSERT_EQ(s != nullptr, v.hasSession);
        if (s) {
            EXPECT_EQ(s->gameObject()->scene(), h.world().activeScene()) << "this visit's session";
        }
        EXPECT_EQ(kit::arcade::soundOn(), v.soundOn);
    }
}

}  // namespace

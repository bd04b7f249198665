// The switch board driven by taps placed from the switches' screen points.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/mixer.h"
#include "engine/core/dump.h"
#include "engine/render/light.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_view.h"
#include "engine/ui/ui_factory.h"
#include "kit/main_canvas.h"
#include "tests/support/harness.h"
#include "toys/switch-board/SwitchButton.h"
#include "toys/switch-board/SwitchButton3D.h"
#include "toys/switch-board/scene.h"

using Game_10::SwitchButton3D;
using Velk::GameAdd::Game_10::SwitchButton;

namespace {

// Drives the switch board with taps and reads back what a player would notice: switch state, lamp,
// pose and sound. boot() must run before anything else in a test, because it creates the harness
// that switches(), tapOn() and the direct world lookups go through. The tests then tap, wait in
// simulated time for the flip to end, and compare with values saved before the tap. Switch
// pointers belong to the current harness, so a test that boots again has to look them up again.
class SwitchBoard : public ::testing::Test {
protected:
    // Assigning h drops the previous harness, which is how a test loops over several boots. A
    // failed ASSERT in here leaves boot() only; the calling test carries on.
    void boot(float dt = 1.0f / 60.0f) {
        harness::Options o;
        o.dt = dt;
        o.scene = switch_board::entry().name;
        h = std::make_unique<harness::Harness>(o);
        ASSERT_TRUE(h->booted());
        h->step(2);
    }
    std::vector<SwitchButton3D*> switches() { return h->world().findObjectsOfType<SwitchButton3D>(); }
    void tapOn(engine::GameObject* o) { ASSERT_TRUE(h->tapOn(o)); }
    // A switch without a lamp reads as off, and so does a lamp whose parent is inactive.
    bool lampOn(SwitchButton3D* s) { return s->pointLight && s->pointLight->activeInHierarchy(); }
    std::unique_ptr<harness::Harness> h;
};

TEST_F(SwitchBoard, ATapFlipsTheSwitchAndItsLampAtTheEnd) {
    boot();
    SwitchButton3D* s = switches()[1];
    bool wasOn = s->isOn;
    ASSERT_EQ(lampOn(s), wasOn) << "lamps start as their switches say";
    tapOn(s->gameObject());
    EXPECT_EQ(s->isOn, !wasOn);
    // isOn changes with the tap itself while the lamp lags behind, so the two disagree until the
    // flip is over.
    EXPECT_EQ(lampOn(s), wasOn) << "the lamp changes when the flip ends, not before";
    h->wait(0.15f);
    EXPECT_EQ(lampOn(s), !wasOn);
    for (SwitchButton3D* other : switches())
        if (other != s) {
            EXPECT_EQ(lampOn(other), other->isOn);
        }
}

TEST_F(SwitchBoard, TwoPressesWithinAFlipFlipOnce) {
    boot();
    SwitchButton3D* s = switches()[2];
    bool wasOn = s->isOn;
    tapOn(s->gameObject());
    tapOn(s->gameObject());  // 2 frames later, the flip is still running
    // Long enough for a second flip to finish too: had the second press counted, isOn would be
    // back at wasOn.
    h->wait(0.3f);
    EXPECT_EQ(s->isOn, !wasOn);
    EXPECT_EQ(lampOn(s), !wasOn);
}

TEST_F(SwitchBoard, APressOnTheUIReachesNoSwitchBehindIt) {
    boot();
    SwitchButton3D* s = switches()[0];
    bool wasOn = s->isOn;
    // A panel over the whole screen, like a dialog would be.
    engine::Canvas* canvas = engine::createCanvas(h->world(), "Cover", 50);
    engine::rectOf(engine::createImage(h->world(), "Panel", canvas->gameObject(), engine::Color(0, 0, 0, 0.2f)))
        ->stretch();
    h->step();
    // tapOn() succeeds even though the panel covers the switch: its result tells that the tap was
    // placed, not that the switch received it.
    tapOn(s->gameObject());
    h->wait(0.2f);
    EXPECT_EQ(s->isOn, wasOn);
}

TEST_F(SwitchBoard, ASwitchWithoutLampOrSoundStillFlips) {
    boot();
    SwitchButton3D* s = switches()[3];
    s->pointLight.reset();
    s->audioChangeClip = nullptr;
    bool wasOn = s->isOn;
    tapOn(s->gameObject());
    h->wait(0.2f);
    EXPECT_EQ(s->isOn, !wasOn);
    // nowIe is back at zero once the flip is over, so the missing lamp and clip did not leave it
    // hanging.
    EXPECT_EQ(s->nowIe, 0u);
}

TEST_F(SwitchBoard, WithSoundOffSwitchesFlipSilently) {
    for (bool soundOn : {true, false}) {
        boot();
        MainCanvas* overlay = MainCanvas::Instance();
        ASSERT_NE(overlay, nullptr);
        // SoundBtn() toggles, so it is pressed only when the current setting differs from the
        // wanted one.
        if (overlay->isSound != soundOn) overlay->SoundBtn();
        engine::Mixer& mixer = h->world().system<engine::AudioSystem>().mixer();
        // Silences whatever is already playing, so that voices counted below come from the two
        // taps.
        mixer.stopAll();
        h->step();
        SwitchButton3D* s = switches()[4];
        tapOn(s->gameObject());
        auto* flat = h->world().findObjectOfType<SwitchButton>();
        bool flatWas = flat->showsOn();
        tapOn(flat->gameObject());
        EXPECT_NE(flat->showsOn(), flatWas);
        // Counted before the wait, while a click can still be sounding. With sound on, a voice
        // from either tap is enough; with it off, neither may start one.
        EXPECT_EQ(mixer.voicesInUse() > 0, soundOn) << "sound " << soundOn;
        h->wait(0.2f);
        EXPECT_TRUE(s->nowIe == 0);
    }
}

TEST_F(SwitchBoard, TheFlipEndsExactlyOnTheTargetPoseAtAnyFrameRate) {
    // The 0.2 s wait is about 6, 12 and 29 frames at these rates, so the flip's last frame falls
    // at a different point each time.
    for (float fps : {30.0f, 60.0f, 144.0f}) {
        boot(1.0f / fps);
        for (SwitchButton3D* s : switches()) {
            tapOn(s->gameObject());
            h->wait(0.2f);
            // isOn already holds the new state here, so it picks the pose the flip was heading
            // for.
            const Game_10::ButtonState& target = s->isOn ? s->stateOn : s->stateOff;
            engine::Transform& t = s->trans->transform();
            // Compared without tolerance: the flip has to finish by landing on the target, as
            // stopping one interpolation step short would fail.
            EXPECT_EQ(t.localPosition().x, target.pos.x) << fps;
            EXPECT_EQ(t.localPosition().y, target.pos.y) << fps;
            EXPECT_EQ(t.localPosition().z, target.pos.z) << fps;
            engine::Quat want = engine::Quat::euler(target.rot).normalized();
            EXPECT_EQ(t.localRotation().x, want.x) << fps;
            EXPECT_EQ(t.localRotation().w, want.w) << fps;
        }
    }
}

}  // namespace

namespace {

// From the dump, as a player sees it: after a tap on each switch, the lamp that changed
// stands on that switch's own plate (same column, just above it), nearer to it than to
// any other plate; a pushed button's ring lights; each flat switch drives something.
TEST_F(SwitchBoard, EachSwitchLightsTheLampOnItsOwnPlate) {
    boot();
    std::vector<SwitchButton3D*> all = switches();
    ASSERT_EQ(all.size(), 6u);
    auto lampIs = [&] {
        std::vector<bool> on;
        // Unlit lamps are listed too, so the vectors taken before and after a tap have the same
        // length and order and can be compared by index.
        for (auto* o : h->world().findObjectsOfType<engine::Light>(true))
            if (o->type == engine::LightType::Point) on.push_back(o->gameObject()->activeInHierarchy());
        return on;
    };
    for (SwitchButton3D* s : all) {
        SCOPED_TRACE(s->gameObject()->name);
        const engine::Vec3 plate = s->transform().position();
        std::vector<bool> before = lampIs();
        tapOn(s->gameObject());
        h->wait(0.2f);
        std::vector<bool> after = lampIs();
        const auto lights = h->world().findObjectsOfType<engine::Light>(true);
        int changed = 0;
        engine::Vec3 lamp;
        size_t k = 0;
        for (auto* l : lights) {
            // Other lights are skipped without advancing k, because lampIs() left them out of its
            // vectors as well.
            if (l->type != engine::LightType::Point) continue;
            if (before[k] != after[k]) {
                ++changed;
                lamp = l->gameObject()->parent()->transform().position();
            }
            ++k;
        }
        ASSERT_EQ(changed, 1);
        EXPECT_NEAR(lamp.x, plate.x, 1e-3f) << "in the plate's own column";
        // Plates are 1.35 tall; the lamp's stem (0.55 below its centre) stands on its own
        // plate, and its glass (0.3 round) keeps well clear of every other plate.
        const float ownTop = plate.y + 0.675f;
        // For a plate centred at y = 1, the top is 1.675 and the lamp's centre should be near
        // 2.225.
        EXPECT_NEAR(lamp.y - 0.55f, ownTop, 0.02f) << "standing on its own plate";
        for (SwitchButton3D* other : all) {
            if (other == s) continue;
            const engine::Vec3 p = other->transform().position();
            // Plates in another column, or lower than this one, cannot be confused with the lamp's
            // own plate.
            if (std::fabs(p.x - lamp.x) > 0.5f || p.y < plate.y) continue;
            // Other plate's bottom edge minus the top of the glass. With the lamp 1.225 above its
            // plate's centre, the next plate's centre has to be more than 2.5 above it.
            EXPECT_GT(p.y - 0.675f - (lamp.y + 0.3f), 0.3f) << "clear of " << other->gameObject()->name;
        }
        // The ring is optional; switches without one skip this check.
        if (engine::GameObject* ring = s->indicator.get()) {
            EXPECT_EQ(ring->activeSelf(), s->isOn);
        }
    }
    for (SwitchButton* flat : h->world().findObjectsOfType<SwitchButton>()) {
        engine::GameObject* driven = flat->target.get();
        ASSERT_NE(driven, nullptr);
        const bool was = driven->activeSelf();
        tapOn(flat->gameObject());
        h->step();
        EXPECT_NE(driven->activeSelf(), was) << driven->name;
        EXPECT_EQ(driven->activeSelf(), flat->showsOn());
    }
}

}  // namespace

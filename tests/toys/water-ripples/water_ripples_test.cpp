// The lake: a lifted finger starts a ring in the oldest of three slots, rings age with time,
// the mask keeps the dry things still and the lake mirrors what stands above it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "tests/support/harness.h"
#include "toys/water-ripples/Girl2D.h"
#include "toys/water-ripples/ScreenClickRipple.h"
#include "toys/water-ripples/WaterReflection.h"
#include "toys/water-ripples/scene.h"
#include "toys/water-ripples/shaders.h"

namespace {

// Exercises the lake scene from touch to drawn frame: a lifted finger fills a ripple slot, the
// slot feeds the full-screen effect, and the frame's camera passes show which mask and mirror
// textures were drawn. The fixture loads the scene and requires the ripple component to be ready,
// so its tests can use the component at once. Tests step the harness after each change, because
// the passes they inspect are those of the last frame drawn. The ageing and set-up tests build
// their own harness instead, as they need a chosen frame rate or a scene of their own.
class WaterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.booted());
        ASSERT_TRUE(h.load(water_ripples::entry().buildIndex));
        h.step();
        ripple = h.component<ScreenClickRipple>();
        ASSERT_NE(ripple, nullptr);
        ASSERT_TRUE(ripple->ready());
    }
    // A Progress of 1 or more means that the slot shows no ring, which is also how the slots
    // start.
    const RippleClick& slot(int i) { return ripple->m_RippleClick[static_cast<size_t>(i)]; }
    const engine::RenderFrame& frame() { return h.world().system<engine::RenderSystem>().lastFrame(); }
    // Each comparison adds 0 or 1. A count of 0 means that nothing was rendered into the target in
    // the last frame.
    int passesInto(const engine::RenderTargetPtr& target) {
        int n = 0;
        for (const engine::CameraPass& p : frame().passes) n += p.target == target;
        return n;
    }

    harness::Harness h;
    ScreenClickRipple* ripple = nullptr;
};

TEST_F(WaterTest, AHeldTouchWaitsAndTheRingStartsWhereTheFingerLifts) {
    for (int i = 0; i < 3; ++i) EXPECT_GE(slot(i).Progress, 1.0f) << "no ring shows at the start";
    // Taken as a baseline, since other sounds may already be playing.
    const int voices = h.world().system<engine::AudioSystem>().mixer().voicesInUse();
    h.down(0, 200, 700);
    h.step(10);
    h.move(0, 320, 760);
    h.step();
    // Neither the press, the hold nor the move has used a slot: the index still points at the
    // first one.
    EXPECT_EQ(ripple->m_CurrentRippleClick, 0);
    EXPECT_GE(slot(0).Progress, 1.0f);
    h.up(0, 320, 760);
    h.step();
    // The index names the slot the next ring will take, so it has moved on from the one just
    // filled.
    EXPECT_EQ(ripple->m_CurrentRippleClick, 1);
    EXPECT_NEAR(slot(0).MouseX, 320.0f / 540.0f, 1e-4f);
    // Window y runs down from the top while the slot's y runs up from the bottom: 760 of 960
    // becomes 200 / 960, about 0.208. The x value is the lift point's 320, not the 200 where the
    // finger went down.
    EXPECT_NEAR(slot(0).MouseY, (960.0f - 760.0f) / 960.0f, 1e-4f);
    // One frame of ageing: 0.6 a second over 1/60 s.
    EXPECT_NEAR(slot(0).Progress, 0.01f, 1e-4f);
    EXPECT_GT(h.world().system<engine::AudioSystem>().mixer().voicesInUse(), voices) << "a drop is heard";
    // The effect drawn gets the slot.
    const engine::FullScreenEffectPtr& shown = ripple->m_Mat[0];
    // The effect's vector carries the ring's x position in x and its age in z.
    EXPECT_NEAR(shown->vectors.at("_Ripple1").x, slot(0).MouseX, 1e-6f);
    EXPECT_NEAR(shown->vectors.at("_Ripple1").z, slot(0).Progress, 1e-6f);
}

TEST_F(WaterTest, TheFourthTouchTakesTheOldestSlot) {
    const float xs[4] = {100, 200, 300, 400};
    for (float x : xs) {
        h.tap(x, 700);
        h.step(2);
    }
    // Four taps fill slots 0, 1, 2 and then 0 again, so 400 has replaced 100 and slot 1 is next in
    // line.
    EXPECT_NEAR(slot(0).MouseX, 400.0f / 540.0f, 1e-4f);
    EXPECT_NEAR(slot(1).MouseX, 200.0f / 540.0f, 1e-4f);
    EXPECT_NEAR(slot(2).MouseX, 300.0f / 540.0f, 1e-4f);
    EXPECT_EQ(ripple->m_CurrentRippleClick, 1);
    EXPECT_LT(slot(0).Progress, slot(1).Progress);
}

// Touches and the picture share one frame: a touch near the top is near 1 either way.
TEST_F(WaterTest, ATouchNearTheTopIsNearTheTopWithOrWithoutAntiAliasing) {
    for (bool aa : {false, true}) {
        SCOPED_TRACE(aa ? "anti-aliasing on" : "anti-aliasing off");
        ripple->m_AntiAliasing = aa;
        h.tap(270, 100);
        h.step();
        // The slot before the current one, wrapped round: adding 2 modulo 3 steps back by one
        // without going negative. With the index at 1 this gives slot 0.
        const int used = (ripple->m_CurrentRippleClick + 2) % 3;
        // A tap at y = 100 gives 1 - 100 / 960, about 0.896. A picture turned upside down would
        // give about 0.104.
        EXPECT_GT(slot(used).MouseY, 0.85f);
        EXPECT_EQ(h.world().system<engine::RenderSystem>().settings.msaaSamples, aa ? 8 : 0);
    }
}

TEST_F(WaterTest, TheMaskKeepsTheDryLayerStillAndFollowsTheDrawableSize) {
    ASSERT_TRUE(ripple->m_EnableMaskObjects);
    engine::Camera* main = engine::Camera::main(h.world());
    // With no ring showing the frame goes out as drawn: no ripple pass, no mask.
    EXPECT_TRUE(main->effects.empty());
    EXPECT_EQ(passesInto(ripple->m_RTRippleMask), 0);
    // The ring from this tap is what brings in the ripple pass and the mask pass, and the checks
    // below rely on it still showing.
    h.tap(270, 700);
    h.step();
    ASSERT_EQ(main->effects.size(), 1u);
    EXPECT_EQ(main->effects[0], ripple->m_Mat[0]);
    EXPECT_EQ(passesInto(ripple->m_RTRippleMask), 1);
    // The keyword and the mask texture are set on each effect, not just on the one being drawn, so
    // changing the ripple type needs no further set-up.
    for (const auto& m : ripple->m_Mat) {
        EXPECT_TRUE(m->hasKeyword("SR_MASK"));
        EXPECT_EQ(m->targets.at("_MaskTex"), ripple->m_RTRippleMask);
    }
    // The mask camera draws its layer's meshes with the mask material only.
    for (const engine::CameraPass& p : frame().passes) {
        if (p.target != ripple->m_RTRippleMask) continue;
        ASSERT_FALSE(p.commands.empty());
        for (const engine::DrawCommand& c : p.commands) {
            if (c.kind == engine::DrawCommand::Kind::Mesh) {
                EXPECT_EQ(frame().meshes[c.index].material, ripple->m_SdrRippleMask);
            }
        }
    }
    // The cast drops any fraction, so the expected size has to be computed in the same way as
    // here.
    EXPECT_EQ(ripple->m_RTRippleMask->width(), static_cast<int>(540 * ripple->maskScale));
    EXPECT_EQ(ripple->m_RTRippleMask->height(), static_cast<int>(960 * ripple->maskScale));
    h.world().screen.width = 1080;
    h.world().screen.height = 1920;
    h.step();
    EXPECT_EQ(ripple->m_RTRippleMask->width(), static_cast<int>(1080 * ripple->maskScale));
    EXPECT_EQ(ripple->m_RTRippleMask->height(), static_cast<int>(1920 * ripple->maskScale));

    // Switched off while the ring is still showing, so the mask pass goes because of the flag and
    // not because the ring has faded.
    ripple->m_EnableMaskObjects = false;
    h.step();
    EXPECT_EQ(passesInto(ripple->m_RTRippleMask), 0);
    for (const auto& m : ripple->m_Mat) EXPECT_FALSE(m->hasKeyword("SR_MASK"));
    // 100 frames at 60 a second add 1.0 to the ring's age, enough on their own to finish it.
    h.step(100);  // the ring has faded: the ripple pass goes too
    EXPECT_TRUE(main->effects.empty());
}

TEST_F(WaterTest, TheLakeMirrorsWhatStandsAboveItAndForgetsItWhenDisabled) {
    auto* mirror = h.component<WaterReflection>();
    ASSERT_NE(mirror, nullptr);
    h.step();
    ASSERT_NE(mirror->m_ReflectionTexture, nullptr);
    EXPECT_EQ(mirror->m_ReflectionTexture->width(), mirror->m_TextureSize);
    // rfind with position 0 matches at the start only, so this is a prefix test that allows any
    // suffix.
    EXPECT_EQ(mirror->m_ReflectionTexture->name.rfind("__MirrorReflection", 0), 0u);
    ASSERT_EQ(mirror->m_ReflectionCameras.size(), 1u);
    engine::Camera* cam = mirror->m_ReflectionCameras.begin()->second.get();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->gameObject()->name.rfind("Mirror Refl Camera id", 0), 0u);
    // The water layer's bit has to be clear in the mask, or the lake would be drawn into its own
    // reflection.
    EXPECT_EQ(cam->cullingMask & (1u << WaterReflection::kWaterLayer), 0u) << "the water does not mirror itself";
    int mirrored = 0;
    for (const engine::CameraPass& p : frame().passes)
        if (p.target == mirror->m_ReflectionTexture) {
            ++mirrored;
            // Mirroring reverses the winding of triangles, so without inverted culling the pass
            // would show their back faces.
            EXPECT_TRUE(p.invertCulling);
            EXPECT_FALSE(p.commands.empty());
        }
    EXPECT_EQ(mirrored, 1);
    auto* lake = mirror->gameObject()->getComponent<engine::MeshRenderer>();
    EXPECT_EQ(lake->material->inputs.targets.at("_ReflectionTex"), mirror->m_ReflectionTexture);
    // The matrix takes a point of the surface to where the camera sees it, 0..1.
    engine::Camera* main = engine::Camera::main(h.world());
    const engine::Vec3 onLake{1.0f, 0.0f, 12.0f};
    // The result is homogeneous, hence the division by w below. The matrix already includes the
    // shift to 0..1, so the quotient compares directly with viewport coordinates.
    engine::Vec4 p = lake->material->inputs.matrices.at("_ProjMatrix") * engine::Vec4{onLake.x, onLake.y, onLake.z, 1};
    engine::Vec3 seen = main->worldToViewportPoint(onLake);
    EXPECT_NEAR(p.x / p.w, seen.x, 1e-3f);
    EXPECT_NEAR(p.y / p.w, seen.y, 1e-3f);

    // Disabling has to release both the mirror cameras and the texture, not merely stop drawing
    // them.
    mirror->setEnabled(false);
    h.step();
    EXPECT_TRUE(mirror->m_ReflectionCameras.empty());
    EXPECT_EQ(mirror->m_ReflectionTexture, nullptr);
}

TEST_F(WaterTest, TheStrollerSwingsAlongTheBoardwalkAndFacesHerWay) {
    auto* girl = h.component<Girl2D>();
    ASSERT_NE(girl, nullptr);
    const float startX = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float before = girl->transform().position().x;
        h.step(20);
        const float t = static_cast<float>(h.world().time.time);
        // Her position is a function of world time rather than a sum of steps, so it can be
        // checked after any number of frames.
        EXPECT_NEAR(girl->transform().position().x, startX + std::sin(t) * girl->m_MoveDistance, 1e-3f);
        // 2 is facing towards larger x and 1 towards smaller. The sine turns at about 1.57 s, and
        // a 20-frame window across a turn could disagree with the way she faces at its end.
        EXPECT_EQ(girl->dir, girl->transform().position().x > before ? 2 : 1);
    }
}

// Rings age with time: 0.6 a second, so 1.0 after 100 frames at 60 and after 50 at 30.
struct Rate {
    float fps;
    int frames;
};
// Separate from WaterTest because the frame rate has to be given when the harness is constructed.
class WaterAgeing : public ::testing::TestWithParam<Rate> {};

TEST_P(WaterAgeing, ARingIsOneOldAfterTheSameTimeAtAnyFrameRate) {
    harness::Harness h(harness::atFrameRate(GetParam().fps));
    ASSERT_TRUE(h.load(water_ripples::entry().buildIndex));
    h.step();
    auto* ripple = h.component<ScreenClickRipple>();
    ripple->m_RippleType = ERippleType::Ripple2;
    h.down(0, 270, 700);
    h.step();
    h.up(0, 270, 700);
    h.step(GetParam().frames);  // the release lands in the first of these
    EXPECT_NEAR(ripple->m_RippleClick[0].Progress, 1.0f, 1e-3f);
    // Ripple2's strength starts at 0.03 and is spent in 2.5 s (150 frames at 60).
    const float perFrame = 0.0002f * 60.0f / GetParam().fps;
    EXPECT_NEAR(ripple->m_RippleClick[0].Strength, 0.03f - perFrame * GetParam().frames, 1e-5f);
    // Frames left until 2.5 s have passed: 150 - 100 = 50 at 60, and 75 - 50 = 25 at 30.
    const int toZero = static_cast<int>(std::lround(2.5f * GetParam().fps)) - GetParam().frames;
    h.step(toZero - 1);
    EXPECT_GT(ripple->m_RippleClick[0].Strength, 0.0f);
    h.step();
    // Still positive one frame earlier and exactly zero now, with no tolerance for a leftover or a
    // negative value.
    EXPECT_EQ(ripple->m_RippleClick[0].Strength, 0.0f);
}
INSTANTIATE_TEST_SUITE_P(FrameRates, WaterAgeing, ::testing::Values(Rate{60, 100}, Rate{30, 50}));

// A ripple set up with fewer than three effects says so once and stays off.
TEST(WaterSetUp, FewerThanThreeEffectsAreRefusedWithOneLine) {
    std::vector<std::string> errors;
    // Installed before the harness exists, so errors logged while the scene is being built are
    // collected too.
    engine::setLogSink([&](engine::LogLevel level, std::string_view m) {
        if (level == engine::LogLevel::Error) errors.emplace_back(m);
    });
    harness::Options o;
    o.setup = [](engine::World& w) {
        w.addScene({0, "Hub", "Hub", [](engine::World&) {}, engine::Orientation::Portrait});
        w.addScene({1, "Short", "Short",
                    [](engine::World& world) {
                        engine::GameObject* c = world.createObject("Main Camera");
                        c->tag = "MainCamera";
                        auto* cam = c->addComponent<engine::Camera>();
                        auto* r = c->addComponent<ScreenClickRipple>();
                        // Two effects where three are required. The camera is supplied below, so
                        // the short list is what gets the component refused.
                        r->m_Mat = {water_ripples::shaders::ripple1(), water_ripples::shaders::ripple2()};
                        r->m_Camera = cam->ref<engine::Camera>();
                    },
                    engine::Orientation::Portrait});
    };
    harness::Harness h(o);
    ASSERT_TRUE(h.load(1));
    h.step();
    h.tap(270, 500);
    // The extra frames would expose an error repeated every frame, which the count of one below
    // rules out.
    h.step(5);
    engine::setLogSink(nullptr);
    auto* r = h.component<ScreenClickRipple>();
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->ready());
    EXPECT_FALSE(r->enabled());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("three"), std::string::npos);
    // The tap started no ring: the slot still has its idle value.
    EXPECT_GE(r->m_RippleClick[0].Progress, 1.0f);
}

}  // namespace

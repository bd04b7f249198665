/*
 * Steps particle systems through whole world frames of 1/60 s and checks what is alive, where it
 * is and how it looks. Each test builds its own RenderWorld, adds one emitter and sets its fields
 * before the first frame, so frame counts translate directly into simulated time. Emission comes
 * either from the rate and bursts while the system plays, or from direct emit() calls when a test
 * needs an exact number.
 */
#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "render_fixture.h"

using namespace engine;
using render_test::RenderWorld;

namespace {

ParticleSystem* emitter(RenderWorld& rw, const char* name = "Emitter") {
    GameObject* o = rw.world.createObject(name);
    auto* ps = o->addComponent<ParticleSystem>();
    return ps;
}

TEST(ParticleSystem, RunsTheSameForTheSameSeed) {
    // Builds a fresh world for each run, so the seed is the only thing that differs between them.
    // It is set before the system is added, and the positions after 45 frames are the fingerprint.
    auto run = [](uint64_t seed) {
        RenderWorld rw;
        rw.world.random.setSeed(seed);
        ParticleSystem* ps = emitter(rw);
        ps->shape = ParticleShape::Sphere;
        ps->shapeRadius = 1;
        ps->gravityModifier = 1;
        ps->rateOverTime = 30;
        for (int i = 0; i < 45; ++i) rw.frame();
        std::vector<Vec3> out;
        for (const Particle& p : ps->particles()) out.push_back(p.position);
        return out;
    };
    std::vector<Vec3> a = run(7), b = run(7), c = run(8);
    ASSERT_FALSE(a.empty());
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        // Compared exactly, without a tolerance: the same seed must repeat the same arithmetic.
        EXPECT_EQ(a[i].x, b[i].x);
        EXPECT_EQ(a[i].y, b[i].y);
        EXPECT_EQ(a[i].z, b[i].z);
    }
    // A different count is proof enough. Only with equal counts are the positions compared, which
    // also keeps the index inside c.
    bool differs = a.size() != c.size();
    for (size_t i = 0; !differs && i < a.size(); ++i) differs = !(a[i] == c[i]);
    EXPECT_TRUE(differs);
}

TEST(ParticleSystem, EmitsByRateAndBurstsAndStopsAtTheEnd) {
    RenderWorld rw;
    ParticleSystem* ps = emitter(rw);
    ps->rateOverTime = 20;
    ps->bursts = {{0.0f, 5}, {0.5f, 7}};
    ps->looping = false;
    ps->duration = 1.0f;
    // Far longer than the test runs, so no particle dies of age and the counts show births alone.
    ps->startLifetime = 10.0f;
    // 60 frames of 1/60 s: one second, 20 from the rate and 12 from the bursts.
    for (int i = 0; i < 60; ++i) rw.frame();
    EXPECT_NEAR(ps->particleCount(), 32, 1);
    rw.frame();
    // Playing and alive are separate states: emission has ended after the duration, but the
    // particles already born live on.
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isAlive());
    int count = ps->particleCount();
    for (int i = 0; i < 30; ++i) rw.frame();
    EXPECT_EQ(ps->particleCount(), count);  // stopped: no more are born
}

TEST(ParticleSystem, ParticlesAgeOutGrowAndFade) {
    RenderWorld rw;
    ParticleSystem* ps = emitter(rw);
    ps->playOnAwake = false;
    // With the system stopped the rate adds nothing, so the four from emit() are the only
    // particles.
    ps->stop();
    ps->startLifetime = 0.5f;
    ps->startSize = 1.0f;
    ps->startSpeed = 0.0f;
    ps->sizeOverLifetime = AnimationCurve::linear(0, 1, 1, 3);
    ps->colorOverLifetime = ColorGradient::fadeOut(Color(1, 0, 0));
    ps->emit(4);
    EXPECT_EQ(ps->particleCount(), 4);
    for (int i = 0; i < 15; ++i) rw.frame();  // a quarter second: half their life
    ASSERT_EQ(ps->particleCount(), 4);
    const Particle& p = ps->particles()[0];
    // Half way along the curve from 1 to 3 the size is 2, and the fade has brought alpha to 0.5.
    EXPECT_NEAR(p.size, 2.0f, 0.05f);
    EXPECT_NEAR(p.color.a, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(p.color.g, 0.0f);
    // 31 frames in all make about 0.52 s, just past the lifetime of 0.5 s.
    for (int i = 0; i < 16; ++i) rw.frame();
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST(ParticleSystem, KeepsToMaxParticlesAndGravityPullsDown) {
    RenderWorld rw;
    ParticleSystem* ps = emitter(rw);
    ps->rateOverTime = 0;
    ps->maxParticles = 10;
    ps->startSpeed = 0.0f;
    ps->gravityModifier = 1;
    ps->startLifetime = 5.0f;
    ps->emit(25);
    // emit() asked for 25 but stops at maxParticles.
    EXPECT_EQ(ps->particleCount(), 10);
    for (int i = 0; i < 60; ++i) rw.frame();
    for (const Particle& p : ps->particles()) {
        EXPECT_NEAR(p.velocity.y, -9.81f, 0.05f);
        // One second of free fall covers about 4.9 units. The looser limit leaves room for the
        // starting offset and the stepwise integration.
        EXPECT_LT(p.position.y, -4.0f);
    }
    // The bounds hold every particle.
    Bounds b = ps->bounds();
    for (const Particle& p : ps->particles()) EXPECT_TRUE(b.contains(p.position));
}

TEST(ParticleSystem, StartDelayAndDestroyWhenFinished) {
    RenderWorld rw;
    ParticleSystem* ps = emitter(rw, "Puff");
    ps->startDelay = 0.5f;
    ps->looping = false;
    ps->duration = 0.1f;
    ps->rateOverTime = 0;
    ps->bursts = {{0.0f, 3}};
    ps->startLifetime = 0.2f;
    ps->destroyWhenFinished = true;
    // 25 frames are 0.42 s, short of the 0.5 s delay. Ten more reach 0.58 s, when the burst is out
    // and younger than its 0.2 s lifetime.
    for (int i = 0; i < 25; ++i) rw.frame();
    EXPECT_EQ(ps->particleCount(), 0);  // still waiting
    for (int i = 0; i < 10; ++i) rw.frame();
    EXPECT_EQ(ps->particleCount(), 3);
    for (int i = 0; i < 30; ++i) rw.frame();
    // By 65 frames, about 1.08 s, the burst has died and the system has taken its whole object
    // with it.
    EXPECT_EQ(rw.world.find("Puff"), nullptr);
}

TEST(ParticleSystem, LocalSpaceParticlesMoveWithTheirObject) {
    RenderWorld rw;
    ParticleSystem* ps = emitter(rw);
    ps->simulationSpace = SimulationSpace::Local;
    ps->rateOverTime = 0;
    ps->startSpeed = 0.0f;
    ps->startLifetime = 5.0f;
    ps->shapeRadius = 0;
    ps->emit(1);
    // Moved after the particle was born at the origin, so only a particle kept in local space can
    // turn up at x = 3.
    ps->transform().setPosition({3, 0, 0});
    rw.frame();
    EXPECT_NEAR(ps->bounds().center.x, 3.0f, 1e-4f);
}

}  // namespace

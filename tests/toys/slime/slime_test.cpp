// The slime pressed with fingers in window pixels (top-left origin).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_factory.h"
#include "tests/support/harness.h"
#include "toys/slime/MeshDeform.h"
#include "toys/slime/MeshDeformInput.h"
#include "toys/slime/scene.h"
#include "toys/slime/sounds.h"

namespace {

using Game_20::MeshDeform;
using Game_20::MeshDeformInput;

class SlimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.booted());
        ASSERT_TRUE(h.load(Game_20::entry().buildIndex));
        h.step();
        slime = h.component<MeshDeform>();
        input = h.component<MeshDeformInput>();
        ASSERT_NE(slime, nullptr);
        ASSERT_NE(input, nullptr);
    }

    // Window pixels (top-left) of a world point.
    engine::Vec2 screenOf(engine::Vec3 world) {
        engine::Vec3 s = engine::Camera::main(h.world())->worldToScreenPoint(world);
        return {s.x, static_cast<float>(h.world().screen.height) - s.y};
    }
    // A point on top of the blob, `dx` world units to the side of its crown.
    engine::Vec2 onSlime(float dx = 0) {
        const engine::Vec3 crown = slime->transform().transformPoint({0, 0.38f, 0});
        return screenOf(crown + engine::Vec3{dx, 0, 0});
    }
    // The vertex nearest to a world point, and how far it has been pushed in world units.
    int nearestVertex(engine::Vec3 world) const {
        const engine::Vec3 local = slime->transform().inverseTransformPoint(world);
        int best = 0;
        float bestDistance = std::numeric_limits<float>::max();
        const auto& rest = slime->originalVertices();
        for (size_t i = 0; i < rest.size(); ++i)
            if (float d = (rest[i] - local).sqrLength(); d < bestDistance) {
                bestDistance = d;
                best = static_cast<int>(i);
            }
        return best;
    }
    float displacement(int i) const {
        const size_t k = static_cast<size_t>(i);
        return (slime->displacedVertices()[k] - slime->originalVertices()[k]).length() * slime->uniformScale;
    }
    float largestDisplacement() const {
        float most = 0;
        for (size_t i = 0; i < slime->originalVertices().size(); ++i) most = std::fmax(most, displacement(static_cast<int>(i)));
        return most;
    }
    bool squishPlaying() { return input->_audio->isPlaying(); }

    harness::Harness h;
    MeshDeform* slime = nullptr;
    MeshDeformInput* input = nullptr;
};

TEST_F(SlimeTest, TheBlobIsASubdividedMeshOfAFewThousandVerticesAtRest) {
    const size_t n = slime->originalVertices().size();
    EXPECT_GE(n, 2000u);
    EXPECT_LE(n, 8000u);
    EXPECT_TRUE(slime->m_isStart);
    EXPECT_EQ(slime->displacedVertices().size(), n);
    EXPECT_EQ(slime->vertexVelocities.size(), n);
    EXPECT_FLOAT_EQ(slime->uniformScale, slime->transform().localScale().x);
    EXPECT_EQ(slime->deformingMesh, slime->getComponent<engine::MeshRenderer>()->mesh);
    h.step(30);
    EXPECT_EQ(largestDisplacement(), 0.0f);
    EXPECT_FALSE(squishPlaying());
}

TEST_F(SlimeTest, AFingerPressesADentThatHoldsAndSpringsBackWhenLifted) {
    const engine::Vec2 p = onSlime();
    const int under = nearestVertex(slime->transform().transformPoint({0, 0.38f, 0}));
    h.down(0, p.x, p.y);
    h.step();
    EXPECT_TRUE(squishPlaying());
    h.step(60);
    const float dent = displacement(under);
    EXPECT_GT(dent, 0.1f);
    // Pushed in, not out: the vertex sits below where it rested.
    EXPECT_LT(slime->displacedVertices()[static_cast<size_t>(under)].y, slime->originalVertices()[static_cast<size_t>(under)].y);
    // The mesh shows it, with normals recomputed.
    const auto& mesh = *slime->deformingMesh;
    EXPECT_EQ(mesh.vertices()[static_cast<size_t>(under)], slime->displacedVertices()[static_cast<size_t>(under)]);
    EXPECT_EQ(mesh.normals().size(), mesh.vertices().size());

    // Held still, the push and the spring balance.
    h.step(120);
    EXPECT_NEAR(displacement(under), dent, dent * 0.1f);

    h.up(0, p.x, p.y);
    h.step();
    EXPECT_FALSE(squishPlaying());
    h.wait(4.0f);
    EXPECT_LT(largestDisplacement(), 0.002f);
}

// Two fingers push at two places in the same frame, each as hard as one finger alone.
TEST_F(SlimeTest, TwoFingersPushTwoDentsEachWithTheFullForce) {
    const float side = 1.1f;
    const engine::Vec3 left = slime->transform().transformPoint({0, 0.38f, 0}) + engine::Vec3{-side, 0, 0};
    const engine::Vec3 right = left + engine::Vec3{2 * side, 0, 0};
    const int underLeft = nearestVertex(left), underRight = nearestVertex(right);
    const engine::Vec2 a = onSlime(-side), b = onSlime(side);

    h.down(0, a.x, a.y);
    h.step();
    const float alone = slime->vertexVelocities[static_cast<size_t>(underLeft)].length();
    ASSERT_GT(alone, 0.0f);
    h.up(0, a.x, a.y);
    h.step();

    ASSERT_TRUE(h.load(Game_20::entry().buildIndex));
    h.step();
    slime = h.component<MeshDeform>();
    h.down(0, a.x, a.y);
    h.down(1, b.x, b.y);
    h.step();
    const float l = slime->vertexVelocities[static_cast<size_t>(underLeft)].length();
    const float r = slime->vertexVelocities[static_cast<size_t>(underRight)].length();
    EXPECT_NEAR(l, alone, alone * 0.05f);
    EXPECT_NEAR(r, alone, alone * 0.25f);
    h.step(30);
    EXPECT_GT(displacement(underLeft), 0.1f);
    EXPECT_GT(displacement(underRight), 0.1f);
}

TEST_F(SlimeTest, AVertexAtThePushPointGetsNoPush) {
    const int i = 100;
    const engine::Vec3 at = slime->displacedVertices()[static_cast<size_t>(i)];
    struct Case {
        const char* name;
        engine::Vec3 offset;  // local units from the vertex
        bool pushed;
    };
    const float s = slime->uniformScale;
    for (const Case& c : {Case{"at the point", {0, 0, 0}, false},
                          // A millionth of a unit: the push's direction is shorter than 0.00001.
                          Case{"a hair away", {0.000001f / s, 0, 0}, false},
                          Case{"a little away", {0.01f / s, 0, 0}, true}}) {
        SCOPED_TRACE(c.name);
        slime->vertexVelocities[static_cast<size_t>(i)] = {};
        slime->AddForceToVertex(i, at + c.offset, 10.0f);
        EXPECT_EQ(slime->vertexVelocities[static_cast<size_t>(i)].sqrLength() > 0, c.pushed);
    }
}

TEST_F(SlimeTest, TheSoundPausesWhenTheLastFingerLiftsAndPlaysOnTheNextPress) {
    const engine::Vec2 a = onSlime(-0.8f), b = onSlime(0.8f);
    h.down(0, a.x, a.y);
    h.step();
    h.down(1, b.x, b.y);
    h.step(5);
    EXPECT_TRUE(squishPlaying());
    // One finger stays on: still squishing and still pressing.
    h.up(0, a.x, a.y);
    h.step(2);
    EXPECT_TRUE(squishPlaying());
    const int under = nearestVertex(slime->transform().transformPoint({0.8f, 0.38f, 0}));
    const float before = displacement(under);
    h.step(10);
    EXPECT_GE(displacement(under), before * 0.9f);
    h.up(1, b.x, b.y);
    h.step();
    EXPECT_FALSE(squishPlaying());
    EXPECT_GT(input->_audio->time(), 0.0f);  // paused where it was, not stopped
    h.down(0, a.x, a.y);
    h.step();
    EXPECT_TRUE(squishPlaying());
}

TEST_F(SlimeTest, ATouchOffTheSlimeNeitherDentsNorSquishes) {
    h.down(0, 20, 940);  // the table at the bottom corner
    h.step(20);
    EXPECT_EQ(largestDisplacement(), 0.0f);
    EXPECT_FALSE(squishPlaying());
    // Sliding off the slime pauses the squish even while the finger stays down.
    h.up(0, 20, 940);
    h.step();
    const engine::Vec2 p = onSlime();
    h.down(0, p.x, p.y);
    h.step(3);
    EXPECT_TRUE(squishPlaying());
    h.move(0, 20, 940);
    h.step();
    EXPECT_FALSE(squishPlaying());
}

TEST_F(SlimeTest, APressOnAButtonOverTheSlimeDoesNotDentIt) {
    const engine::Vec2 p = onSlime();
    engine::Canvas* canvas = engine::createCanvas(h.world(), "Test Canvas", 50);
    engine::Button* button = engine::createButton(h.world(), "Over Slime", canvas->gameObject(), engine::Color::white());
    // Canvas units are twice the pixels of a 540 x 960 window.
    engine::rectOf(button)->place({0, 1}, {p.x * 2 - 100, -(p.y * 2 - 100)}, {200, 200});
    int clicks = 0;
    button->onClick.addListener([&] { ++clicks; });
    h.step();
    h.down(0, p.x, p.y);
    h.step(20);
    EXPECT_EQ(largestDisplacement(), 0.0f);
    EXPECT_FALSE(squishPlaying());
    h.up(0, p.x, p.y);
    h.step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(SlimeTest, DisablingTheSlimePutsItBackAtRest) {
    const engine::Vec2 p = onSlime();
    h.down(0, p.x, p.y);
    h.step(30);
    ASSERT_GT(largestDisplacement(), 0.1f);
    slime->setEnabled(false);
    EXPECT_EQ(largestDisplacement(), 0.0f);
    for (const auto& v : slime->vertexVelocities) ASSERT_EQ(v.sqrLength(), 0.0f);
    h.up(0, p.x, p.y);
    h.step();
    slime->setEnabled(true);
    h.step();
    EXPECT_EQ(largestDisplacement(), 0.0f);
    EXPECT_EQ(slime->deformingMesh->vertices()[7], slime->originalVertices()[7]);
}

// Left alone the slime settles exactly at rest and its mesh stops changing; a press wakes
// it. While it moves only the vertex data changes: the indices (and the normals' storage)
// stay as they are.
TEST_F(SlimeTest, ASettledSlimeStopsRewritingItsMeshUntilTheNextPress) {
    const engine::Mesh& mesh = *slime->deformingMesh;
    const uint64_t indices = mesh.indexVersion();
    const engine::Vec3* normals = mesh.normals().data();
    h.step(2);
    EXPECT_TRUE(slime->atRest());
    uint64_t version = mesh.version();
    h.step(30);
    EXPECT_EQ(mesh.version(), version);

    const engine::Vec2 p = onSlime();
    h.down(0, p.x, p.y);
    h.step(20);
    EXPECT_FALSE(slime->atRest());
    EXPECT_GT(mesh.version(), version);
    h.up(0, p.x, p.y);
    h.step();
    // Springing back it stays awake: a dent that rests before it is gone would stay visible.
    h.step(30);
    EXPECT_FALSE(slime->atRest());
    EXPECT_GT(largestDisplacement(), 0.0f);
    h.wait(10.0f);
    EXPECT_TRUE(slime->atRest());
    EXPECT_EQ(largestDisplacement(), 0.0f);
    for (const auto& v : slime->vertexVelocities) ASSERT_EQ(v.sqrLength(), 0.0f);
    EXPECT_EQ(mesh.vertices()[7], slime->originalVertices()[7]);
    version = mesh.version();
    h.step(30);
    EXPECT_EQ(mesh.version(), version);
    EXPECT_EQ(mesh.indexVersion(), indices);
    EXPECT_EQ(mesh.normals().data(), normals);
}

}  // namespace

namespace {

// A held finger keeps the squish playing, faint while it rests and loud while it sweeps;
// the dent follows the dragging finger and is deep and wide.
TEST_F(SlimeTest, TheSquishFollowsTheFingersSpeedAndTheDentFollowsTheDrag) {
    const engine::Vec2 a = onSlime(-0.9f), b = onSlime(0.9f);
    h.down(0, a.x, a.y);
    h.step(60);
    EXPECT_TRUE(squishPlaying());
    const float still = input->squishLoudness;
    EXPECT_LT(still, 0.15f) << "a resting finger is faint";
    const int underA = nearestVertex(slime->transform().transformPoint({0, 0.38f, 0}) + engine::Vec3{-0.9f, 0, 0});
    const int beside = nearestVertex(slime->transform().transformPoint({0, 0.38f, 0}) + engine::Vec3{-0.3f, 0, 0});
    EXPECT_GT(displacement(underA), 0.3f) << "deep";
    EXPECT_GT(displacement(beside), 0.1f) << "wide: a finger's width away still gives";

    // Sweep across the blob in a second.
    for (int i = 1; i <= 60; ++i) {
        const float t = static_cast<float>(i) / 60.0f;
        h.move(0, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
        h.step();
    }
    EXPECT_TRUE(squishPlaying());
    EXPECT_GT(input->squishLoudness, still + 0.15f) << "a moving finger is louder";
    const int underB = nearestVertex(slime->transform().transformPoint({0, 0.38f, 0}) + engine::Vec3{0.9f, 0, 0});
    EXPECT_GT(displacement(underB), displacement(underA)) << "the dent went with the finger";
    h.up(0, b.x, b.y);
    h.step();
}

// Every frame time the engine allows (it caps a frame at 0.25 s): a press dents the slime by
// a finger's depth, never more, and after the lift it settles back.
class SlimeAtFrameTime : public ::testing::TestWithParam<float> {};

TEST_P(SlimeAtFrameTime, APressDentsAndSettlesWithoutBlowingUp) {
    harness::Options options;
    options.dt = GetParam();
    harness::Harness h(options);
    ASSERT_TRUE(h.booted());
    ASSERT_TRUE(h.load(Game_20::entry().buildIndex));
    h.step();
    auto* slime = h.component<MeshDeform>();
    ASSERT_NE(slime, nullptr);
    auto largest = [&] {
        float most = 0;
        for (size_t i = 0; i < slime->originalVertices().size(); ++i)
            most = std::fmax(most, (slime->displacedVertices()[i] - slime->originalVertices()[i]).length() *
                                       slime->uniformScale);
        return most;
    };
    h.tap(270, 540);
    h.wait(0.5f);
    const float dent = largest();
    EXPECT_TRUE(std::isfinite(dent));
    EXPECT_GT(dent, 0.0f) << "the tap was seen";
    EXPECT_LT(dent, 0.5f) << "no deeper than a finger presses";
    h.wait(6.0f);
    EXPECT_LT(largest(), 0.002f);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, SlimeAtFrameTime, ::testing::Values(1.0f / 120, 1.0f / 60, 1.0f / 30, 0.1f, 0.25f));

// The squish loops while the slime is worked: heard, finite, under full scale, and joined
// without a jump at its seam (the step from the last sample to the first is no bigger
// than the steps around it).
TEST(SlimeSound, TheSquishLoopIsHeardAndJoinsWithoutAJump) {
    const engine::ClipPtr clip = Game_20::sounds::squishLoop();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels, 1);
    EXPECT_GE(clip->length(), 1.5);
    const std::vector<float>& x = clip->samples;
    float peak = 0;
    for (float v : x) {
        ASSERT_TRUE(std::isfinite(v));
        peak = std::max(peak, std::fabs(v));
    }
    EXPECT_GT(peak, 0.05f);
    EXPECT_LT(peak, 1.0f);
    const size_t window = 480, n = x.size();
    double squares = 0;
    for (size_t i = 0; i + 1 < window; ++i) {
        const double a = x[i + 1] - x[i], b = x[n - window + i + 1] - x[n - window + i];
        squares += a * a + b * b;
    }
    const double typical = std::sqrt(squares / (2.0 * (window - 1)));
    EXPECT_LE(std::fabs(x[0] - x[n - 1]), 4.0 * typical + 1e-6);
}

}  // namespace

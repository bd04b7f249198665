#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/random.h"
#include "engine/math/curve.h"
#include "engine/math/easing.h"
#include "engine/math/mat4.h"
#include "engine/math/quat.h"

using namespace engine;

namespace {

TEST(Vectors, EqualWithinSquaredDistanceOf1e10) {
    struct Case {
        Vec3 a, b;
        bool equal;
    } cases[] = {
        {{1, 2, 3}, {1, 2, 3}, true},
        {{0, 0, 0}, {0.000009f, 0, 0}, true},   // squared distance 8.1e-11
        {{0, 0, 0}, {0.000011f, 0, 0}, false},  // 1.21e-10
        {{5, 5, 5}, {5, 5, 5.001f}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.a == c.b, c.equal) << c.b.x << " " << c.b.z;
}

TEST(Vectors, NormalisingATinyVectorGivesZero) {
    EXPECT_EQ(Vec3(0.00001f, 0, 0).normalized().sqrLength(), 0.0f);
    EXPECT_EQ(Vec3(0, 0, 0).normalized().sqrLength(), 0.0f);
    EXPECT_NEAR(Vec3(0.00002f, 0, 0).normalized().x, 1.0f, 1e-6f);
    EXPECT_EQ(Vec2(0.000005f, 0.000005f).normalized().sqrLength(), 0.0f);
}

TEST(Rotation, PositiveAnglesFollowTheLeftHandedConvention) {
    struct Case {
        Vec3 axis, from, to;
    } cases[] = {
        {Vec3::right(), Vec3::up(), Vec3::forward()},     // about x: +y toward +z
        {Vec3::up(), Vec3::forward(), Vec3::right()},     // about y: +z toward +x
        {Vec3::forward(), Vec3::right(), Vec3::up()},     // about z: +x toward +y
    };
    for (const auto& c : cases) {
        Vec3 r = Quat::angleAxis(90, c.axis) * c.from;
        EXPECT_TRUE(r == c.to) << r.x << "," << r.y << "," << r.z;
        EXPECT_TRUE(Mat4::rotate(Quat::angleAxis(90, c.axis)).multiplyVector(c.from) == c.to);
    }
}

TEST(Rotation, EulerAnglesRoundTripAndApplyZThenXThenY) {
    Vec3 samples[] = {{10, 20, 30}, {0, 270, 0}, {45, 0, 300}, {80, 190, 5}, {0, 0, 0}};
    for (Vec3 e : samples) {
        Quat q = Quat::euler(e);
        Vec3 back = q.eulerAngles();
        EXPECT_LT(Quat::angle(Quat::euler(back), q), 0.01f) << e.x << " " << e.y << " " << e.z;
    }
    Quat q = Quat::euler(30, 40, 50);
    Quat manual = Quat::angleAxis(40, Vec3::up()) * Quat::angleAxis(30, Vec3::right()) * Quat::angleAxis(50, Vec3::forward());
    EXPECT_LT(Quat::angle(q, manual), 0.001f);
    EXPECT_NEAR(Quat::euler(0, 90, 0).eulerAngles().y, 90, 0.01f);
    EXPECT_NEAR(Quat::euler(0, -90, 0).eulerAngles().y, 270, 0.01f);
}

TEST(Matrices, InverseAndProjectionDepth) {
    Mat4 m = Mat4::trs({1, 2, 3}, Quat::euler(10, 20, 30), {2, 3, 4});
    Vec3 p{0.5f, -1, 2};
    EXPECT_TRUE(m.inverse().multiplyPoint3x4(m.multiplyPoint3x4(p)) == p);
    Mat4 proj = Mat4::perspective(60, 1, 0.3f, 100);
    EXPECT_NEAR(proj.multiplyPoint({0, 0, 0.3f}).z, -1, 1e-4f);
    EXPECT_NEAR(proj.multiplyPoint({0, 0, 100}).z, 1, 1e-4f);
}

TEST(RandomRanges, IntegerAndRealRangesIncludeBothEnds) {
    Random r(42);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        int v = r.intInclusive(1, 6);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 6);
        sawLow |= v == 1;
        sawHigh |= v == 6;
        int e = r.intExclusive(0, 3);
        ASSERT_GE(e, 0);
        ASSERT_LT(e, 3);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(r.intExclusive(4, 4), 4);
    EXPECT_EQ(r.intInclusive(-3, -3), -3);
    // value() reaches 1 exactly when the draw is all ones, so the real range is closed.
    for (int i = 0; i < 1000; ++i) {
        float f = r.floatInclusive(-1, 1);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
}

TEST(RandomRanges, SameSeedSameSequence) {
    Random a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        int x = a.intInclusive(0, 1000);
        EXPECT_EQ(x, b.intInclusive(0, 1000));
        differs |= x != c.intInclusive(0, 1000);
    }
    EXPECT_TRUE(differs);
}

TEST(Easing, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (int k = 0; k <= static_cast<int>(Ease::InOutElastic); ++k) {
        Ease e = static_cast<Ease>(k);
        EXPECT_FLOAT_EQ(ease(e, 0), 0) << k;
        EXPECT_FLOAT_EQ(ease(e, 1), 1) << k;
    }
    // Shapes: in-eases lag, out-eases lead, back overshoots, in-out meet at the middle.
    EXPECT_LT(ease(Ease::InQuad, 0.5f), 0.5f);
    EXPECT_GT(ease(Ease::OutCubic, 0.5f), 0.5f);
    EXPECT_NEAR(ease(Ease::InOutQuad, 0.5f), 0.5f, 1e-6f);
    EXPECT_LT(ease(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(ease(Ease::OutBack, 0.8f), 1.0f);
    EXPECT_NEAR(ease(Ease::OutBounce, 1.0f / 2.75f), 1.0f, 1e-4f);
}

TEST(Curves, HermiteKeysAndClampedEnds) {
    AnimationCurve lin = AnimationCurve::linear(0, 0, 2, 10);
    EXPECT_NEAR(lin.evaluate(1), 5, 1e-5f);
    EXPECT_EQ(lin.evaluate(-1), 0);
    EXPECT_EQ(lin.evaluate(3), 10);
    AnimationCurve smooth = AnimationCurve::easeInOut(0, 0, 1, 1);
    EXPECT_NEAR(smooth.evaluate(0.5f), 0.5f, 1e-5f);
    EXPECT_LT(smooth.evaluate(0.1f), 0.1f);
    EXPECT_EQ(lin.evaluate(std::nanf("")), 0) << "NaN reads as the first key";
}

}  // namespace

/*
 * Pins the numeric conventions of vectors, rotations, matrices, random ranges, easing and curves,
 * so that a changed tolerance, sign or axis order shows up as a failing number. Several tests walk
 * a table of inputs and expected results and stream the failing case into the message. Rotations
 * are checked along more than one route, such as quaternion against matrix or Euler angles against
 * a product of axis turns. No state is shared between the tests: the random ones build their own
 * seeded generators, so their draws repeat from run to run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/random.h"
#include "engine/math/curve.h"
#include "engine/math/easing.h"
#include "engine/math/mat4.h"
#include "engine/math/quat.h"

using namespace engine;

namespace {

// The tolerance is absolute, not relative to the size of the vectors: 5 against 5.001 has a
// squared distance of about 1e-6, far over the limit. Later tests that compare with == inherit
// this slack.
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

// Dividing by a near-zero length would blow up rounding noise, so short vectors collapse to
// exactly zero. The cut-off lies between lengths 1e-5 and 2e-5. The Vec2 case has a length of
// about 7.1e-6, which is below it.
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
        // The matrix built from the same quaternion must turn the vector the same way, so the two
        // forms can be swapped freely.
        EXPECT_TRUE(Mat4::rotate(Quat::angleAxis(90, c.axis)).multiplyVector(c.from) == c.to);
    }
}

// The round trip compares rotations, not angle triples, because different triples can describe one
// rotation.
TEST(Rotation, EulerAnglesRoundTripAndApplyZThenXThenY) {
    Vec3 samples[] = {{10, 20, 30}, {0, 270, 0}, {45, 0, 300}, {80, 190, 5}, {0, 0, 0}};
    for (Vec3 e : samples) {
        Quat q = Quat::euler(e);
        Vec3 back = q.eulerAngles();
        EXPECT_LT(Quat::angle(Quat::euler(back), q), 0.01f) << e.x << " " << e.y << " " << e.z;
    }
    Quat q = Quat::euler(30, 40, 50);
    // The rightmost factor acts first: 50 degrees about z, then 30 about x, then 40 about y.
    // Reordering the product gives a different rotation.
    Quat manual = Quat::angleAxis(40, Vec3::up()) * Quat::angleAxis(30, Vec3::right()) * Quat::angleAxis(50, Vec3::forward());
    EXPECT_LT(Quat::angle(q, manual), 0.001f);
    EXPECT_NEAR(Quat::euler(0, 90, 0).eulerAngles().y, 90, 0.01f);
    // Angles are read back as positive turns, so -90 comes out as -90 + 360 = 270.
    EXPECT_NEAR(Quat::euler(0, -90, 0).eulerAngles().y, 270, 0.01f);
}

// The scale differs per axis, so an inverse that merely transposed the rotation part would not
// bring the point back. Visible points have positive z, and after the divide by w depth runs from
// -1 at the near plane to 1 at the far plane.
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
    // An empty half-open range gives its lower bound, so callers get a defined value even when
    // both ends are equal.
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
        // Two seeds may agree on a single draw by chance, so one difference in the hundred is
        // enough. All three generators must advance once per pass to stay in step.
        differs |= x != c.intInclusive(0, 1000);
    }
    EXPECT_TRUE(differs);
}

TEST(Easing, EveryEaseStartsAtZeroAndEndsAtOne) {
    // The loop relies on the enum running without gaps from 0 to InOutElastic; an ease added after
    // that one would not be visited.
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
    // The first bounce arc is 7.5625 * t * t, and 2.75 squared is 7.5625, so the curve already
    // touches 1 at t = 1 / 2.75.
    EXPECT_NEAR(ease(Ease::OutBounce, 1.0f / 2.75f), 1.0f, 1e-4f);
}

TEST(Easing, EachEaseFollowsItsFormula) {
    // Values of the textbook formulas (back: c1 = 1.70158; elastic: period 2 pi / 3; bounce:
    // 7.5625 over thirds of 2.75); in-out elastic joins two halves of the out-elastic.
    struct Case {
        Ease ease;
        float t, expected;
    };
    // Worked values: in-back at 0.5 is 2.70158 * 0.125 - 1.70158 * 0.25 = -0.0876975. In-out
    // elastic at 0.25 uses out-elastic at 0.5, giving (1 - 1.015625) / 2 = -0.0078125.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},          {Ease::Linear, 0.75f, 0.75f},
        {Ease::InQuad, 0.25f, 0.0625f},        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.25f, 0.4375f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},      {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.25f, 0.015625f},     {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.25f, 0.578125f},    {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},    {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InSine, 0.25f, 0.07612047f},    {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.25f, 0.3826834f},    {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f},  {Ease::InOutSine, 0.75f, 0.8535534f},
        {Ease::InBack, 0.25f, -0.06413656f},   {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::InBack, 0.75f, 0.1825903f},     {Ease::OutBack, 0.25f, 0.8174097f},
        {Ease::OutBack, 0.5f, 1.087697f},      {Ease::OutBack, 0.75f, 1.064137f},
        {Ease::InOutBack, 0.25f, -0.09968184f}, {Ease::InOutBack, 0.75f, 1.099682f},
        {Ease::InBounce, 0.25f, 0.02734375f},  {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.25f, 0.4726562f},  {Ease::OutBounce, 0.5f, 0.765625f},  // each of its four arcs
        {Ease::OutBounce, 0.75f, 0.9726562f},  {Ease::OutBounce, 0.95f, 0.9845312f},
        {Ease::InOutBounce, 0.25f, 0.1171875f}, {Ease::InOutBounce, 0.75f, 0.8828125f},
        {Ease::InElastic, 0.25f, -0.005524272f}, {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::InElastic, 0.75f, 0.08838835f}, {Ease::OutElastic, 0.25f, 0.9116117f},
        {Ease::OutElastic, 0.5f, 1.015625f},   {Ease::OutElastic, 0.75f, 1.005524f},
        {Ease::InOutElastic, 0.25f, -0.0078125f}, {Ease::InOutElastic, 0.75f, 1.007812f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ease(c.ease, c.t), c.expected, 2e-6f) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
    // Every in-out ease meets at the middle.
    for (Ease e : {Ease::InOutQuad, Ease::InOutCubic, Ease::InOutSine, Ease::InOutBack, Ease::InOutBounce,
                   Ease::InOutElastic})
        EXPECT_NEAR(ease(e, 0.5f), 0.5f, 1e-6f) << static_cast<int>(e);
}

TEST(Curves, LinearKeysReadOnTheLineWhateverTheSegmentLength) {
    // Tangents are slopes per second, so they scale with the segment's length.
    struct Case {
        float t1, v1, t, expected;
    };
    // Samples sit at a quarter or three quarters of the segment because the tangent terms cancel
    // at the middle and would hide a scaling error. For the first case the slope is 10 / 2 = 5, so
    // 0.5 reads 2.5; leaving the tangents unscaled would give about 2.03.
    const Case cases[] = {{2, 10, 0.5f, 2.5f}, {2, 10, 1.5f, 7.5f}, {0.5f, 1, 0.125f, 0.25f}, {4, -8, 1, -2}};
    for (const Case& c : cases) {
        AnimationCurve lin = AnimationCurve::linear(0, 0, c.t1, c.v1);
        EXPECT_NEAR(lin.evaluate(c.t), c.expected, 1e-5f) << c.t1 << " long, at " << c.t;
    }
}

TEST(Curves, HermiteKeysAndClampedEnds) {
    AnimationCurve lin = AnimationCurve::linear(0, 0, 2, 10);
    EXPECT_NEAR(lin.evaluate(1), 5, 1e-5f);
    // Outside the keys the curve holds its end values instead of extending the slope, which would
    // give -5 here and 15 at time 3.
    EXPECT_EQ(lin.evaluate(-1), 0);
    EXPECT_EQ(lin.evaluate(3), 10);
    AnimationCurve smooth = AnimationCurve::easeInOut(0, 0, 1, 1);
    EXPECT_NEAR(smooth.evaluate(0.5f), 0.5f, 1e-5f);
    EXPECT_LT(smooth.evaluate(0.1f), 0.1f);
    // NaN compares false with everything, so ordinary range checks do not catch it and its result
    // has to be settled explicitly.
    EXPECT_EQ(lin.evaluate(std::nanf("")), 0) << "NaN reads as the first key";
}

}  // namespace

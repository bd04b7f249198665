/*
 * Small value types for points, directions and sizes, with componentwise operators. Equality of
 * Vec2 and Vec3 allows a small distance, so it is not transitive and does not suit hashing or
 * exact change tests. The functions that divide by a length return a fixed result for near-zero
 * input instead of NaN, whereas operator/ leaves its divisor to the caller.
 */
#pragma once
// Vectors in the engine's left-handed, y-up frame (x right, y up, z forward).
#include <cmath>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
// Below this length a vector normalises to zero.
inline constexpr float kNormalizeEpsilon = 1e-5f;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    float length() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root; compare it with a squared limit.
    constexpr float sqrLength() const { return x * x + y * y; }
    Vec2 normalized() const {
        float l = length();
        // A vector too short to have a reliable direction becomes zero, so callers can test the
        // result for zero, as Quat::lookRotation does.
        return l > kNormalizeEpsilon ? Vec2{x / l, y / l} : Vec2{};
    }
    // Equal when the squared distance is below 1e-10.
    bool operator==(Vec2 o) const { return (*this - o).sqrLength() < 1e-10f; }
    static constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
    // t is not clamped: 1.5 goes half the distance past b.
    static constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    static constexpr Vec2 scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    // Signed angle in degrees from a to b, counter-clockwise positive.
    static float signedAngle(Vec2 a, Vec2 b) {
        // The arguments are the cross and dot products, so the inputs need not be unit length.
        // From (1, 0) to (0, 1) gives 90, and swapping them gives -90.
        return std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y) * kRad2Deg;
    }
};
// Lets the scalar stand on the left as well.
constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed where a Vec3 is expected, with z = 0.
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    // Any index other than 0 or 1 reads z, so callers must keep to 0 to 2.
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrLength() const { return x * x + y * y + z * z; }
    Vec3 normalized() const {
        float l = length();
        return l > kNormalizeEpsilon ? Vec3{x / l, y / l, z / l} : Vec3{};
    }
    // Equal when the squared distance is below 1e-10.
    bool operator==(Vec3 o) const { return (*this - o).sqrLength() < 1e-10f; }

    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 down() { return {0, -1, 0}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
    static constexpr Vec3 left() { return {-1, 0, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
    static constexpr Vec3 back() { return {0, 0, -1}; }

    static constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vec3 cross(Vec3 a, Vec3 b) {
        // right cross up gives forward. Swapping the inputs flips the sign, and parallel inputs
        // give zero, which callers use to detect them.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
    static constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Unsigned angle in degrees between two directions.
    static float angle(Vec3 a, Vec3 b) {
        // One root of the product of squared lengths replaces two separate roots.
        float d = std::sqrt(a.sqrLength() * b.sqrLength());
        // A zero vector has no direction; the angle is then 0.
        if (d < 1e-15f) return 0;
        float c = dot(a, b) / d;
        // Rounding can take the cosine slightly outside [-1, 1], where acos gives NaN.
        c = c < -1 ? -1 : (c > 1 ? 1 : c);
        return std::acos(c) * kRad2Deg;
    }
    static Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta) {
        Vec3 d = target - current;
        float l = d.length();
        // Returning target itself avoids overshoot and rounding drift. The zero test still matters
        // when maxDelta is negative, as the division below would otherwise fail.
        if (l <= maxDelta || l == 0) return target;
        // From the origin towards (10, 0, 0) with maxDelta 3 this gives (3, 0, 0).
        return current + d / l * maxDelta;
    }
    static Vec3 project(Vec3 v, Vec3 onNormal) {
        float s = dot(onNormal, onNormal);
        // Dividing by the squared length means onNormal need not be unit: (3, 4, 0) onto (2, 0, 0)
        // scales it by 6 / 4 to (3, 0, 0). A near-zero onNormal gives zero.
        return s < 1e-15f ? Vec3{} : onNormal * (dot(v, onNormal) / s);
    }
};
constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

// In homogeneous use, w = 1 lets a matrix translate the vector and w = 0 leaves translation out.
// The default w is 0.
struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vec4() = default;
    constexpr Vec4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vec4(Vec3 v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}
    // Drops w without dividing by it; a projected point needs the divide done separately.
    constexpr Vec3 xyz() const { return {x, y, z}; }
};

}  // namespace engine

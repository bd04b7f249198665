#pragma once
// Column-major 4x4 matrices (m[column * 4 + row]), as GL expects them.
#include "engine/math/quat.h"
#include "engine/math/vec.h"

namespace engine {

struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 identity() { return {}; }
    static Mat4 translate(Vec3 t);
    static Mat4 scale(Vec3 s);
    static Mat4 rotate(Quat q);
    static Mat4 trs(Vec3 t, Quat r, Vec3 s);
    // Left-handed projections: the camera looks along +z; depth maps to [-1, 1].
    static Mat4 perspective(float fovYDeg, float aspect, float nearZ, float farZ);
    static Mat4 orthographic(float halfHeight, float aspect, float nearZ, float farZ);
    static Mat4 ortho(float left, float right, float bottom, float top, float nearZ, float farZ);

    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }
    Mat4 operator*(const Mat4& o) const;
    Vec4 operator*(Vec4 v) const;
    Vec3 multiplyPoint(Vec3 p) const;  // with perspective divide
    Vec3 multiplyPoint3x4(Vec3 p) const;
    Vec3 multiplyVector(Vec3 v) const;
    Mat4 inverse() const;
    Mat4 transposed() const;
};

}  // namespace engine

// Cameras that draw when asked, with a material of their own, through matrices of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/frame_signature.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "render_fixture.h"

using namespace engine;
using render_test::RenderWorld;

namespace {

MeshRenderer* addCube(RenderWorld& rw, const char* name, Vec3 at, int layer = 0) {
    GameObject* o = createPrimitive(rw.world, PrimitiveType::Cube, name);
    o->transform().setPosition(at);
    o->layer = layer;
    auto* r = o->getComponent<MeshRenderer>();
    r->material = Material::lit(Color::white());
    return r;
}

TEST(CameraOnRequest, ADisabledCameraDrawsOnlyInTheFrameItIsAskedToWithItsReplacement) {
    RenderWorld rw;
    rw.camera({0, 0, -10});
    Camera* mask = rw.camera({0, 0, -10}, {}, false, "Untagged");
    mask->targetTexture = std::make_shared<RenderTarget>(64, 64);
    mask->cullingMask = 1u << 7;
    mask->replacementMaterial = Material::unlit(Color::white());
    mask->setEnabled(false);
    addCube(rw, "Masked", {0, 0, 0}, 7);
    addCube(rw, "Other", {1, 0, 0});

    rw.frame();
    ASSERT_EQ(rw.lastFrame().passes.size(), 1u) << "a disabled camera draws nothing unasked";

    for (int time = 0; time < 2; ++time) {  // asking again works the same
        mask->render();
        rw.frame();
        const RenderFrame& f = rw.lastFrame();
        ASSERT_EQ(f.passes.size(), 2u);
        const CameraPass& pass = f.passes[0];
        EXPECT_EQ(pass.target, mask->targetTexture);
        ASSERT_EQ(pass.commands.size(), 1u) << "only the masked layer";
        EXPECT_EQ(f.meshes[pass.commands[0].index].material, mask->replacementMaterial);
        // The screen camera still draws both cubes in their own materials.
        for (const DrawCommand& c : f.passes[1].commands) EXPECT_NE(f.meshes[c.index].material, mask->replacementMaterial);
        EXPECT_FALSE(mask->renderRequested());
        rw.frame();
        EXPECT_EQ(rw.lastFrame().passes.size(), 1u) << "one request, one frame";
    }
}

TEST(CameraOnRequest, CustomMatricesAndInvertedCullingReachThePass) {
    RenderWorld rw;
    Camera* cam = rw.camera({0, 2, -10});
    addCube(rw, "Cube", {0, 0, 0});
    rw.frame();
    const Mat4 plainView = rw.lastFrame().passes[0].view;
    EXPECT_FALSE(rw.lastFrame().passes[0].invertCulling);

    // A mirror in the plane y = 0: the view of the camera's reflection.
    Mat4 mirror = Mat4::scale({1, -1, 1});
    cam->customView = cam->worldToCameraMatrix() * mirror;
    cam->customProjection = Mat4::perspective(40, 0.5f, 1, 50);
    cam->invertCulling = true;
    const uint64_t before = frameSignature(rw.lastFrame());
    rw.frame();
    const CameraPass& p = rw.lastFrame().passes[0];
    for (int i = 0; i < 16; ++i) {
        EXPECT_FLOAT_EQ(p.view.m[i], cam->customView->m[i]);
        EXPECT_FLOAT_EQ(p.projection.m[i], cam->customProjection->m[i]);
    }
    EXPECT_TRUE(p.invertCulling);
    EXPECT_NE(frameSignature(rw.lastFrame()), before);
    // Screen conversions keep to the transform.
    EXPECT_FLOAT_EQ(cam->worldToCameraMatrix().m[13], plainView.m[13]);
}

// The near plane of the oblique projection is the given plane; the far corners stay.
TEST(CameraOnRequest, AnObliqueNearPlaneClipsAtThePlaneAndKeepsTheFarCorners) {
    const Mat4 proj = Mat4::perspective(60, 0.75f, 0.3f, 100);
    struct Case {
        const char* what;
        Vec4 plane;  // camera space, kept side positive
    };
    const Case cases[] = {
        {"tilted up", Vec4{0, 0.6f, 0.8f, -2.0f}},
        {"tilted down and sideways", Vec4{0.3f, -0.5f, 0.81f, -5.0f}},
        {"facing the camera straight", Vec4{0, 0, 1, -4.0f}},
    };
    auto clip = [](const Mat4& m, Vec3 p) { return m * Vec4{p.x, p.y, p.z, 1}; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Mat4 o = Camera::obliqueNearPlane(proj, c.plane);
        const Vec3 n{c.plane.x, c.plane.y, c.plane.z};
        // A point on the plane sits on the near plane (z = -w); one in front is kept, one behind clipped.
        const Vec3 on = n * (-c.plane.w / Vec3::dot(n, n));
        Vec4 a = clip(o, on);
        EXPECT_NEAR(a.z / a.w, -1.0f, 1e-3f);
        Vec4 kept = clip(o, on + n * 0.5f + Vec3{0, 0, 0.5f});
        EXPECT_GT(kept.z, -kept.w);
        Vec4 cut = clip(o, on - n * 0.5f);
        EXPECT_LT(cut.z, -cut.w);
        // x and y (where a point lands on screen) are untouched.
        Vec4 plain = clip(proj, on);
        EXPECT_NEAR(a.x, plain.x, 1e-4f);
        EXPECT_NEAR(a.y, plain.y, 1e-4f);
        EXPECT_NEAR(a.w, plain.w, 1e-4f);
        // Deep inside the old frustum, on the kept side: still drawn, out to the old far plane.
        for (Vec3 deep : {Vec3{0, 0, 60}, Vec3{0, 0, 95}, Vec3{-20, 15, 80}, Vec3{30, -25, 90}}) {
            if (Vec3::dot(n, deep) + c.plane.w <= 0) continue;
            Vec4 q = clip(o, deep);
            EXPECT_LE(q.z, q.w * 1.0001f) << deep.x << "," << deep.y << "," << deep.z;
            EXPECT_GE(q.z, -q.w);
        }
        // The new far plane is tilted through one far corner of the old frustum: the kept
        // far corners are all inside and the furthest of them sits on it.
        const float far = 100.0f, th = std::tan(30.0f * 3.14159265f / 180.0f);
        float furthest = -10;
        for (float sx : {-1.0f, 1.0f})
            for (float sy : {-1.0f, 1.0f}) {
                Vec3 corner{sx * th * 0.75f * far, sy * th * far, far};
                if (Vec3::dot(n, corner) + c.plane.w <= 0) continue;
                Vec4 q = clip(o, corner);
                furthest = std::max(furthest, q.z / q.w);
            }
        EXPECT_NEAR(furthest, 1.0f, 1e-3f);
    }
}

}  // namespace

/*
 * Tests how a camera turns world points into viewport and screen points and back, how the main
 * camera is picked, in what order cameras are listed, and where an object is found on screen. Each
 * test builds its own RenderWorld, adds cameras through the fixture and changes their fields
 * directly, so nothing carries over from one test to the next. In the camera's conversions a
 * screen point counts pixels from the bottom left and its z is the distance along the view;
 * screenPointOf counts y from the top instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/dump.h"
#include "render_fixture.h"

using namespace engine;
using render_test::expectNear;
using render_test::RenderWorld;

namespace {

// One camera set-up for the round trips. The viewport is in fractions, {0, 0, 1, 1} being the full
// area, while width and height are the screen in pixels.
struct CameraCase {
    const char* name;
    bool orthographic;
    Vec3 position, euler;
    Rect viewport;
    int width, height;
};

const CameraCase kCameras[] = {
    {"perspective straight", false, {0, 0, -10}, {}, {0, 0, 1, 1}, 540, 960},
    {"perspective turned", false, {3, 4, -8}, {20, -35, 10}, {0, 0, 1, 1}, 540, 960},
    {"perspective landscape viewport", false, {-2, 1, -6}, {-10, 15, 0}, {0.25f, 0.1f, 0.5f, 0.8f}, 1920, 1080},
    {"orthographic straight", true, {0, 0, -10}, {}, {0, 0, 1, 1}, 540, 960},
    {"orthographic turned", true, {1, -2, -5}, {30, 40, -20}, {0.5f, 0, 0.5f, 1}, 800, 600},
};

TEST(CameraConversions, ScreenAndWorldRoundTripForEveryKindOfCamera) {
    const Vec3 worldPoints[] = {{0, 0, 0}, {1.5f, -2, 3}, {-4, 3.5f, 10}, {0.2f, 0.1f, -1}};
    const Vec3 screenPoints[] = {{0, 0, 5}, {270, 480, 1}, {100, 900, 20}, {539, 1, 0.5f}};
    for (const CameraCase& c : kCameras) {
        RenderWorld rw(c.width, c.height);
        Camera* cam = rw.camera(c.position, c.euler, c.orthographic);
        cam->viewport = c.viewport;
        for (Vec3 p : worldPoints) {
            Vec3 s = cam->worldToScreenPoint(p);
            // Only points beyond the near plane are sent back, since a perspective divide has no
            // usable result at depth zero.
            if (s.z <= cam->nearClipPlane) continue;
            expectNear(cam->screenToWorldPoint(s), p, 1e-3f, c.name);
            expectNear(cam->viewportToWorldPoint(cam->worldToViewportPoint(p)), p, 1e-3f, c.name);
        }
        for (Vec3 s : screenPoints) {
            Vec3 w = cam->screenToWorldPoint(s);
            expectNear(cam->worldToScreenPoint(w), s, 2e-3f, c.name);
            // The ray through a screen point passes through every world point behind it.
            Ray ray = cam->screenPointToRay(s.xy());
            Vec3 far = cam->screenToWorldPoint({s.x, s.y, 50});
            Vec3 toFar = far - ray.origin;
            // The dot product is the distance along the ray only if the direction has length one.
            // getPoint(along) is then the ray's closest point to the far point, so a match puts
            // that point on the ray's line.
            float along = Vec3::dot(toFar, ray.direction);
            expectNear(ray.getPoint(along), far, 2e-3f, c.name);
            // A point behind the origin would pass the match above too, so the sign is checked
            // apart.
            EXPECT_GT(along, 0) << c.name;
        }
    }
}

TEST(CameraConversions, KnownPointsLandWhereTheyShould) {
    RenderWorld rw;
    // The test sets no field of view, so the perspective numbers below rest on the camera's
    // default of 60 degrees.
    Camera* cam = rw.camera({0, 0, -10});
    // The point the camera looks at is the screen's centre, at its distance.
    expectNear(cam->worldToScreenPoint({0, 0, 0}), {270, 480, 10}, 1e-3f);
    // The top edge of a 60 degree view at distance 10 is 10 tan 30 up.
    float top = 10 * std::tan(30 * kDeg2Rad);
    // Here top is about 5.774, half the height seen at distance 10, so y goes from the centre's
    // 480 to 960.
    expectNear(cam->worldToScreenPoint({0, top, 0}), {270, 960, 10}, 1e-2f);
    // Half the aspect across for the right edge.
    expectNear(cam->worldToScreenPoint({top * 540.0f / 960.0f, 0, 0}), {540, 480, 10}, 1e-2f);

    cam->setOrthographic(true);
    cam->orthographicSize = 4;
    // The size is half the height seen, so 4 units up is the top edge. The point is 13 away
    // instead of 10 and still lands at 960, as depth does not scale an orthographic picture.
    expectNear(cam->worldToScreenPoint({0, 4, 3}), {270, 960, 13}, 1e-3f);
    // Half the width is 4 * 540 / 960 = 2.25 units, which puts this corner at pixel (0, 0).
    expectNear(cam->worldToScreenPoint({-4 * 540.0f / 960.0f, -4, 0}), {0, 0, 10}, 1e-3f);
    EXPECT_NEAR(cam->worldUnitsPerPixel(10), 8.0f / 960.0f, 1e-6f);
    // An orthographic ray runs along the view from the view plane.
    Ray r = cam->screenPointToRay(Vec2{0, 0});
    expectNear(r.direction, {0, 0, 1}, 1e-6f);
    expectNear(r.origin, {-4 * 540.0f / 960.0f, -4, -10 + cam->nearClipPlane}, 1e-4f);
}

TEST(CameraConversions, FollowTheScreenSizeAndTheTarget) {
    RenderWorld rw;
    Camera* cam = rw.camera({0, 0, -10});
    // The camera already exists when the screen changes and is not told, so the conversion has to
    // work from the current size.
    rw.world.screen = {1080, 1920};
    expectNear(cam->worldToScreenPoint({0, 0, 0}), {540, 960, 10}, 1e-3f);
    // A target texture takes the screen's place: the centre becomes half of 256 by 128.
    cam->targetTexture = std::make_shared<RenderTarget>(256, 128);
    expectNear(cam->worldToScreenPoint({0, 0, 0}), {128, 64, 10}, 1e-3f);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
}

// Beside a portrait column, a camera that spans the window shows the column's own picture
// where the column is and the same scene continuing to the window's sides.
TEST(CameraConversions, ACameraSpanningTheWindowWidensTheColumnsPicture) {
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        RenderWorld rw(1280, 720);
        Camera* cam = rw.camera({0, 1, -10}, {5, 0, 0}, orthographic);
        const Rect column = rw.world.playArea();
        ASSERT_LT(column.width, 1280.0f);
        expectNear(Vec3(cam->pixelRect().x, cam->pixelRect().width, 0), Vec3(column.x, column.width, 0), 1e-3f);
        const Vec3 points[] = {{0, 0, 0}, {1.2f, -2, 3}, {-1.5f, 2.5f, 5}};
        std::vector<Vec3> inColumn;
        for (Vec3 p : points) inColumn.push_back(cam->worldToScreenPoint(p));
        // Taken while the camera still keeps to the column, so this world point lies outside its
        // picture until the camera is widened below.
        const Vec3 beside = cam->screenToWorldPoint({column.xMax() + 200, 360, 10});

        cam->spansWindow = true;
        const Rect wide = cam->pixelRect();
        EXPECT_FLOAT_EQ(wide.x, 0);
        EXPECT_FLOAT_EQ(wide.width, 1280);
        EXPECT_FLOAT_EQ(wide.height, 720);
        for (size_t i = 0; i < inColumn.size(); ++i) {
            const Vec3 s = cam->worldToScreenPoint(points[i]);
            EXPECT_NEAR(s.x, inColumn[i].x, 0.51f) << i;  // the column sits on whole pixels
            EXPECT_NEAR(s.y, inColumn[i].y, 1e-3f) << i;
        }
        // What lay beside the column, unseen, is now on the window where it belongs.
        expectNear(cam->worldToScreenPoint(beside), {column.xMax() + 200, 360, 10}, 0.51f);
        // A camera drawing into a texture has no column to span.
        cam->targetTexture = std::make_shared<RenderTarget>(256, 128);
        // spansWindow is still true here, yet the texture's 256 pixels win over the window's 1280.
        EXPECT_FLOAT_EQ(cam->pixelRect().width, 256);
    }
}

TEST(CameraMain, PrefersTheTaggedEnabledCameraElseTheFirstEnabled) {
    RenderWorld rw;
    EXPECT_EQ(Camera::main(rw.world), nullptr);
    Camera* a = rw.camera({0, 0, -10}, {}, false, "Untagged");
    Camera* b = rw.camera({0, 0, -10}, {}, false, "Untagged");
    EXPECT_EQ(Camera::main(rw.world), a);
    Camera* tagged = rw.camera({0, 0, -10}, {}, false, "MainCamera");
    EXPECT_EQ(Camera::main(rw.world), tagged);
    EXPECT_EQ(Camera::main(), tagged);  // the current world
    tagged->setEnabled(false);
    EXPECT_EQ(Camera::main(rw.world), a);
    // The camera component stays enabled; its inactive object alone is enough to rule it out.
    a->gameObject()->setActive(false);
    EXPECT_EQ(Camera::main(rw.world), b);
    rw.world.destroy(b->gameObject());
    // The frame lets the destruction go through. After it one camera is inactive, one destroyed
    // and one disabled, so there is none to return.
    rw.frame();
    EXPECT_EQ(Camera::main(rw.world), nullptr);
    tagged->setEnabled(true);
    EXPECT_EQ(Camera::main(rw.world), tagged);
}

TEST(CameraMain, AllCamerasComeInDepthOrder) {
    RenderWorld rw;
    Camera* a = rw.camera({0, 0, -10});
    Camera* b = rw.camera({0, 0, -10});
    Camera* c = rw.camera({0, 0, -10});
    a->depth = 2;
    b->depth = -1;
    c->depth = 2;
    // Lowest depth first: -1, then the two at 2 in the order they were created.
    std::vector<Camera*> all = Camera::allCameras(rw.world);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], b);
    EXPECT_EQ(all[1], a);  // equal depths keep their order
    EXPECT_EQ(all[2], c);
}

TEST(ScreenLocator, GivesTopLeftPixelsAndNullOffScreenOrBehind) {
    RenderWorld rw;
    rw.camera({0, 0, -10});
    GameObject* centre = rw.world.createObject("Centre");
    GameObject* up = rw.world.createObject("Up");
    // At distance 10 half the height is about 5.774 units, so 2 units up is about 166 pixels above
    // the centre, near y = 314 from the top.
    up->transform().setPosition({0, 2, 0});
    GameObject* behind = rw.world.createObject("Behind");
    behind->transform().setPosition({0, 0, -20});
    GameObject* aside = rw.world.createObject("Aside");
    // Far outside the view, whose half width at this distance is only about 3.25 units.
    aside->transform().setPosition({100, 0, 0});

    auto s = screenPointOf(*centre);
    ASSERT_TRUE(s);
    EXPECT_NEAR(s->x, 270, 1e-3f);
    EXPECT_NEAR(s->y, 480, 1e-3f);
    auto u = screenPointOf(*up);
    ASSERT_TRUE(u);
    EXPECT_LT(u->y, 480);  // up the world is up the screen: a smaller top-left y
    EXPECT_FALSE(screenPointOf(*behind));
    EXPECT_FALSE(screenPointOf(*aside));

    nlohmann::json dump = dumpObject(*centre);
    ASSERT_TRUE(dump["screen"].is_array());
    EXPECT_NEAR(dump["screen"][1].get<float>(), 480.0f, 1e-3f);
}

}  // namespace

#include <gtest/gtest.h>

#include "base/gameplay/throw_from_camera.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"

using namespace VelkKit::Base::GamePlay;

namespace {

constexpr int kWallLayer = 8;

// A camera at z = -10 looking along +z at a wall whose front is at z = 0, a floor far
// below, and a ball that the first frame throws at the middle of the screen.
struct Range {
    engine::World world;
    engine::Camera* camera = nullptr;
    engine::Rigidbody* ball = nullptr;

    Range() {
        world.screen = {540, 960};
        engine::GameObject* cam = world.createObject("Main Camera");
        cam->tag = "MainCamera";
        camera = cam->addComponent<engine::Camera>();
        cam->transform().setPosition({0, 0, -10});
        engine::GameObject* wall = world.createObject("Wall");
        wall->layer = kWallLayer;
        wall->transform().setPosition({0, 0, 0.5f});
        wall->addComponent<engine::BoxCollider>()->setSize({100, 100, 1});
        engine::GameObject* b = world.createObject("Ball");
        b->transform().setPosition({0, 0, -10});
        b->addComponent<engine::SphereCollider>()->setRadius(0.1f);
        ball = b->addComponent<engine::Rigidbody>();
        ball->setUseGravity(false);
        world.frame(1.0f / 60.0f);
    }
    CameraThrow aim(engine::Vec2 screen, const ThrowSettings& s) {
        return throwFromCamera(*camera, world.system<engine::Physics3D>(), screen, s);
    }
};

// A throw from beside the camera that takes 1 / speed seconds and allows for gravity.
ThrowSettings lob(float speed) {
    ThrowSettings s;
    s.layers = 1u << kWallLayer;
    s.from = engine::Vec3{0, 0, -10};
    s.speed = speed;
    s.perDistance = true;
    s.allowForGravity = true;
    return s;
}

}  // namespace

TEST(ThrowFromCamera, AimsAtTheHitOrAlongTheRayWhenNothingIsHit) {
    Range r;
    struct Case {
        const char* what;
        uint32_t layers;
        float range;
        bool hits;
        float targetZ;  // the hit's z, or how far along the ray a miss aims
    };
    const Case cases[] = {
        {"the wall", 1u << kWallLayer, engine::Physics3D::kInfinity, true, 0.0f},
        {"another layer, unlimited", 1u << 3, engine::Physics3D::kInfinity, false, 50.0f},
        {"another layer, limited", 1u << 3, 20.0f, false, 20.0f},
        {"too short", 1u << kWallLayer, 5.0f, false, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ThrowSettings s;
        s.range = c.range;
        s.layers = c.layers;
        s.speed = 20;
        CameraThrow t = r.aim({270, 480}, s);
        EXPECT_EQ(t.hitSomething(), c.hits);
        EXPECT_NEAR(t.target.z, c.hits ? c.targetZ : t.ray.origin.z + c.targetZ, 1e-3f);
        EXPECT_TRUE(std::isfinite(t.velocity.x) && std::isfinite(t.velocity.y) && std::isfinite(t.velocity.z));
        EXPECT_NEAR(t.velocity.length(), 20.0f, 1e-3f) << "a miss still flies at full speed";
        EXPECT_GT(t.velocity.z, 19.9f);
    }
}

TEST(ThrowFromCamera, PerDistanceSpeedPushesTwiceAsHardAtATargetTwiceAsFar) {
    Range r;
    ThrowSettings s = lob(3);
    s.allowForGravity = false;
    s.from = engine::Vec3{0, 0, -5};
    const CameraThrow close = r.aim({270, 480}, s);  // 5 units from the wall
    s.from = engine::Vec3{0, 0, -10};
    const CameraThrow twice = r.aim({270, 480}, s);  // 10 units
    EXPECT_NEAR(twice.velocity.length(), 2.0f * close.velocity.length(), 1e-3f);
}

TEST(ThrowFromCamera, TheSameThrowLandsInTheSamePlaceAtAnyFrameRate) {
    struct Case {
        float fps;
    };
    const Case cases[] = {{30}, {60}, {144}};
    engine::Vec3 landed[3];
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(cases[i].fps);
        Range r;
        const float dt = 1.0f / cases[i].fps;
        r.ball->setUseGravity(true);
        ThrowSettings s = lob(1.5f);
        s.spin = {0, 5, 0};
        launch(*r.ball, r.aim({200, 300}, s));
        // Looked at after the same number of physics steps.
        while (r.world.time.fixedTime < 0.6 - 1e-6) r.world.frame(dt);
        landed[i] = r.ball->position();
        EXPECT_NEAR(r.ball->angularVelocity().y, 5.0f, 0.5f);
    }
    for (int i = 1; i < 3; ++i) {
        EXPECT_NEAR(landed[i].x, landed[0].x, 0.02f);
        EXPECT_NEAR(landed[i].y, landed[0].y, 0.02f);
        EXPECT_NEAR(landed[i].z, landed[0].z, 0.02f);
    }
    EXPECT_GT(landed[0].z, -3.0f) << "it flew most of the way";
}

TEST(ThrowFromCamera, AllowingForGravityBringsALobDownOnTheTarget) {
    Range r;
    r.ball->setUseGravity(true);
    const CameraThrow t = r.aim({200, 300}, lob(2));
    launch(*r.ball, t);
    // Just before it reaches the wall (half a second of flight) it is at the target's height.
    for (int i = 0; i < 24; ++i) r.world.frame(0.02f);
    EXPECT_NEAR(r.ball->position().y, t.target.y, 0.15f);
    EXPECT_NEAR(r.ball->position().x, t.target.x, 0.15f);
}

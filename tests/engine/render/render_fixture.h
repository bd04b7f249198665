#pragma once
// A bare world with a screen size, and helpers to add a camera and renderers to it.
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"

namespace render_test {

struct RenderWorld {
    explicit RenderWorld(int width = 540, int height = 960) {
        world.screen.width = width;
        world.screen.height = height;
    }
    engine::Camera* camera(engine::Vec3 position, engine::Vec3 euler = {}, bool orthographic = false,
                           const char* tag = "MainCamera") {
        engine::GameObject* o = world.createObject("Camera");
        o->tag = tag;
        o->transform().setPosition(position);
        o->transform().setEulerAngles(euler);
        auto* c = o->addComponent<engine::Camera>();
        c->setOrthographic(orthographic);
        return c;
    }
    // One frame of 1/60 s: particles move, the frame lists are built.
    void frame() { world.frame(1.0f / 60.0f); }
    const engine::RenderFrame& lastFrame() { return world.system<engine::RenderSystem>().lastFrame(); }

    engine::World world;
};

inline void expectNear(engine::Vec3 a, engine::Vec3 b, float tolerance, const char* what = "") {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

}  // namespace render_test

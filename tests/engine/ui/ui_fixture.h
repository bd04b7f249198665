#pragma once
// A world with input and a screen size, driven frame by frame like the runner does.
// Pointer helpers take window pixels from the top-left corner, as scripted input does.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/dump.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace uitest {

class UIFixture : public ::testing::Test {
protected:
    engine::World world;
    engine::Input& input = world.system<engine::Input>();

    void SetUp() override { setScreen(540, 960); }
    void setScreen(int w, int h) {
        world.screen.width = w;
        world.screen.height = h;
        input.setWindowSize(w, h);
    }
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) world.frame(1.0f / 60.0f);
    }
    engine::UISystem& ui() { return world.system<engine::UISystem>(); }

    // Where scripted input would tap an element: its centre, top-left origin.
    engine::Vec2 tapPoint(const engine::GameObject* o) {
        std::optional<engine::Vec2> p = engine::screenPointOf(*o);
        EXPECT_TRUE(p.has_value()) << o->name;
        return p.value_or(engine::Vec2{-1, -1});
    }
    void down(engine::Vec2 p, int id = 0) { input.pointerDown(id, p.x, p.y); }
    void move(engine::Vec2 p, int id = 0) { input.pointerMove(id, p.x, p.y); }
    void up(engine::Vec2 p, int id = 0) { input.pointerUp(id, p.x, p.y); }
    void tap(engine::Vec2 p) {
        down(p);
        frame();
        up(p);
        frame();
    }
    // Down, then `steps` frames of moves to `to`, then up in place.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 10, bool release = true) {
        down(from);
        frame();
        for (int i = 1; i <= steps; ++i) {
            move(engine::Vec2::lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
            frame();
        }
        if (release) {
            up(to);
            frame();
        }
    }
};

inline void expectRect(const engine::Rect& got, const engine::Rect& want, float tol = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.width, want.width, tol);
    EXPECT_NEAR(got.height, want.height, tol);
}

}  // namespace uitest

#pragma once
// The cube game's scene in the headless harness, with a solved cube to play on: the
// manager's scramble is set to no turns before it fires.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "games/cube-puzzle/BigCube.h"
#include "games/cube-puzzle/Cubelet.h"
#include "games/cube-puzzle/GameManager.h"
#include "games/cube-puzzle/InputController.h"
#include "games/cube-puzzle/player_settings.h"
#include "games/cube-puzzle/scene.h"
#include "games/cube-puzzle/SmallCube.h"
#include "tests/support/harness.h"

namespace cube_test {

using namespace Game_25;

const int kCubeScene = Game_25::entry().buildIndex;

struct CubeScene : ::testing::Test {
    harness::Harness h;

    void SetUp() override {
        PlayerSettings::resetToLaunchValues();
        ASSERT_TRUE(h.booted());
        ASSERT_TRUE(h.load(kCubeScene));
    }
    void TearDown() override { PlayerSettings::resetToLaunchValues(); }

    // Opens the scene with the scramble emptied, and lets the (empty) scramble pass.
    void openSolved() {
        manager()->scrambleTimes = 0;
        h.wait(0.7f);
        ASSERT_FALSE(PlayerSettings::scrambling);
        ASSERT_TRUE(cube()->CheckWinCondition());
    }

    // Under the game's canvas, hidden objects included ("Settings/Panel/TimerButton").
    engine::GameObject* ui(const std::string& path) {
        engine::GameObject* canvas = h.find("CubeCanvas");
        return canvas ? canvas->find(path) : nullptr;
    }
    GameManager* manager() { return h.component<GameManager>(); }
    BigCube* cube() { return manager()->bigCubeInstance.get(); }
    InputController* input() { return h.component<InputController>(); }
    engine::Camera* camera() { return engine::Camera::main(h.world()); }
    engine::Transform& pivot() { return input()->cameraPivot->transform(); }

    Cubelet* sticker(int x, int y, int z, CubeletDirection d) {
        SmallCube* s = cube()->smallCubes.at(x, y, z);
        if (!s) return nullptr;
        for (const auto& ref : s->cubelets)
            if (ref && ref->inPlay && ref->direction == d) return ref.get();
        return nullptr;
    }
    // A sticker's centre in window pixels, top-left origin (what touches take).
    engine::Vec2 screenOf(Cubelet* c) {
        engine::Vec3 centre = c->getComponent<engine::MeshRenderer>()->bounds().center;
        engine::Vec3 p = camera()->worldToScreenPoint(centre);
        return {p.x, static_cast<float>(h.world().screen.height) - p.y};
    }
    engine::Vec2 screenOf(int x, int y, int z, CubeletDirection d) {
        Cubelet* c = sticker(x, y, z, d);
        EXPECT_NE(c, nullptr) << x << y << z;
        return c ? screenOf(c) : engine::Vec2{};
    }
    engine::Vec2 screenOf(const std::string& uiPath) {
        std::optional<engine::Vec2> p = h.screenPoint(uiPath);
        EXPECT_TRUE(p.has_value()) << uiPath;
        return p.value_or(engine::Vec2{});
    }
    void tapUI(const std::string& uiPath) { ASSERT_TRUE(h.tapOn(uiPath)) << uiPath; }
    // A one-finger swipe through the real input, then frames until the cube is idle.
    void swipe(engine::Vec2 from, engine::Vec2 to, int steps = 8) {
        h.drag(from.x, from.y, to.x, to.y, steps);
        settle();
    }
    // Frames until a running turn has ended, and its pause after it.
    void settle() {
        for (int i = 0; i < 600 && cube()->currentlyRotating; ++i) h.step();
        h.wait(0.12f);
    }
};

}  // namespace cube_test

#pragma once
// A bare world holding one big cube built from the game's own templates, with helpers
// to turn layers and read the stickers back.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "games/cube-puzzle/BigCube.h"
#include "games/cube-puzzle/cube_templates.h"
#include "games/cube-puzzle/Cubelet.h"
#include "games/cube-puzzle/player_settings.h"
#include "games/cube-puzzle/SmallCube.h"

namespace cube_test {

using namespace Game_25;

// What one grid cell shows: its in-play stickers as "Direction=Colour", in child order.
inline std::string describeCell(const SmallCube* cube) {
    if (!cube) return "<empty>";
    std::string out;
    std::vector<Cubelet*> stickers;
    cube->GetCubeletsInPlay(stickers);
    for (Cubelet* c : stickers)
        out += std::string(cubeletDirectionName(c->direction)) + "=" + cubeletColorName(c->color) + " ";
    return out;
}

// The whole cube, cell by cell.
inline std::vector<std::string> describeCube(const BigCube& big) {
    std::vector<std::string> out;
    int n = big.smallCubes.size();
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y)
            for (int z = 0; z < n; ++z) out.push_back(describeCell(big.smallCubes.at(x, y, z)));
    return out;
}

struct CubeWorld {
    engine::World world;
    BigCube* cube = nullptr;
    float dt = 1.0f / 60.0f;

    explicit CubeWorld(int n, float rotationTime = 0.2f) {
        PlayerSettings::resetToLaunchValues();
        PlayerSettings::cubeSize = n;
        engine::GameObject* object = world.instantiate(bigCubeTemplate(rotationTime));
        cube = object->getComponent<BigCube>();
        cube->GenerateCube();
        // Let the colliders that construction removed go before any test (and before the
        // world itself goes).
        step();
    }
    ~CubeWorld() { PlayerSettings::resetToLaunchValues(); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.frame(dt);
    }
    // Arms and starts a turn on the cube, as the input does.
    void startTurn(char axis, float angle, int index) {
        PlayerSettings::faceRotation = true;
        cube->startRoutine(cube->RotateAlong(axis, angle, index));
    }
    // Runs frames until every routine on the cube (the turn and its pause) has ended.
    void settle(int maxFrames = 2000) {
        for (int i = 0; i < maxFrames && world.scheduler().routineCount() > 0; ++i) step();
    }
    void turn(char axis, float angle, int index) {
        startTurn(axis, angle, index);
        settle();
    }
};

}  // namespace cube_test

#pragma once
// The big cube: builds the N x N x N small cubes at the world origin, turns layers by a
// quarter turn with a short animation, scrambles, and tests whether it is solved.
//
// The cube never turns or moves as a whole: small cubes are found again after a turn by
// their world positions, and each turned cube is put back exactly on its grid cell with
// an exact quarter-turn rotation, so rounding never builds up over a long game.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/math/quat.h"
#include "engine/schedule/routine.h"
#include "games/cube-puzzle/cube_grid.h"

namespace Game_25 {

class GameManager;
class SmallCube;

class BigCube : public engine::Component {
public:
    // Copied N^3 times by CreateCube.
    engine::Prefab smallCubeTemplate;
    // Seconds one layer turn lasts.
    float rotationTime = 0.3f;
    CubeGrid smallCubes;
    bool currentlyRotating = false;
    engine::Ref<GameManager> gameManager;
    // Played in turn, one as each layer lands, through the scene's effect player.
    std::vector<engine::ClipPtr> turnSounds;

    void awake() override;

    // N from the player settings; the cube comes out solved.
    void GenerateCube();
    void CreateCube();
    void SetActiveCubelets(SmallCube* cube, int x, int y, int z);

    // One quarter turn of layer `rotationIndex` about an axis. A turn asked for while
    // another runs, with the settings open, after the win or while no turn is armed
    // does nothing.
    engine::Routine RotateAlongX(float angle, int rotationIndex);
    engine::Routine RotateAlongY(float angle, int rotationIndex);
    engine::Routine RotateAlongZ(float angle, int rotationIndex);
    // The same by axis letter 'X', 'Y' or 'Z'.
    engine::Routine RotateAlong(char axis, float angle, int rotationIndex);

    // A new grid holding, in each cell, the small cube that now stands at that cell.
    CubeGrid ResetPositionAfterRotation() const;
    void ChangeCubeletsDirections(float angle, int rotationIndex, char rotationAlong);
    // `scrambleTimes` random turns of `scrambleRotationTime` seconds each, drawn from the
    // world's shared generator.
    engine::Routine ScrambleCube(int scrambleTimes, float scrambleRotationTime);
    // Every direction's in-play stickers share one colour.
    bool CheckWinCondition() const;

    // Grid cell (x, y, z) in world coordinates.
    engine::Vec3 cellPosition(int x, int y, int z) const;
    // The small cubes of one layer.
    std::vector<SmallCube*> layer(char axis, int rotationIndex) const;

    void dumpFields(nlohmann::json& fields) const override;

private:
    static engine::Routine turn(engine::Ref<BigCube> self, char axis, float angle, int rotationIndex);
    static engine::Routine scramble(engine::Ref<BigCube> self, int times, float seconds);
    // Puts a turned small cube back exactly on its cell with an exact quarter-turn pose.
    void snapToGrid(SmallCube& cube) const;
    void playTurnSound();
    size_t nextTurnSound_ = 0;
};

// The nearest rotation made of quarter turns about the axes.
engine::Quat snapToQuarterTurns(engine::Quat q);

}  // namespace Game_25

/*
 * Builds a cube of N x N x N small cubes, turns single layers and decides when the puzzle is
 * solved. A turn hangs one layer under a temporary pivot, rotates it, snaps its cubes back onto
 * their cells, then rebuilds the grid and updates the sticker directions. The win test reads only
 * sticker directions and colours, so those must be current before it runs. Swipes and the scramble
 * share one turn routine, gated by PlayerSettings: faceRotation has to be set before a turn and is
 * cleared after it.
 */
#include "games/cube-puzzle/BigCube.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "games/cube-puzzle/Cubelet.h"
#include "games/cube-puzzle/GameManager.h"
#include "games/cube-puzzle/player_settings.h"
#include "games/cube-puzzle/SmallCube.h"
#include "kit/kit.h"

namespace Game_25 {
namespace {

using PositionMethod = void (SmallCube::*)();

// Indexed [y][z][x], each coordinate classed as 0 first, 1 inner, 2 last.
constexpr PositionMethod kPositionMethods[3][3][3] = {
    {{&SmallCube::SetBottomWestSouthCorner, &SmallCube::SetSouthBottomSide, &SmallCube::SetBottomEastSouthCorner},
     {&SmallCube::SetWestBottomSide, &SmallCube::SetBottomMiddle, &SmallCube::SetEastBottomSide},
     {&SmallCube::SetBottomWestNorthCorner, &SmallCube::SetNorthBottomSide, &SmallCube::SetBottomEastNorthCorner}},
    {{&SmallCube::SetMiddleWestSouthCorner, &SmallCube::SetSouthMiddleSide, &SmallCube::SetMiddleEastSouthCorner},
     {&SmallCube::SetWestMiddleSide, nullptr, &SmallCube::SetEastMiddleSide},
     {&SmallCube::SetMiddleWestNorthCorner, &SmallCube::SetNorthMiddleSide, &SmallCube::SetMiddlemEastNorthCorner}},
    {{&SmallCube::SetTopWestSouthCorner, &SmallCube::SetTopBottomSide, &SmallCube::SetTopEastSouthCorner},
     {&SmallCube::SetWestTopSide, &SmallCube::SetTopMiddle, &SmallCube::SetEastTopSide},
     {&SmallCube::SetTopWestNorthCorner, &SmallCube::SetNorthTopSide, &SmallCube::SetTopEastNorthCorner}},
};

// Distance from the first cell to the centre, in cells: 1 for N = 3 and 0.5 for N = 2, so odd and
// even sizes are both centred on the origin.
float offsetFor(int n) { return static_cast<float>(n) * 0.5f - 0.5f; }

int axisIndex(char axis) { return axis == 'X' ? 0 : axis == 'Y' ? 1 : axis == 'Z' ? 2 : -1; }

engine::Vec3 roundComponents(engine::Vec3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }

}  // namespace

// Expects a rotation already close to quarter turns. A forward axis of (0.02, 0.01, 0.99) rounds
// to (0, 0, 1), which drops the drift; at 45 degrees two components of 0.71 would both round to 1
// and give a diagonal.
engine::Quat snapToQuarterTurns(engine::Quat q) {
    // The turned frame's axes, each rounded to the world axis it lies along.
    engine::Vec3 forward = roundComponents(q * engine::Vec3::forward());
    engine::Vec3 up = roundComponents(q * engine::Vec3::up());
    return engine::Quat::lookRotation(forward, up);
}

void BigCube::awake() {
    currentlyRotating = false;
    if (GameManager* manager = world().findObjectOfType<GameManager>()) gameManager = manager->ref<GameManager>();
}

// PlayerSettings::cubeSize must be set before this call, and the grid must be sized before
// CreateCube, which takes N from it.
void BigCube::GenerateCube() {
    smallCubes = CubeGrid(PlayerSettings::cubeSize);
    CreateCube();
}

engine::Vec3 BigCube::cellPosition(int x, int y, int z) const {
    float o = offsetFor(smallCubes.size());
    return {static_cast<float>(x) - o, static_cast<float>(y) - o, static_cast<float>(z) - o};
}

void BigCube::CreateCube() {
    int n = smallCubes.size();
    for (int z = 0; z < n; ++z)
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                engine::GameObject* object = world().instantiate(smallCubeTemplate, gameObject());
                auto* cube = object->getComponent<SmallCube>();
                // A template without a SmallCube leaves the cell empty; layer, the regrouping and
                // the win test all skip empty cells.
                if (!cube) continue;
                cube->collectCubelets();
                smallCubes.set(x, y, z, cube->ref<SmallCube>());
                object->transform().setLocalPosition(cellPosition(x, y, z));
                SetActiveCubelets(cube, x, y, z);
                cube->SetMaterials();
            }
}

// One 3 x 3 x 3 table serves larger sizes too: for N = 5 the coordinates 1, 2 and 3 all count as
// inner. The entry that is inner on all three axes is null, since such a cube has no outer face,
// and nothing is called for it.
void BigCube::SetActiveCubelets(SmallCube* cube, int x, int y, int z) {
    if (!cube) return;
    int last = smallCubes.size() - 1;
    auto classOf = [last](int v) { return v == 0 ? 0 : (v == last ? 2 : 1); };
    if (PositionMethod method = kPositionMethods[classOf(y)][classOf(z)][classOf(x)]) (cube->*method)();
}

// Holds the chosen axis at rotationIndex and runs the other two over the grid. An unknown axis
// letter or an index outside 0 to N - 1 gives an empty list.
std::vector<SmallCube*> BigCube::layer(char axis, int rotationIndex) const {
    std::vector<SmallCube*> out;
    int a = axisIndex(axis), n = smallCubes.size();
    if (a < 0 || rotationIndex < 0 || rotationIndex >= n) return out;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            SmallCube* cube = a == 0   ? smallCubes.at(rotationIndex, i, j)
                              : a == 1 ? smallCubes.at(i, rotationIndex, j)
                                       : smallCubes.at(i, j, rotationIndex);
            if (cube) out.push_back(cube);
        }
    return out;
}

engine::Routine BigCube::RotateAlongX(float angle, int rotationIndex) { return turn(ref<BigCube>(), 'X', angle, rotationIndex); }
engine::Routine BigCube::RotateAlongY(float angle, int rotationIndex) { return turn(ref<BigCube>(), 'Y', angle, rotationIndex); }
engine::Routine BigCube::RotateAlongZ(float angle, int rotationIndex) { return turn(ref<BigCube>(), 'Z', angle, rotationIndex); }
engine::Routine BigCube::RotateAlong(char axis, float angle, int rotationIndex) {
    return turn(ref<BigCube>(), axis, angle, rotationIndex);
}

// The routine holds the cube by Ref: if the cube is destroyed mid-turn it simply ends.
engine::Routine BigCube::turn(engine::Ref<BigCube> self, char axis, float angle, int rotationIndex) {
    BigCube* cube = self.get();
    if (!cube || axisIndex(axis) < 0) co_return;
    // A refused turn is dropped, not queued. currentlyRotating keeps two turns from moving the
    // same cubes at once.
    if (cube->currentlyRotating || PlayerSettings::settingsOn || PlayerSettings::gameWon ||
        !PlayerSettings::faceRotation)
        co_return;

    cube->currentlyRotating = true;
    engine::World& world = cube->world();
    engine::Ref<engine::GameObject> pivot = world.createObject("RotationPivot")->ref();
    std::vector<engine::Ref<engine::GameObject>> moving;
    for (SmallCube* s : cube->layer(axis, rotationIndex)) {
        s->gameObject()->setParent(pivot.get(), true);
        moving.push_back(s->gameObject()->ref());
    }

    engine::Quat target = engine::Quat::euler(axis == 'X' ? angle : 0, axis == 'Y' ? angle : 0, axis == 'Z' ? angle : 0);
    // Eases from wherever the layer is now, so it starts fast and settles softly.
    float elapsed = 0;
    // The weight grows with time and is applied to the pose already reached. With rotationTime 0.3
    // and frames of 0.1 s the weights are 0, 1/3 and 2/3, which brings the layer to about 0, 33
    // and 78 percent of the turn; the line after the loop sets the exact end pose.
    while (elapsed < cube->rotationTime) {
        engine::Transform& t = pivot->transform();
        t.setRotation(engine::Quat::lerp(t.rotation(), target, elapsed / cube->rotationTime));
        elapsed += world.time.deltaTime;
        co_await engine::NextFrame{};
        cube = self.get();
        if (!cube || !pivot) co_return;
    }
    pivot->transform().setRotation(target);
    for (const auto& object : moving) {
        if (!object) continue;
        object->setParent(cube->gameObject(), true);
        if (auto* s = object->getComponent<SmallCube>()) cube->snapToGrid(*s);
    }

    cube->playTurnSound();
    // Order matters here: the regrouping compares world positions, so the cubes must already be
    // back under the big cube and snapped, and the win test needs the new directions.
    cube->smallCubes = cube->ResetPositionAfterRotation();
    cube->ChangeCubeletsDirections(angle, rotationIndex, axis);
    world.destroy(pivot.get());
    cube->currentlyRotating = false;
    // Turns made while scrambling are not tested, so a scramble that passes through the solved
    // state does not win the game.
    if (!PlayerSettings::scrambling && cube->CheckWinCondition())
        if (GameManager* manager = cube->gameManager.get()) manager->GameWasWon();
    PlayerSettings::faceRotation = false;
    co_await engine::Wait{0.1f};
}

// For N = 3 a local position of (0.98, -1.01, 0.02) plus the offset is (1.98, -0.01, 1.02), which
// rounds to cell (2, 0, 1) and goes back as (1, -1, 0).
void BigCube::snapToGrid(SmallCube& cube) const {
    engine::Transform& t = cube.transform();
    float o = offsetFor(smallCubes.size());
    engine::Vec3 cell = roundComponents(t.localPosition() + engine::Vec3{o, o, o});
    t.setLocalPosition(cell - engine::Vec3{o, o, o});
    t.setLocalRotation(snapToQuarterTurns(t.localRotation()));
}

// With three clips the order is 0, 1, 2, 0; the empty check also prevents a remainder by zero.
void BigCube::playTurnSound() {
    if (turnSounds.empty()) return;
    kit::playEffect(turnSounds[nextTurnSound_++ % turnSounds.size()]);
}

// Tries every cube against every cell, 729 comparisons for N = 3. The result goes into a separate
// grid because smallCubes is still being read while it fills.
CubeGrid BigCube::ResetPositionAfterRotation() const {
    int n = smallCubes.size();
    CubeGrid grid(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            for (int k = 0; k < n; ++k) {
                engine::Vec3 expected = cellPosition(i, j, k);
                for (int a = 0; a < n; ++a)
                    for (int b = 0; b < n; ++b)
                        for (int c = 0; c < n; ++c) {
                            SmallCube* cube = smallCubes.at(a, b, c);
                            if (cube && cube->transform().position() == expected)
                                grid.set(i, j, k, cube->ref<SmallCube>());
                        }
            }
    return grid;
}

// Only the sign of the angle counts: above zero is clockwise. A turn maps a layer onto itself, so
// the rebuilt grid still yields the cubes that turned.
void BigCube::ChangeCubeletsDirections(float angle, int rotationIndex, char rotationAlong) {
    if (axisIndex(rotationAlong) < 0) return;
    bool clockwise = angle > 0;
    for (SmallCube* s : layer(rotationAlong, rotationIndex)) {
        switch (rotationAlong) {
            case 'X':
                clockwise ? s->ChangeDirectionsAfterXRotationClockwise() : s->ChangeDirectionsAfterXRotationCounterClockwise();
                break;
            case 'Y':
                clockwise ? s->ChangeDirectionsAfterYRotationClockwise() : s->ChangeDirectionsAfterYRotationCounterClockwise();
                break;
            default:
                clockwise ? s->ChangeDirectionsAfterZRotationClockwise() : s->ChangeDirectionsAfterZRotationCounterClockwise();
                break;
        }
    }
}

engine::Routine BigCube::ScrambleCube(int scrambleTimes, float scrambleRotationTime) {
    return scramble(ref<BigCube>(), scrambleTimes, scrambleRotationTime);
}

engine::Routine BigCube::scramble(engine::Ref<BigCube> self, int times, float seconds) {
    BigCube* cube = self.get();
    if (!cube) co_return;
    PlayerSettings::scrambling = true;
    float rotationTimeBefore = cube->rotationTime;
    cube->rotationTime = seconds;
    static constexpr char kAxes[] = {'X', 'Y', 'Z'};
    for (int move = 0; move < times; ++move) {
        // A finished turn clears this flag, so it is armed again for every move.
        PlayerSettings::faceRotation = true;
        engine::Random& random = cube->random();
        int axis = random.intInclusive(0, 2);
        int layerIndex = random.intInclusive(0, cube->smallCubes.size() - 1);
        int sign = random.intInclusive(-1, 0);
        // Waits for the whole turn, including the 0.1 s pause at its end; 20 moves of 0.12 s take
        // at least 4.4 s.
        co_await cube->RotateAlong(kAxes[axis], sign == -1 ? -90.0f : 90.0f, layerIndex);
        cube = self.get();
        if (!cube) co_return;
    }
    cube->rotationTime = rotationTimeBefore;
    PlayerSettings::scrambling = false;
}

// The first pass keeps the last colour met for each direction and the second looks for a sticker
// that differs. Eight white and one red on Top fail whichever came last. With no stickers in play
// the result is true.
bool BigCube::CheckWinCondition() const {
    std::vector<Cubelet*> stickers;
    int n = smallCubes.size();
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y)
            for (int z = 0; z < n; ++z)
                if (SmallCube* cube = smallCubes.at(x, y, z)) cube->GetCubeletsInPlay(stickers);
    CubeletColors reference[6] = {CubeletColors::Black, CubeletColors::Black, CubeletColors::Black,
                                  CubeletColors::Black, CubeletColors::Black, CubeletColors::Black};
    for (Cubelet* c : stickers) {
        int d = static_cast<int>(c->direction);
        if (d >= 0 && d < 6) reference[d] = c->color;
    }
    for (Cubelet* c : stickers) {
        int d = static_cast<int>(c->direction);
        if (d >= 0 && d < 6 && c->color != reference[d]) return false;
    }
    return true;
}

void BigCube::dumpFields(nlohmann::json& fields) const {
    fields["rotationTime"] = rotationTime;
    fields["currentlyRotating"] = currentlyRotating;
    fields["cubeSize"] = smallCubes.size();
    fields["solved"] = CheckWinCondition();
}

}  // namespace Game_25

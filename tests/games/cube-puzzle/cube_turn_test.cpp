// Layer turns, re-indexing, direction updates, the scramble and the win test.
#include <gtest/gtest.h>

#include <set>

#include "cube_fixture.h"
#include "engine/core/random.h"
#include "games/cube-puzzle/GameManager.h"

using namespace cube_test;

namespace {

using D = CubeletDirection;

// Every cell holds a distinct small cube standing on it, and every in-play sticker's
// direction is the way its face really points in the world.
void expectConsistent(const BigCube& big, const std::string& when) {
    int n = big.smallCubes.size();
    std::set<const SmallCube*> seen;
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y)
            for (int z = 0; z < n; ++z) {
                SmallCube* s = big.smallCubes.at(x, y, z);
                ASSERT_NE(s, nullptr) << when << " cell " << x << y << z;
                ASSERT_TRUE(seen.insert(s).second) << when;
                ASSERT_EQ(s->transform().position(), big.cellPosition(x, y, z)) << when;
                for (const auto& ref : s->cubelets) {
                    if (!ref->inPlay) continue;
                    // The sticker mesh faces its object's +y.
                    D actual = directionOf(ref->transform().up());
                    ASSERT_EQ(ref->direction, actual) << when << " cell " << x << y << z;
                }
            }
}

TEST(CubeTurn, QuarterTurnAboutYMovesTheBottomRowAndTheOppositeTurnRestores) {
    CubeWorld w(3);
    auto solved = describeCube(*w.cube);
    SmallCube* northWestBottom = w.cube->smallCubes.at(0, 0, 2);
    w.turn('Y', 90, 0);
    expectConsistent(*w.cube, "after +90");
    EXPECT_FALSE(w.cube->CheckWinCondition());
    // +90 about y turns +z toward +x: the north-west corner moves to the north-east.
    EXPECT_EQ(w.cube->smallCubes.at(2, 0, 2), northWestBottom);
    // Side stickers of the bottom row: North -> East, East -> South, South -> West, West -> North.
    std::vector<Cubelet*> live;
    northWestBottom->GetCubeletsInPlay(live);
    std::set<std::pair<D, CubeletColors>> got;
    for (Cubelet* c : live) got.insert({c->direction, c->color});
    EXPECT_EQ(got, (std::set<std::pair<D, CubeletColors>>{{D::Bottom, CubeletColors::Yellow},
                                                          {D::East, CubeletColors::Green},
                                                          {D::North, CubeletColors::Orange}}));
    // The top two layers did not move.
    for (int x = 0; x < 3; ++x)
        for (int y = 1; y < 3; ++y)
            for (int z = 0; z < 3; ++z)
                EXPECT_EQ(describeCell(w.cube->smallCubes.at(x, y, z)), solved[(x * 3 + y) * 3 + z]);
    w.turn('Y', -90, 0);
    expectConsistent(*w.cube, "after -90");
    EXPECT_TRUE(w.cube->CheckWinCondition());
    EXPECT_EQ(describeCube(*w.cube), solved);
}

TEST(CubeTurn, EachAxisAndSignMatchesTheRotationConvention) {
    // A positive angle about x turns +y toward +z, about y +z toward +x, about z +x toward +y.
    struct Case {
        char axis;
        float angle;
        D from, to;
    };
    const Case cases[] = {{'X', 90, D::Top, D::North},   {'X', -90, D::Top, D::South},
                          {'Y', 90, D::North, D::East},  {'Y', -90, D::North, D::West},
                          {'Z', 90, D::East, D::Top},    {'Z', -90, D::East, D::Bottom}};
    for (const Case& c : cases) {
        CubeWorld w(3, 0.1f);
        w.turn(c.axis, c.angle, 2);
        expectConsistent(*w.cube, std::string(1, c.axis) + std::to_string(int(c.angle)));
        // The sticker that showed `from`'s colour in the turned layer now faces `to`.
        auto fromColour = static_cast<CubeletColors>(static_cast<int>(c.from));
        int count = 0;
        for (SmallCube* s : w.cube->layer(c.axis, 2)) {
            std::vector<Cubelet*> live;
            s->GetCubeletsInPlay(live);
            for (Cubelet* st : live)
                if (st->color == fromColour) {
                    EXPECT_EQ(st->direction, c.to) << c.axis << c.angle;
                    ++count;
                }
        }
        EXPECT_EQ(count, 3) << c.axis << c.angle;
    }
}

TEST(CubeTurn, FourEqualTurnsSolveAndTellTheManager) {
    CubeWorld w(3, 0.1f);
    engine::GameObject* managerObject = w.world.createObject("Manager");
    // A manager whose own cube never scrambles; this test only borrows its win handling.
    {
        engine::BuildScope scope(w.world);
        auto* m = managerObject->addComponent<GameManager>();
        m->bigCubeTemplate = bigCubeTemplate(0.1f);
        m->scrambleTimes = 0;
    }
    PlayerSettings::cubeSize = 3;
    w.cube->gameManager = managerObject->getComponent<GameManager>()->ref<GameManager>();
    auto solved = describeCube(*w.cube);
    for (int i = 0; i < 3; ++i) {
        w.turn('X', 90, 1);
        EXPECT_FALSE(PlayerSettings::gameWon) << i;
    }
    w.turn('X', 90, 1);
    EXPECT_TRUE(PlayerSettings::gameWon);
    EXPECT_EQ(describeCube(*w.cube), solved);
    expectConsistent(*w.cube, "four turns");
    // After the win further turns are refused.
    auto before = describeCube(*w.cube);
    w.turn('Y', 90, 0);
    EXPECT_EQ(describeCube(*w.cube), before);
}

TEST(CubeTurn, TurningEveryLayerOfOneAxisStillCountsAsSolved) {
    for (int n : {2, 3, 4}) {
        CubeWorld w(n, 0.05f);
        for (int i = 0; i < n; ++i) w.turn('Z', 90, i);
        expectConsistent(*w.cube, "whole cube");
        EXPECT_TRUE(w.cube->CheckWinCondition()) << n;
        // The top now shows red (east's colour turned up), so colours moved but each face is one.
        std::vector<Cubelet*> live;
        w.cube->smallCubes.at(0, n - 1, 0)->GetCubeletsInPlay(live);
        for (Cubelet* c : live) {
            if (c->direction == D::Top) {
                EXPECT_EQ(c->color, CubeletColors::Red);
            }
        }
    }
}

TEST(CubeTurn, NoSingleQuarterTurnFromSolvedReadsAsWon) {
    // Every axis, every layer (the last included) and both directions.
    for (char axis : {'X', 'Y', 'Z'})
        for (int layer = 0; layer < 3; ++layer)
            for (float angle : {90.0f, -90.0f}) {
                SCOPED_TRACE(std::string(1, axis) + " layer " + std::to_string(layer) + " " + std::to_string(int(angle)));
                CubeWorld w(3, 0.05f);
                auto solved = describeCube(*w.cube);
                w.turn(axis, angle, layer);
                ASSERT_NE(describeCube(*w.cube), solved) << "the turn ran";
                EXPECT_FALSE(w.cube->CheckWinCondition());
            }
}

TEST(CubeTurn, TurnAskedForDuringATurnIsDropped) {
    CubeWorld w(3, 0.2f);
    w.startTurn('Y', 90, 0);
    w.step(3);
    EXPECT_TRUE(w.cube->currentlyRotating);
    w.startTurn('X', 90, 2);  // dropped, not queued
    w.settle();
    CubeWorld reference(3, 0.2f);
    reference.turn('Y', 90, 0);
    EXPECT_EQ(describeCube(*w.cube), describeCube(*reference.cube));
    expectConsistent(*w.cube, "after the dropped turn");
}

TEST(CubeTurn, RefusedWhenNotArmedWithSettingsOpenOrAfterTheWin) {
    CubeWorld w(3, 0.1f);
    auto solved = describeCube(*w.cube);
    struct Case {
        const char* what;
        bool armed, settingsOn, gameWon;
    };
    const Case cases[] = {{"not armed", false, false, false},
                          {"settings open", true, true, false},
                          {"after the win", true, false, true}};
    for (const Case& c : cases) {
        PlayerSettings::faceRotation = c.armed;
        PlayerSettings::settingsOn = c.settingsOn;
        PlayerSettings::gameWon = c.gameWon;
        w.cube->startRoutine(w.cube->RotateAlongY(90, 0));
        w.settle();
        EXPECT_FALSE(w.cube->currentlyRotating) << c.what;
        EXPECT_EQ(describeCube(*w.cube), solved) << c.what;
    }
}

TEST(CubeTurn, LayerEasesFromWhereItIsAndLandsExactlyOnTheTarget) {
    CubeWorld w(3, 0.25f);
    w.dt = 0.05f;
    w.step();  // a frame time to count with
    SmallCube* moving = w.cube->smallCubes.at(0, 0, 0);
    engine::Vec3 start = moving->transform().position();
    w.startTurn('Y', 90, 0);
    // The first frame of the turn leaves the layer where it is.
    EXPECT_EQ(moving->transform().position(), start);
    // Each frame goes the fraction elapsed / rotationTime of the way still left.
    engine::Quat expected = engine::Quat::identity();
    const engine::Quat target = engine::Quat::euler(0, 90, 0);
    for (int frame = 1; frame <= 4; ++frame) {
        w.step();
        expected = engine::Quat::lerp(expected, target, frame * 0.05f / 0.25f);
        engine::Vec3 want = expected * start;
        EXPECT_LT((moving->transform().position() - want).length(), 1e-4f) << frame;
    }
    w.settle();
    EXPECT_EQ(moving->transform().position(), w.cube->cellPosition(0, 0, 2));
    EXPECT_EQ(w.cube->smallCubes.at(0, 0, 2), moving);
}

TEST(CubeTurn, PauseAfterATurnAcceptsTheNextTurn) {
    CubeWorld w(3, 0.1f);
    w.startTurn('Y', 90, 0);
    while (w.cube->currentlyRotating) w.step();
    // The turn's routine still waits its 0.1 s pause; the cube is idle and takes a turn.
    EXPECT_GT(w.world.scheduler().routineCount(), 0);
    w.startTurn('Y', -90, 0);
    w.step();
    EXPECT_TRUE(w.cube->currentlyRotating);
    w.settle();
    EXPECT_TRUE(w.cube->CheckWinCondition());
}

TEST(CubeTurn, OtherAxisLetterChangesNoDirections) {
    CubeWorld w(3);
    auto before = describeCube(*w.cube);
    w.cube->ChangeCubeletsDirections(90, 0, 'W');
    w.cube->ChangeCubeletsDirections(90, 0, 'x');
    EXPECT_EQ(describeCube(*w.cube), before);
}

TEST(CubeTurn, ThousandsOfRandomTurnsKeepEveryCellMatchedAndEveryStickerTrue) {
    for (int n : {2, 3, 4}) {
        CubeWorld w(n, 0.07f);
        w.dt = 1.0f / 45.0f;  // several in-between frames per turn, each with rounding
        engine::Random moves(1234 + n);
        int turns = n == 3 ? 3000 : 600;
        for (int i = 0; i < turns; ++i) {
            const char axes[] = {'X', 'Y', 'Z'};
            char axis = axes[moves.intInclusive(0, 2)];
            int index = moves.intInclusive(0, n - 1);
            float angle = moves.intInclusive(0, 1) ? 90.0f : -90.0f;
            w.turn(axis, angle, index);
            if (i % 50 == 0 || i == turns - 1) {
                expectConsistent(*w.cube, "turn " + std::to_string(i));
                if (::testing::Test::HasFatalFailure()) return;
            }
        }
        // Exactly on the grid, not merely within the matching tolerance.
        for (int x = 0; x < n; ++x)
            for (int y = 0; y < n; ++y)
                for (int z = 0; z < n; ++z) {
                    engine::Vec3 d = w.cube->smallCubes.at(x, y, z)->transform().position() -
                                     w.cube->cellPosition(x, y, z);
                    EXPECT_EQ(d.sqrLength(), 0.0f);
                }
    }
}

// The scramble, driven on a manager-less cube.
struct ScrambleWorld : CubeWorld {
    ScrambleWorld() : CubeWorld(3, 0.4f) {}
    void scramble(int times, float seconds) {
        cube->startRoutine(cube->ScrambleCube(times, seconds));
        settle(100000);
    }
};

TEST(CubeScramble, DrawsAxisLayerAndSignInOrderFromTheSharedGenerator) {
    ScrambleWorld scrambled;
    scrambled.world.random.setSeed(77);
    scrambled.scramble(25, 0.05f);
    EXPECT_FALSE(PlayerSettings::scrambling);

    // Replay the same draws by hand on a second cube.
    CubeWorld replay(3, 0.05f);
    engine::Random draws(77);
    const char axes[] = {'X', 'Y', 'Z'};
    for (int i = 0; i < 25; ++i) {
        int axis = draws.intInclusive(0, 2);
        int layer = draws.intInclusive(0, 2);
        int sign = draws.intInclusive(-1, 0);
        replay.turn(axes[axis], sign == -1 ? -90.0f : 90.0f, layer);
    }
    EXPECT_EQ(describeCube(*scrambled.cube), describeCube(*replay.cube));
    // Nothing else was drawn.
    EXPECT_EQ(scrambled.world.random.nextU32(), draws.nextU32());
}

TEST(CubeScramble, UsesItsOwnTurnTimeThenRestoresTheCubes) {
    ScrambleWorld w;
    w.cube->startRoutine(w.cube->ScrambleCube(3, 0.1f));
    EXPECT_TRUE(PlayerSettings::scrambling);
    EXPECT_FLOAT_EQ(w.cube->rotationTime, 0.1f);
    // Three turns of 0.1 s plus 0.1 s each take about 0.6 s.
    float elapsed = 0;
    while (PlayerSettings::scrambling && elapsed < 5) {
        w.step();
        elapsed += w.dt;
    }
    EXPECT_NEAR(elapsed, 0.6f, 0.1f);
    EXPECT_FLOAT_EQ(w.cube->rotationTime, 0.4f);
}

TEST(CubeScramble, ZeroTimesOnlySetsAndClearsScrambling) {
    ScrambleWorld w;
    auto solved = describeCube(*w.cube);
    uint32_t before = engine::Random(w.world.random).nextU32();
    w.cube->startRoutine(w.cube->ScrambleCube(0, 0.05f));
    EXPECT_FALSE(PlayerSettings::scrambling);
    EXPECT_FLOAT_EQ(w.cube->rotationTime, 0.4f);
    EXPECT_EQ(describeCube(*w.cube), solved);
    EXPECT_EQ(w.world.random.nextU32(), before);
}

TEST(CubeScramble, PassingThroughSolvedDeclaresNoWin) {
    // Find a seed whose first two moves undo each other (the same layer, opposite signs).
    uint64_t seed = 0;
    for (uint64_t s = 1; s < 5000 && !seed; ++s) {
        engine::Random r(s);
        int a1 = r.intInclusive(0, 2), l1 = r.intInclusive(0, 2), s1 = r.intInclusive(-1, 0);
        int a2 = r.intInclusive(0, 2), l2 = r.intInclusive(0, 2), s2 = r.intInclusive(-1, 0);
        if (a1 == a2 && l1 == l2 && s1 != s2) seed = s;
    }
    ASSERT_NE(seed, 0u);
    ScrambleWorld w;
    engine::GameObject* managerObject = w.world.createObject("Manager");
    {
        engine::BuildScope scope(w.world);
        auto* m = managerObject->addComponent<GameManager>();
        m->bigCubeTemplate = bigCubeTemplate(0.1f);
        m->scrambleTimes = 0;
    }
    w.cube->gameManager = managerObject->getComponent<GameManager>()->ref<GameManager>();
    PlayerSettings::cubeSize = 3;
    w.world.random.setSeed(seed);
    w.cube->startRoutine(w.cube->ScrambleCube(2, 0.05f));
    w.settle(100000);
    EXPECT_TRUE(w.cube->CheckWinCondition());
    EXPECT_FALSE(PlayerSettings::gameWon);
}

TEST(CubeScramble, APlayerTurnDuringAPauseRunsAndTheClashingScrambleMoveIsDropped) {
    ScrambleWorld w;
    w.world.random.setSeed(5);
    w.cube->startRoutine(w.cube->ScrambleCube(2, 0.1f));
    while (w.cube->currentlyRotating) w.step();
    // In the pause after the first move: the player's slow turn starts and holds the cube
    // while the scramble's second move begins, so that move is dropped but still counted.
    w.cube->rotationTime = 0.5f;
    w.startTurn('Y', 90, 1);
    ASSERT_TRUE(w.cube->currentlyRotating);
    w.settle(100000);
    EXPECT_FALSE(PlayerSettings::scrambling);
    expectConsistent(*w.cube, "after the clash");

    CubeWorld replay(3, 0.05f);
    engine::Random draws(5);
    const char axes[] = {'X', 'Y', 'Z'};
    int axis = draws.intInclusive(0, 2), layer = draws.intInclusive(0, 2), sign = draws.intInclusive(-1, 0);
    replay.turn(axes[axis], sign == -1 ? -90.0f : 90.0f, layer);
    replay.turn('Y', 90, 1);
    EXPECT_EQ(describeCube(*w.cube), describeCube(*replay.cube));
}

}  // namespace

// Building the cube: cells, stickers in play, colours and directions for any N.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "cube_fixture.h"
#include "engine/physics3d/collider.h"
#include "engine/render/mesh_renderer.h"

using namespace cube_test;

namespace {

// Builds cubes of several sizes and checks their state before any turn: how many cells and
// stickers there are, which stickers are in play, their colours, directions, colliders and
// renderers. Most tests create a CubeWorld, walk the smallCubes grid by x, y and z, and compare
// what they find with counts worked out from N. The size-driven suite takes its expected totals
// from a table, one row per N. The last tests leave the big cube aside and check name parsing, a
// hand-built small cube, the template and the snapping of rotations.
struct SizeCase {
    int n;
    int smallCubes;
    int stickersInPlay;
    int untouchedInner;  // cells strictly inside in all three coordinates
};

class CubeSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(CubeSizes, CountsCellsStickersAndColours) {
    const SizeCase& p = GetParam();
    CubeWorld w(p.n);
    int cubes = 0, inPlay = 0, inner = 0;
    std::map<CubeletColors, int> perColour;
    // The cubes counter reaches N cubed whatever the grid holds; only this set shows that no small
    // cube fills two cells.
    std::set<const SmallCube*> distinct;
    for (int x = 0; x < p.n; ++x)
        for (int y = 0; y < p.n; ++y)
            for (int z = 0; z < p.n; ++z) {
                SmallCube* s = w.cube->smallCubes.at(x, y, z);
                ASSERT_NE(s, nullptr);
                distinct.insert(s);
                ++cubes;
                EXPECT_EQ(s->transform().position(), w.cube->cellPosition(x, y, z));
                ASSERT_EQ(s->cubelets.size(), 6u);
                std::vector<Cubelet*> live;
                s->GetCubeletsInPlay(live);
                inPlay += static_cast<int>(live.size());
                for (Cubelet* c : live) {
                    ++perColour[c->color];
                    // In play means facing outward from the big cube.
                    engine::Vec3 out = directionVector(c->direction);
                    // One step from the cell along the sticker's direction must leave the grid.
                    // For N = 3, an East sticker at (2, 1, 1) steps to x = 3, which is outside; at
                    // (1, 1, 1) it would land on x = 2, a neighbour, and fail.
                    engine::Vec3 cell{float(x), float(y), float(z)};
                    engine::Vec3 next = cell + out;
                    bool outside = next.x < 0 || next.y < 0 || next.z < 0 || next.x >= p.n || next.y >= p.n ||
                                   next.z >= p.n;
                    EXPECT_TRUE(outside) << x << y << z << " " << cubeletDirectionName(c->direction);
                    // On an unturned cube a sticker's colour has the same number as its direction,
                    // so the two enums must keep matching orders. The turn tests rely on this too
                    // when they cast a direction to a colour.
                    EXPECT_EQ(static_cast<int>(c->color), static_cast<int>(c->direction));
                }
                // For N = 2 no coordinate is both above 0 and below 1, so nothing is inside. For N
                // = 4 each coordinate may be 1 or 2, giving 2 * 2 * 2 = 8 cells.
                bool strictlyInside = x > 0 && y > 0 && z > 0 && x < p.n - 1 && y < p.n - 1 && z < p.n - 1;
                if (strictlyInside) {
                    ++inner;
                    EXPECT_TRUE(live.empty());
                }
                for (const auto& ref : s->cubelets) {
                    if (!ref->inPlay) {
                        EXPECT_EQ(ref->color, CubeletColors::Black);
                    }
                }
            }
    EXPECT_EQ(cubes, p.smallCubes);
    EXPECT_EQ(static_cast<int>(distinct.size()), p.smallCubes);
    EXPECT_EQ(inPlay, p.stickersInPlay);
    EXPECT_EQ(inner, p.untouchedInner);
    // The loop below sees only colours that occur, so a missing one would go unnoticed without
    // this check. A live black sticker would add a seventh key.
    ASSERT_EQ(perColour.size(), 6u);
    for (auto [colour, count] : perColour) EXPECT_EQ(count, p.n * p.n) << cubeletColorName(colour);
    EXPECT_TRUE(w.cube->CheckWinCondition());
}

// Each row follows from N: N cubed cells, 6 * N * N stickers in play and (N - 2) cubed inner
// cells. For N = 5 that is 125, 150 and 27.
INSTANTIATE_TEST_SUITE_P(AnySize, CubeSizes,
                         ::testing::Values(SizeCase{2, 8, 24, 0}, SizeCase{3, 27, 54, 1}, SizeCase{4, 64, 96, 8},
                                           SizeCase{5, 125, 150, 27}),
                         [](const auto& info) { return "N" + std::to_string(info.param.n); });

TEST(CubeModel, SizeTwoIsEightCornersOfThreeStickers) {
    CubeWorld w(2);
    for (int i = 0; i < 8; ++i) {
        std::vector<Cubelet*> live;
        // The three bits of i serve as x, y and z, so i = 5 (binary 101) picks the cell (1, 0, 1)
        // and the loop visits each corner once.
        w.cube->smallCubes.at(i >> 2, (i >> 1) & 1, i & 1)->GetCubeletsInPlay(live);
        EXPECT_EQ(live.size(), 3u);
    }
}

TEST(CubeModel, CentreOfSizeThreeKeepsAllStickersHiddenAndBlack) {
    CubeWorld w(3);
    SmallCube* centre = w.cube->smallCubes.at(1, 1, 1);
    ASSERT_NE(centre, nullptr);
    // The grid is centred on the origin, so with an odd N the middle cell stands exactly there.
    EXPECT_EQ(centre->transform().position(), engine::Vec3::zero());
    for (const auto& ref : centre->cubelets) {
        EXPECT_FALSE(ref->inPlay);
        EXPECT_EQ(ref->color, CubeletColors::Black);
    }
}

TEST(CubeModel, ColoursFollowTheFaceTheyStartOn) {
    CubeWorld w(3);
    // Colours are spelled out by name here, so reordering both enums in step, which the numeric
    // comparison in the sized test would accept, still fails.
    const std::pair<CubeletDirection, CubeletColors> expected[] = {
        {CubeletDirection::Top, CubeletColors::White},    {CubeletDirection::Bottom, CubeletColors::Yellow},
        {CubeletDirection::North, CubeletColors::Green},  {CubeletDirection::South, CubeletColors::Blue},
        {CubeletDirection::West, CubeletColors::Orange},  {CubeletDirection::East, CubeletColors::Red}};
    SmallCube* corner = w.cube->smallCubes.at(2, 2, 2);  // top east north
    std::vector<Cubelet*> live;
    corner->GetCubeletsInPlay(live);
    ASSERT_EQ(live.size(), 3u);
    for (Cubelet* c : live) {
        for (auto [d, colour] : expected) {
            if (c->direction == d) {
                EXPECT_EQ(c->color, colour);
            }
        }
    }
}

TEST(CubeModel, OnlyStickersFacingInwardOnTheSurfaceLoseTheirColliders) {
    for (int n : {2, 3, 4}) {
        CubeWorld w(n);
        w.step();  // destroyed colliders go at the end of the frame
        int withCollider = 0;
        for (int x = 0; x < n; ++x)
            for (int y = 0; y < n; ++y)
                for (int z = 0; z < n; ++z) {
                    bool inside = x > 0 && y > 0 && z > 0 && x < n - 1 && y < n - 1 && z < n - 1;
                    for (const auto& ref : w.cube->smallCubes.at(x, y, z)->cubelets) {
                        bool has = ref->getComponent<engine::Collider>() != nullptr;
                        // Outward stickers keep theirs; the enclosed inner cubes keep all theirs.
                        EXPECT_EQ(has, ref->inPlay || inside) << n << ": " << x << y << z;
                        withCollider += has;
                    }
                }
        int inner = n > 2 ? (n - 2) * (n - 2) * (n - 2) : 0;
        // For n = 3 this is 54 outward stickers plus 6 on the single enclosed cube, 60 in all; for
        // n = 4 it is 96 + 48 = 144.
        EXPECT_EQ(withCollider, 6 * n * n + 6 * inner) << n;
    }
}

// Only the stickers on the surface are drawn; the rest face a neighbour.
TEST(CubeModel, OnlyStickersInPlayAreDrawn) {
    for (int n : {2, 3, 4}) {
        CubeWorld w(n);
        int drawn = 0;
        for (int x = 0; x < n; ++x)
            for (int y = 0; y < n; ++y)
                for (int z = 0; z < n; ++z)
                    for (const auto& ref : w.cube->smallCubes.at(x, y, z)->cubelets) {
                        auto* renderer = ref->getComponent<engine::MeshRenderer>();
                        ASSERT_NE(renderer, nullptr);
                        // Unlike the colliders, a hidden sticker's renderer stays on the object
                        // and is only disabled, hence the null check before it.
                        EXPECT_EQ(renderer->enabled(), ref->inPlay);
                        drawn += renderer->enabled();
                    }
        EXPECT_EQ(drawn, 6 * n * n) << n;
    }
}

TEST(CubeModel, StickerDirectionsComeFromNamesIgnoringCase) {
    struct Case {
        const char* name;
        CubeletDirection direction;
    };
    const Case cases[] = {{"Top", CubeletDirection::Top},     {"top", CubeletDirection::Top},
                          {"BOTTOM", CubeletDirection::Bottom}, {"nOrTh", CubeletDirection::North},
                          {"south", CubeletDirection::South}, {"West", CubeletDirection::West},
                          {"east", CubeletDirection::East},   {"none", CubeletDirection::None}};
    for (const Case& c : cases) {
        auto parsed = parseCubeletDirection(c.name);
        ASSERT_TRUE(parsed.has_value()) << c.name;
        EXPECT_EQ(*parsed, c.direction) << c.name;
    }
    // Apart from case the whole name must match: other words, a trailing space and empty text give
    // no value. That differs from "none", which parses successfully to the direction None.
    EXPECT_FALSE(parseCubeletDirection("Up").has_value());
    EXPECT_FALSE(parseCubeletDirection("Top ").has_value());
    EXPECT_FALSE(parseCubeletDirection("").has_value());

    // A small cube whose sticker objects are named in lower case.
    engine::World world;
    engine::GameObject* root = world.createObject("Odd");
    {
        engine::BuildScope scope(world);
        for (const char* name : {"top", "EAST", "Handle"}) world.createObject(name, root)->addComponent<Cubelet>();
        root->addComponent<SmallCube>();
    }
    auto* cube = root->getComponent<SmallCube>();
    // The list follows the order in which the children were created, and a child with an unknown
    // name still gets an entry.
    ASSERT_EQ(cube->cubelets.size(), 3u);
    EXPECT_EQ(cube->cubelets[0]->direction, CubeletDirection::Top);
    EXPECT_EQ(cube->cubelets[1]->direction, CubeletDirection::East);
    EXPECT_EQ(cube->cubelets[2]->direction, CubeletDirection::None);  // not a direction name
}

TEST(CubeModel, TemplateStickersStartOutOfPlay) {
    engine::World world;
    engine::GameObject* object = world.instantiate(smallCubeTemplate());
    auto* cube = object->getComponent<SmallCube>();
    ASSERT_EQ(cube->cubelets.size(), 6u);
    for (const auto& ref : cube->cubelets) EXPECT_FALSE(ref->inPlay);
    EXPECT_EQ(cube->materials.size(), 7u);
}

TEST(CubeModel, SnapToQuarterTurnsKeepsExactRotationsAndRemovesDrift) {
    // Every one of the 24 rotations of a cube, slightly disturbed, comes back exactly.
    int checked = 0;
    // The 64 angle triples reach the 24 rotations with repeats, since different triples can give
    // the same orientation.
    for (int ax = 0; ax < 4; ++ax)
        for (int ay = 0; ay < 4; ++ay)
            for (int az = 0; az < 4; ++az) {
                engine::Quat exact = engine::Quat::euler(90.0f * ax, 90.0f * ay, 90.0f * az);
                // The disturbance is applied after the exact rotation and stays below half a
                // degree per axis, far from the point where another quarter turn would be nearer.
                engine::Quat noisy = (engine::Quat::euler(0.3f, -0.2f, 0.25f) * exact).normalized();
                engine::Quat snapped = snapToQuarterTurns(noisy);
                // Rotated axes are compared instead of quaternion components, because q and -q are
                // the same rotation. The squared limit of 1e-12 allows an error of one millionth
                // in length.
                for (engine::Vec3 v : {engine::Vec3::right(), engine::Vec3::up(), engine::Vec3::forward()}) {
                    engine::Vec3 a = snapped * v, b = exact * v;
                    EXPECT_LT((a - b).sqrLength(), 1e-12f);
                }
                ++checked;
            }
    EXPECT_EQ(checked, 64);
}

}  // namespace

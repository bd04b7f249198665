/*
 * Breaks a cube ten times and counts the surviving pieces, once with a shared ShardCap and once
 * without. Breaks are laid 10 units apart on x, so piecesByBreak can tell from a piece's position
 * which break made it, and the tests compare those counts with the cap or the lifetime.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "base/gameplay/shatter.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/primitives.h"

using namespace VelkKit::Base::GamePlay;

namespace {

// Pieces alive, counted by the break they came from (break i is laid at x = 10 i and the
// pieces are not thrown, so each stays beside its own).
std::map<int, int> piecesByBreak(engine::World& world) {
    // A piece may lie almost 5 units from its break: x = 42 gives 4.2 and counts for break 4. A
    // break with no pieces left has no entry.
    std::map<int, int> out;
    for (engine::Rigidbody* body : world.findObjectsOfType<engine::Rigidbody>())
        if (body->gameObject()->name == "Shard")
            ++out[static_cast<int>(std::lround(body->transform().position().x / 10))];
    return out;
}

TEST(Shatter, BreaksPastTheCapTakeTheOldestPiecesFirst) {
    engine::World world;
    const ShardSet set = makeShards(*engine::meshes::cube({1, 1, 1}), 6, 3, engine::Material::unlit(engine::Color::white()));
    ShardCap cap(20);
    ShatterSettings still;
    still.burstSpeed = 0;
    still.spin = 0;
    still.gravity = false;
    still.cap = &cap;
    int perBreak = 0;
    for (int i = 0; i < 10; ++i) {
        perBreak = shatter(world, set, {10.0f * static_cast<float>(i), 0, 0}, engine::Quat::identity(), 1, {}, still);
        world.frame(1 / 60.0f);
        EXPECT_LE(cap.live(), 20) << "after break " << i;
    }
    // Three or more pieces per break make at least 30 in ten breaks, enough to overflow the cap of
    // 20; fewer than 20 lets the newest break fit whole.
    ASSERT_GT(perBreak, 2);
    ASSERT_LT(perBreak, 20);
    const std::map<int, int> alive = piecesByBreak(world);
    int total = 0, expectedTotal = 0;
    // The newest breaks whole, then part of one, and nothing older.
    int room = 20;
    for (int i = 9; i >= 0; --i) {
        // With 6 pieces per break, breaks 9, 8 and 7 expect 6 each and break 6 the 2 places left;
        // room then goes negative, which max turns into 0 for older breaks.
        const int expected = std::min(perBreak, std::max(0, room));
        room -= perBreak;
        const auto it = alive.find(i);
        EXPECT_EQ(it == alive.end() ? 0 : it->second, expected) << "break " << i;
        total += it == alive.end() ? 0 : it->second;
        expectedTotal += expected;
    }
    EXPECT_EQ(total, expectedTotal);
    EXPECT_EQ(cap.live(), 20);
}

TEST(Shatter, PiecesWithoutACapLiveTheirWholeLifetime) {
    engine::World world;
    const ShardSet set = makeShards(*engine::meshes::cube({1, 1, 1}), 6, 3, engine::Material::unlit(engine::Color::white()));
    ShatterSettings still;
    still.gravity = false;
    still.lifetime = 1.0f;
    int made = 0;
    for (int i = 0; i < 10; ++i) made += shatter(world, set, {10.0f * static_cast<float>(i), 0, 0}, engine::Quat::identity(), 1, {}, still);
    world.frame(1 / 60.0f);
    EXPECT_EQ(static_cast<int>(piecesByBreak(world).size()), 10);
    int alive = 0;
    for (const auto& [i, n] : piecesByBreak(world)) alive += n;
    EXPECT_EQ(alive, made);
    // With the frame above this makes 71 frames, about 1.18 s, which is past the 1 s lifetime.
    for (int f = 0; f < 70; ++f) world.frame(1 / 60.0f);
    EXPECT_TRUE(piecesByBreak(world).empty());
}

}  // namespace

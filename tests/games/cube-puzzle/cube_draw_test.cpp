// How the cube reaches the renderer: its bodies share one mesh and material and its stickers
// one mesh and six materials, so the frame draws them in a handful of instanced calls, and
// every visible part is still drawn exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "cube_scene_fixture.h"
#include "engine/render/render_system.h"

using namespace cube_test;

namespace {

using Drawn = std::tuple<const engine::Mesh*, const engine::Material*, float, float, float>;

struct CubeDraws : CubeScene {
    engine::RenderSystem& renderSystem() { return h.world().system<engine::RenderSystem>(); }
    const engine::CameraPass& mainPass() { return renderSystem().lastFrame().passes.at(0); }

    // Each mesh drawn by the main pass, as mesh, material and position, in a fixed order.
    std::vector<Drawn> drawn() {
        const engine::RenderFrame& f = renderSystem().lastFrame();
        std::vector<Drawn> out;
        for (const engine::DrawCommand& c : mainPass().commands) {
            if (c.kind != engine::DrawCommand::Kind::Mesh) continue;
            for (uint32_t i = c.index; i < c.index + c.count; ++i) {
                const engine::MeshDraw& d = f.meshes.at(i);
                out.emplace_back(d.mesh.get(), d.material.get(), d.model.m[12], d.model.m[13], d.model.m[14]);
            }
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    std::vector<engine::DrawCommand> meshCommands() {
        std::vector<engine::DrawCommand> out;
        for (const engine::DrawCommand& c : mainPass().commands)
            if (c.kind == engine::DrawCommand::Kind::Mesh) out.push_back(c);
        return out;
    }
};

TEST_F(CubeDraws, ASolvedCubeDrawsInOneCallPerMaterialAndTheSamePartsEitherWay) {
    openSolved();
    ASSERT_EQ(PlayerSettings::cubeSize, 3);
    std::vector<Drawn> instanced = drawn();
    // 27 bodies, the 54 stickers facing out, the shadow.
    EXPECT_EQ(instanced.size(), 27u + 54u + 1u);

    std::vector<engine::DrawCommand> calls = meshCommands();
    // One for the bodies, one per sticker colour, one for the shadow.
    EXPECT_EQ(calls.size(), 8u);
    std::vector<uint32_t> counts;
    for (const engine::DrawCommand& c : calls) counts.push_back(c.count);
    std::sort(counts.begin(), counts.end());
    EXPECT_EQ(counts, (std::vector<uint32_t>{1, 9, 9, 9, 9, 9, 9, 27}));

    renderSystem().settings.instancing = false;
    h.step();
    EXPECT_EQ(meshCommands().size(), instanced.size());
    EXPECT_EQ(drawn(), instanced);
}

TEST_F(CubeDraws, ATurningLayerStillDrawsInOneCallPerMaterial) {
    openSolved();
    engine::Vec2 from = screenOf(0, 0, 0, CubeletDirection::South), to = screenOf(2, 0, 0, CubeletDirection::South);
    h.drag(from.x, from.y, to.x, to.y, 8);
    for (int i = 0; i < 60 && !cube()->currentlyRotating; ++i) h.step();
    ASSERT_TRUE(cube()->currentlyRotating);
    h.step(3);
    ASSERT_TRUE(cube()->currentlyRotating);
    // A turned layer's parts have matrices of their own, and still join the others.
    EXPECT_EQ(meshCommands().size(), 8u);
    EXPECT_EQ(drawn().size(), 27u + 54u + 1u);
}

}  // namespace

/*
 * Checks what a recorded frame holds: the order of its draw commands, which draws share a call,
 * what is culled, the order of passes and the fallback light. Tests build a scene, run a frame and
 * read the recorded data, not pixels. A change to the scene or settings shows only after another
 * frame. Sprites are recognised by their x and meshes by their z, so objects whose order matters
 * stand at distinct whole-number positions.
 */
#include <gtest/gtest.h>

#include "engine/render/draw_list_2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/sprite_renderer.h"
#include "render_fixture.h"

using namespace engine;
using render_test::RenderWorld;

namespace {

// An 8 pixel texture at 100 pixels per unit makes a sprite 0.08 wide, small enough for neighbours
// one unit apart to stay distinct.
SpriteRenderer* addSprite(RenderWorld& rw, const char* name, Vec3 at, const TexturePtr& texture) {
    GameObject* o = rw.world.createObject(name);
    o->transform().setPosition(at);
    auto* r = o->addComponent<SpriteRenderer>();
    r->sprite = Sprite::whole(texture, 100);
    return r;
}

// Each call makes a new texture, so sprites meant to share a batch must be given the same returned
// pointer.
TexturePtr texture() { return std::make_shared<Texture>(Image(8, 8, Color::white())); }

// Which sprite each batch vertex belongs to, from its x position (sprites sit on a row).
std::vector<int> drawOrder(const RenderFrame& f, const CameraPass& pass) {
    std::vector<int> order;
    for (const DrawCommand& c : pass.commands) {
        if (c.kind != DrawCommand::Kind::Batch) continue;
        const BatchDraw& b = f.batches[c.index];
        // A sprite is two triangles, so every sixth index starts a new one and its first corner is
        // enough to tell which it is.
        for (uint32_t i = b.firstIndex; i < b.firstIndex + b.indexCount; i += 6) {
            // Whichever corner comes first, rounding gives the sprite's number: for sprite 2 the
            // left edge 1.96 becomes 2.00 and the right edge 2.04 becomes 2.08.
            int which = static_cast<int>(std::lround(f.vertices[f.indices[i]].position.x + 0.04f));
            order.push_back(which);
        }
    }
    return order;
}

TEST(RenderFrame, TransparentDrawsSortByLayerThenOrderThenDistance) {
    RenderWorld rw;
    rw.camera({0, 0, -10});
    TexturePtr t = texture();
    // Sprite n sits at x = n; z sets the distance.
    SpriteRenderer* s0 = addSprite(rw, "0", {0, 0, 5}, t);
    SpriteRenderer* s1 = addSprite(rw, "1", {1, 0, 0}, t);
    SpriteRenderer* s2 = addSprite(rw, "2", {2, 0, 2}, t);
    SpriteRenderer* s3 = addSprite(rw, "3", {3, 0, 0}, t);
    s0->sortingLayer = 1;       // front layer: last whatever its distance
    s1->sortingOrder = 2;       // same layer, higher order: after 2 and 3
    s2->sortingOrder = 0;       // 2 is further than 3: first
    s3->sortingOrder = 0;
    (void)s0;
    // By distance alone sprite 0, which is 15 from the camera, would be drawn first; its layer
    // puts it last. Sprites 2 and 3 tie on layer and order, so their distances of 12 and 10
    // decide.
    rw.frame();
    const RenderFrame& f = rw.lastFrame();
    ASSERT_EQ(f.passes.size(), 1u);
    EXPECT_EQ(drawOrder(f, f.passes[0]), (std::vector<int>{2, 3, 1, 0}));
    // One texture and blend: all four merge into one batch.
    EXPECT_EQ(f.batches.size(), 1u);
}

TEST(RenderFrame, OpaqueMeshesComeFirstNearestFirstThenTransparentOnes) {
    RenderWorld rw;
    rw.camera({0, 0, -10});
    GameObject* far = createPrimitive(rw.world, PrimitiveType::Cube, "Far");
    far->transform().setPosition({0, 0, 10});
    GameObject* near = createPrimitive(rw.world, PrimitiveType::Cube, "Near");
    GameObject* glass = createPrimitive(rw.world, PrimitiveType::Sphere, "Glass");
    glass->getComponent<MeshRenderer>()->material = Material::transparentLit(Color(1, 1, 1, 0.5f));
    addSprite(rw, "Sprite", {0, 0, -1}, texture());
    rw.frame();
    const RenderFrame& f = rw.lastFrame();
    const auto& cmds = f.passes.at(0).commands;
    ASSERT_EQ(cmds.size(), 4u);
    EXPECT_EQ(f.meshes[cmds[0].index].mesh, near->getComponent<MeshRenderer>()->mesh);
    // Element 14 of the model matrix is the z translation, which tells the two cubes apart. The
    // far one was created first, so creation order would fail here.
    EXPECT_EQ(f.meshes[cmds[0].index].model.m[14], 0.0f);
    EXPECT_EQ(f.meshes[cmds[1].index].model.m[14], 10.0f);
    // The glass sphere (further) before the sprite (nearer), both after the opaque ones.
    EXPECT_EQ(cmds[2].kind, DrawCommand::Kind::Mesh);
    EXPECT_TRUE(f.meshes[cmds[2].index].material->transparent());
    EXPECT_EQ(cmds[3].kind, DrawCommand::Kind::Batch);
}

// Each mesh command of the pass as (z of each of its meshes), in drawing order.
std::vector<std::vector<float>> meshRuns(const RenderFrame& f) {
    std::vector<std::vector<float>> runs;
    for (const DrawCommand& c : f.passes.at(0).commands) {
        if (c.kind != DrawCommand::Kind::Mesh) continue;
        std::vector<float> zs;
        // One command covers count consecutive entries of the frame's mesh list, starting at
        // index; more than one entry means the meshes share a call.
        for (uint32_t i = c.index; i < c.index + c.count; ++i) zs.push_back(f.meshes.at(i).model.m[14]);
        runs.push_back(zs);
    }
    return runs;
}

// A negative scaleX mirrors the cube, which reverses the winding of its triangles.
GameObject* cubeAt(RenderWorld& rw, float z, const MaterialPtr& material, float scaleX = 1) {
    GameObject* o = createPrimitive(rw.world, PrimitiveType::Cube);
    o->transform().setPosition({0, 0, z});
    o->transform().setLocalScale({scaleX, 1, 1});
    o->getComponent<MeshRenderer>()->material = material;
    return o;
}

TEST(RenderFrame, OpaqueMeshesOfOneMeshAndMaterialShareACallWhereTheNearestOfThemWasDue) {
    struct Case {
        bool instancing;
        std::vector<std::vector<float>> runs;
    };
    // With instancing on, the cube at 2 is drawn ahead of the nearer one at 1 to join the cube at
    // 0. Opaque meshes can be moved like this because depth testing, not drawing order, settles
    // what is seen. With it off, each mesh has its own call, strictly near to far.
    const Case cases[] = {
        // z 0 and 2 share mesh and material; 1 has another material; 3 is mirrored (its
        // triangles wind the other way) and 4 is another mesh.
        {true, {{0, 2}, {1}, {3}, {4}}},
        {false, {{0}, {1}, {2}, {3}, {4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instancing);
        RenderWorld rw;
        rw.camera({0, 0, -10});
        rw.world.system<RenderSystem>().settings.instancing = c.instancing;
        MaterialPtr x = Material::lit(), y = Material::lit(Color(1, 0, 0));
        // Made far to near, so the collection order is not the drawing order.
        GameObject* sphere = createPrimitive(rw.world, PrimitiveType::Sphere);
        sphere->transform().setPosition({0, 0, 4});
        sphere->getComponent<MeshRenderer>()->material = x;
        cubeAt(rw, 3, x, -1);
        cubeAt(rw, 2, x);
        cubeAt(rw, 1, y);
        cubeAt(rw, 0, x);
        rw.frame();
        EXPECT_EQ(meshRuns(rw.lastFrame()), c.runs);
    }
}

// Blending depends on drawing order, so a transparent mesh cannot jump over another to join a run.
// Moving the cube at 0 up to those at 3 and 2 would draw it before the one at 1, which is behind
// it.
TEST(RenderFrame, TransparentMeshesShareACallOnlyWithTheirNeighboursInTheSortedOrder) {
    RenderWorld rw;
    rw.camera({0, 0, -10});
    MaterialPtr glass = Material::transparentLit(Color(1, 1, 1, 0.5f));
    MaterialPtr tinted = Material::transparentLit(Color(1, 0, 0, 0.5f));
    cubeAt(rw, 0, glass);
    cubeAt(rw, 1, tinted);
    cubeAt(rw, 2, glass);
    cubeAt(rw, 3, glass);
    cubeAt(rw, 4, Material::lit());
    rw.frame();
    // The opaque one first, then back to front: 3 and 2 together, 1, then 0 alone although
    // it shares their material.
    EXPECT_EQ(meshRuns(rw.lastFrame()), (std::vector<std::vector<float>>{{4}, {3, 2}, {1}, {0}}));
}

TEST(RenderFrame, CullsByLayerMaskAndByTheViewAndSaysWhatWasVisible) {
    RenderWorld rw;
    Camera* cam = rw.camera({0, 0, -10});
    TexturePtr t = texture();
    SpriteRenderer* shown = addSprite(rw, "Shown", {0, 0, 0}, t);
    SpriteRenderer* hiddenLayer = addSprite(rw, "Layer5", {0, 0, 0}, t);
    hiddenLayer->gameObject()->layer = 5;
    SpriteRenderer* outside = addSprite(rw, "Outside", {50, 0, 0}, t);
    SpriteRenderer* behind = addSprite(rw, "Behind", {0, 0, -20}, t);
    SpriteRenderer* off = addSprite(rw, "Off", {0, 0, 0}, t);
    off->setEnabled(false);
    // The mask has a bit for each layer; this clears bit 5 and leaves the others set.
    cam->cullingMask = ~(1u << 5);
    rw.frame();
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(hiddenLayer->isVisible());
    EXPECT_FALSE(outside->isVisible());
    EXPECT_FALSE(behind->isVisible());
    EXPECT_FALSE(off->isVisible());
    // Six indices are one sprite. All five share a texture, so a culled one that slipped through
    // would have joined this batch and raised the count.
    EXPECT_EQ(rw.lastFrame().batches.at(0).indexCount, 6u);
}

TEST(RenderFrame, TargetCamerasGoFirstAndTheOverlayKeepsItsOrder) {
    RenderWorld rw;
    Camera* screen = rw.camera({0, 0, -10});
    Camera* target = rw.camera({0, 0, -10}, {}, false, "Untagged");
    // By depth alone the screen camera would go first. The camera with a target must still precede
    // it, so that its texture is ready for a later pass to use.
    screen->depth = -5;
    target->depth = 3;
    target->targetTexture = std::make_shared<RenderTarget>(64, 64);
    TexturePtr a = texture(), b = texture();
    DrawList2D& list = rw.world.system<DrawList2D>();
    struct Painter : Component {
        TexturePtr a, b;
        // The quads are added from update so that they are recorded as part of the frame being
        // run.
        void update() override {
            auto& l = world().system<DrawList2D>();
            l.quad({0, 0, 10, 10}, Color::white(), a);
            l.quad({10, 0, 10, 10}, Color::white(), a);
            l.quad({20, 0, 10, 10}, Color::white(), b);
            // This quad uses the first texture again but cannot join the first two: the quad with
            // b lies between them, and it has a clip of its own.
            l.quad({30, 0, 10, 10}, Color::white(), a, {}, Rect{0, 0, 5, 5});
        }
    };
    auto* p = rw.world.createObject("Painter")->addComponent<Painter>();
    p->a = a;
    p->b = b;
    (void)list;
    rw.frame();
    const RenderFrame& f = rw.lastFrame();
    ASSERT_EQ(f.passes.size(), 2u);
    EXPECT_EQ(f.passes[0].target, target->targetTexture);
    EXPECT_EQ(f.passes[1].target, nullptr);
    ASSERT_EQ(f.overlay.size(), 3u);  // a a | b | a with a clip
    EXPECT_EQ(f.overlay[0].indexCount, 12u);
    EXPECT_EQ(f.overlay[1].texture, b);
    EXPECT_TRUE(f.overlay[2].clip.has_value());
    // The viewport is in pixels of the 64 by 64 target, not of the screen.
    EXPECT_EQ(f.passes[0].viewport, (Rect{0, 0, 64, 64}));
}

TEST(RenderFrame, ScenesWithoutLightsGetTheDefaultKeyLight) {
    RenderWorld rw;
    rw.camera({0, 0, -10});
    rw.frame();
    ASSERT_EQ(rw.lastFrame().lights.size(), 1u);
    EXPECT_TRUE(rw.lastFrame().lights[0].directional);
    // The setting is read when a frame is made, so a second frame is needed to see the light go.
    rw.world.system<RenderSystem>().settings.defaultLight = false;
    rw.frame();
    EXPECT_TRUE(rw.lastFrame().lights.empty());
}

}  // namespace

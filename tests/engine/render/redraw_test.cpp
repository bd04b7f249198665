// A window draws a frame only when it would look different from the last one drawn.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/draw_list_2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/sprite_renderer.h"
#include "render_fixture.h"

using namespace engine;
using render_test::RenderWorld;

namespace {

// Stands in for a real backend and only counts the frames that reach it. The count lives with the
// caller, because the render system takes ownership of the backend itself.
class CountingBackend : public RenderBackend {
public:
    explicit CountingBackend(int& count) : count_(count) {}
    void drawFrame(const RenderFrame&) override { ++count_; }

private:
    // A reference, so the counter must stay in place for as long as frames are drawn.
    int& count_;
};

// A camera, a cube and a sprite that do not move by themselves, so any frame after the first is
// drawn because a test changed something. The backend refers to the member drawn, so a StillScene
// must not be copied or moved once built.
struct StillScene {
    StillScene() {
        rw.camera({0, 0, -10});
        GameObject* m = rw.world.createObject("Mesh");
        mesh = m->addComponent<MeshRenderer>();
        mesh->mesh = meshes::cube();
        mesh->material = Material::lit(Color(0.8f, 0.4f, 0.3f));
        GameObject* s = rw.world.createObject("Sprite");
        s->transform().setPosition({2, 0, 0});
        sprite = s->addComponent<SpriteRenderer>();
        texture = std::make_shared<Texture>(Image(8, 8, Color::white()));
        sprite->sprite = Sprite::whole(texture, 100);
        RenderSystem& rs = rw.world.system<RenderSystem>();
        rs.setBackend(std::make_unique<CountingBackend>(drawn));
        // Turns on the behaviour under test. Without it each frame would reach the backend.
        rs.setDrawOnlyChanges(true);
    }
    RenderSystem& rs() { return rw.world.system<RenderSystem>(); }

    RenderWorld rw;
    MeshRenderer* mesh = nullptr;
    SpriteRenderer* sprite = nullptr;
    TexturePtr texture;
    int drawn = 0;
};

TEST(Redraw, AStillSceneIsDrawnOnceThenKept) {
    StillScene s;
    // The frames still run; only the drawing is skipped when nothing has changed.
    for (int i = 0; i < 30; ++i) s.rw.frame();
    EXPECT_EQ(s.drawn, 1);
    EXPECT_FALSE(s.rs().drewLastFrame());
}

TEST(Redraw, EveryKindOfChangeDrawsOneFrame) {
    struct Case {
        const char* what;
        std::function<void(StillScene&)> change;
    };
    // Each entry alters a different input of the picture: transform, material, mesh or texture
    // contents, sprite tint, enabled state, screen size, or an explicit request. Contents
    // rewritten in place keep the same pointer, so they are announced with markChanged().
    const Case cases[] = {
        {"an object moved", [](StillScene& s) { s.mesh->transform().setPosition({0, 0.5f, 0}); }},
        {"a material colour", [](StillScene& s) { s.mesh->material->color = Color(0.1f, 0.9f, 0.2f); }},
        {"a mesh rewritten in place", [](StillScene& s) { s.mesh->mesh->markChanged(); }},
        {"a texture painted", [](StillScene& s) { s.texture->markChanged(); }},
        {"a sprite tinted", [](StillScene& s) { s.sprite->color = Color(1, 0, 0); }},
        {"a renderer switched off", [](StillScene& s) { s.sprite->setEnabled(false); }},
        {"the screen resized", [](StillScene& s) { s.rw.world.screen.width = 600; }},
        {"a redraw asked for", [](StillScene& s) { s.rs().requestRedraw(); }},
    };
    for (const Case& c : cases) {
        // A new scene for each case, so the count starts at zero and no change leaks into the next
        // case.
        StillScene s;
        s.rw.frame();
        // The second frame shows that the scene has settled. Otherwise a late first draw could
        // pass for the effect of the change.
        s.rw.frame();
        ASSERT_EQ(s.drawn, 1) << c.what;
        c.change(s);
        s.rw.frame();
        EXPECT_EQ(s.drawn, 2) << c.what;
        s.rw.frame();
        EXPECT_EQ(s.drawn, 2) << c.what << ": the next still frame is kept";
    }
}

TEST(Redraw, AHiddenWindowDrawsNothingAndRedrawsWhenShown) {
    StillScene s;
    s.rw.frame();
    s.rs().setHidden(true);
    // Moved while hidden: the change must not draw now, but must not be forgotten either.
    s.mesh->transform().setPosition({0, 1, 0});
    for (int i = 0; i < 5; ++i) s.rw.frame();
    EXPECT_EQ(s.drawn, 1);
    s.rs().setHidden(false);
    s.rw.frame();
    // One draw catches up, however many frames went by while the window was hidden.
    EXPECT_EQ(s.drawn, 2);
}

TEST(Redraw, WithoutTheSettingEveryFrameIsDrawn) {
    StillScene s;
    // Undoes what the StillScene constructor switched on.
    s.rs().setDrawOnlyChanges(false);
    for (int i = 0; i < 5; ++i) s.rw.frame();
    EXPECT_EQ(s.drawn, 5);
}

// Puts two quads on the overlay each frame: a small one, then `cover` over everything.
class OverlayQuads : public Component {
public:
    // Filled in by the test before the first frame. It is added after the small quad, so it lies
    // on top.
    DrawItem2D cover;
    void update() override {
        DrawList2D& list = world().system<DrawList2D>();
        list.quad({10, 10, 20, 20}, Color::white());
        list.add(cover);
    }
};

// A cover counts only if it hides the whole screen: it must reach all the edges, and both its
// texture and its tint must be opaque. When it does, quads added before it are dropped, and
// changes in the scene behind it cause no redraw.
TEST(Redraw, WhatLiesUnderAnOpaqueFullScreenPictureIsNotDrawn) {
    auto opaqueTexture = std::make_shared<Texture>(Image(4, 4, Color(0.2f, 0.3f, 0.4f, 1)));
    auto seeThrough = std::make_shared<Texture>(Image(4, 4, Color(0.2f, 0.3f, 0.4f, 0.5f)));
    struct Case {
        const char* what;
        Rect rect;
        Color color;
        TexturePtr texture;
        bool covers;
    };
    // The screen is 540 x 960. Texture alpha 0.5, tint alpha 0.9 and a height of 900 each break
    // one condition while the others hold.
    const Case cases[] = {
        {"an opaque picture over the screen", {0, 0, 540, 960}, Color::white(), opaqueTexture, true},
        {"a plain colour past the edges", {-5, -5, 560, 980}, Color(1, 0, 0), nullptr, true},
        {"a translucent picture", {0, 0, 540, 960}, Color::white(), seeThrough, false},
        {"a faded tint", {0, 0, 540, 960}, Color(1, 1, 1, 0.9f), opaqueTexture, false},
        {"a picture short of the top", {0, 0, 540, 900}, Color::white(), opaqueTexture, false},
    };
    for (const Case& c : cases) {
        StillScene s;
        auto* quads = s.rw.world.createObject("Overlay")->addComponent<OverlayQuads>();
        // The corners go round the rectangle in order, starting from its minimum x and y.
        quads->cover.corners[0] = {c.rect.x, c.rect.y};
        quads->cover.corners[1] = {c.rect.xMax(), c.rect.y};
        quads->cover.corners[2] = {c.rect.xMax(), c.rect.yMax()};
        quads->cover.corners[3] = {c.rect.x, c.rect.yMax()};
        quads->cover.color = c.color;
        quads->cover.texture = c.texture;
        s.rw.frame();
        const RenderFrame& f = s.rw.lastFrame();
        EXPECT_EQ(f.overlayCoversScreen, c.covers) << c.what;
        uint32_t quadsDrawn = 0;
        // A quad is two triangles, so 6 indices. Summing over batches makes the result independent
        // of how the quads were grouped.
        for (const BatchDraw& b : f.overlay) quadsDrawn += b.indexCount / 6;
        EXPECT_EQ(quadsDrawn, c.covers ? 1u : 2u) << c.what;
        // Under a cover the scene may move without a redraw.
        s.rw.frame();
        // Taken after the overlay has settled, so the difference below is due to the move alone.
        int before = s.drawn;
        s.mesh->transform().setPosition({0, 2, 0});
        s.rw.frame();
        EXPECT_EQ(s.drawn - before, c.covers ? 0 : 1) << c.what;
    }
}

}  // namespace

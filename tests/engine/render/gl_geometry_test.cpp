// Painted textures and shaped meshes drawn in a real GL ES context (under xvfb-run).
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_cutting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/paintable_texture.h"
#include "engine/render/primitives.h"
#include "engine/render/sprite_renderer.h"
#include "gl_fixture.h"

using namespace engine;
using render_test::at;
using render_test::GlRun;

namespace {

// The camera stands 10 back on z and looks towards positive z, so scenes are built around the
// origin. The tag makes Camera::main pick it.
Camera* addCamera(World& w, bool orthographic, Color background) {
    GameObject* o = w.createObject("Main Camera");
    o->tag = "MainCamera";
    o->transform().setPosition({0, 0, -10});
    auto* c = o->addComponent<Camera>();
    c->setOrthographic(orthographic);
    c->backgroundColor = background;
    return c;
}

// Compares each channel on the 0 to 255 scale and ignores alpha. With the default tolerance an
// expected 128 accepts 122 to 134, which allows for rounding on the way through the GPU.
bool near(Rgba8 p, Color c, int tolerance = 6) {
    Rgba8 q = Rgba8::from(c);
    return std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance && std::abs(p.b - q.b) <= tolerance;
}

TEST(GlGeometry, PaintedPixelsReachTheScreenWhereTheyWerePainted) {
    // The colours differ by at least 64 in each channel, far beyond the tolerance of near, so one
    // cannot pass for the other. Nearest filtering keeps neighbouring pixels from mixing.
    const Color dirt = Color::hex(0x806040), clean = Color::hex(0x40C0F0);
    auto pane = std::make_shared<PaintableTexture>(Image(256, 256, dirt), clean, 8, FilterMode::Nearest);
    SpriteRenderer* sprite = nullptr;
    GlRun run([&](World& w) {
        addCamera(w, true, Color::black());
        GameObject* o = w.createObject("Pane");
        sprite = o->addComponent<SpriteRenderer>();
        sprite->sprite = Sprite::whole(pane->texture(), 100);
    });
    // The sprite pointer is filled in by the build callback and belongs to the run's world, so a
    // failed boot must stop the test before it is used.
    ASSERT_TRUE(run.booted()) << run.error();
    run.step(2);
    Camera* cam = Camera::main(run.world());
    Vec3 lo = cam->worldToScreenPoint(sprite->bounds().min()), hi = cam->worldToScreenPoint(sprite->bounds().max());
    // Texture pixel (x, y) from the top-left, on the screen (from the bottom-left).
    auto screen = [&](float x, float y) {
        // The orthographic camera faces the pane squarely, so the mapping is linear. Texture y
        // grows downwards and screen y upwards: pixel (64, 64) is a quarter in from the left and a
        // quarter down from the top.
        return Vec2{lo.x + (hi.x - lo.x) * x / 256.0f, hi.y - (hi.y - lo.y) * y / 256.0f};
    };
    auto shown = [&](const Image& img, float x, float y) {
        Vec2 s = screen(x, y);
        return at(img, static_cast<int>(s.x), static_cast<int>(s.y));
    };
    Image before = run.shot();
    EXPECT_TRUE(near(shown(before, 64, 64), dirt));

    // Only the upper-left quarter changes: a sent region at the wrong rows would show below.
    pane->paint({64, 64}, {64, 64}, {24, 1, 1});
    // The painted pixels reach the screen with the next frame, so each change needs a step before
    // the picture is read.
    run.step(1);
    Image after = run.shot();
    EXPECT_TRUE(near(shown(after, 64, 64), clean));
    EXPECT_TRUE(near(shown(after, 64, 192), dirt));
    EXPECT_TRUE(near(shown(after, 192, 64), dirt));
    // A second stroke after the first was sent, and then a reset.
    pane->paint({192, 200}, {200, 200}, {16, 1, 1});
    run.step(1);
    Image later = run.shot();
    // The first stroke must survive the sending of the second; the sample at 196 below is the
    // middle of the stroke from 192 to 200.
    EXPECT_TRUE(near(shown(later, 64, 64), clean));
    EXPECT_TRUE(near(shown(later, 196, 200), clean));
    pane->reset();
    run.step(1);
    Image reset = run.shot();
    EXPECT_TRUE(near(shown(reset, 64, 64), dirt));
    EXPECT_TRUE(near(shown(reset, 196, 200), dirt));
}

// Lathe, extrusion, a cut and broken chunks under the default key light; the picture is
// saved for a look by eye. Round tops must be lit from above, or normals or windings are wrong.
TEST(GlGeometry, ShapedAndCutMeshesAreLitFromTheRightSide) {
    std::vector<std::pair<MeshRenderer*, const char*>> shown;
    GlRun run([&](World& w) {
        addCamera(w, false, Color::hex(0x1E2A36));
        auto add = [&](MeshPtr mesh, Vec3 at, Vec3 euler, Color c, const char* name) {
            GameObject* o = w.createObject(name);
            o->transform().setPosition(at);
            o->transform().setEulerAngles(euler);
            auto* r = o->addComponent<MeshRenderer>();
            r->mesh = std::move(mesh);
            r->material = Material::lit(c);
            shown.push_back({r, name});
            return o;
        };
        // The outline is a half circle of radius 0.7 about height 0.4, running from (0, -0.3) up
        // to (0, 1.1). The stem's points go in front of it so that the whole profile runs from
        // bottom to top.
        std::vector<Vec2> bulb;
        for (int i = 0; i <= 16; ++i) {
            float a = -kPi / 2 + kPi * static_cast<float>(i) / 16;
            bulb.push_back({0.7f * std::cos(a), 0.7f * std::sin(a) + 0.4f});
        }
        bulb.insert(bulb.begin(), {{0, -0.7f}, {0.25f, -0.7f}, {0.25f, -0.3f}});
        add(meshes::revolve(bulb, {40}), {-1.7f, 3.2f, 0}, {0, 0, 0}, Color::hex(0xF7E7A0), "Bulb");
        // The profile climbs the outside and comes back down the inside, which gives the wall a
        // thickness: 0.62 to 0.56 at the rim. The plate below is made the same way.
        add(meshes::revolve({{0, 0}, {0.5f, 0}, {0.62f, 1.1f}, {0.56f, 1.1f}, {0.45f, 0.1f}, {0, 0.1f}}, {40}),
            {0.0f, 2.6f, 0}, {-40, 0, 0}, Color::hex(0xE07A5F), "Cup");
        add(meshes::revolve({{0, 0}, {0.9f, 0}, {1.3f, 0.16f}, {1.25f, 0.2f}, {0.85f, 0.06f}, {0, 0.06f}}, {48}),
            {1.7f, 2.9f, 0}, {-35, 0, 0}, Color::hex(0xF2F2EE), "Plate");
        add(meshes::revolve({{0, -1.6f}, {0.2f, -1.6f}, {0.2f, 1.2f}, {0.03f, 1.6f}, {0, 1.6f}}, {6, 30}),
            {-2.0f, 0.2f, 0}, {0, 0, -25}, Color::hex(0xF2C14E), "Pencil");
        add(meshes::extrude(outlines::roundedRect(1.8f, 1.1f, 0.35f, 8), 0.6f, {0.12f, 30}), {0.3f, 0.3f, 0},
            {-35, 25, 0}, Color::hex(0xB8E0D2), "Soap");
        add(meshes::extrude({{0, 0}, {1.4f, 0}, {0, 0.8f}}, 0.8f), {1.6f, -0.6f, 0}, {-20, -30, 0},
            Color::hex(0x9DB4C0), "Wedge");
        CutOptions pink;
        pink.capColor = Color::hex(0xF6A6B2);
        // The plane passes through (0, 0.1, 0) and its normal leans towards x, so the cut is
        // slanted. The halves are then placed one unit apart in height.
        MeshCut cut = cutMesh(*meshes::sphere(1.2f, 32, 16), {0, 0.1f, 0}, {0.3f, 1, 0}, pink);
        add(cut.below, {-1.1f, -2.7f, 0}, {-25, 0, 0}, Color::white(), "Slice below");
        add(cut.above, {-1.1f, -1.7f, 0}, {-25, 0, 0}, Color::white(), "Slice above");
        // A fixed seed breaks the box the same way on each run, so saved pictures can be compared.
        // Scaling the chunk centres by 1.3 spreads the pieces outwards and opens gaps between
        // them.
        Random random(11);
        for (MeshChunk& c : breakMesh(*meshes::roundedBox({1.2f, 1.2f, 1.2f}, 0.15f, 3), 6, random, pink))
            add(c.mesh, Vec3{1.4f, -2.6f, 0} + c.center * 1.3f, {-20, 30, 0}, Color::hex(0x7FA7D9), "Chunk");
    });
    ASSERT_TRUE(run.booted()) << run.error();
    run.step(2);
    Image img = run.shot();
    std::string path = testing::TempDir() + "/calmbox-shaped-meshes.png";
    img.savePng(path);
    std::printf("picture: %s\n", path.c_str());
    Camera* cam = Camera::main(run.world());
    const Rgba8 background = Rgba8::from(Color::hex(0x1E2A36));
    auto brightness = [](Rgba8 q) { return q.r + q.g + q.b; };
    for (const auto& [r, name] : shown) {
        // The chunks stand close together, so a run of drawn pixels in one column could cross
        // several of them.
        if (std::string(name) == "Chunk") continue;
        // The run of drawn pixels in the screen column through the object's middle.
        Vec3 c = cam->worldToScreenPoint(r->bounds().center);
        int x = static_cast<int>(c.x), y = static_cast<int>(c.y);
        // The run below grows from this pixel, so it has to belong to a drawn object and not to
        // the background.
        ASSERT_FALSE(at(img, x, y) == background) << name << " is not drawn at its middle";
        // The run extends both ways until the next pixel is exactly the background colour or the
        // picture ends.
        int top = y, bottom = y;
        while (top + 1 < img.height() && !(at(img, x, top + 1) == background)) ++top;
        while (bottom > 0 && !(at(img, x, bottom - 1) == background)) --bottom;
        std::string n = name;
        // Only these two have a domed top facing up; the other shapes are checked just for being
        // drawn.
        if (n == "Bulb" || n == "Slice above") {
            // Round tops: the key light is above, so the upper part is the brighter.
            int upper = brightness(at(img, x, top - (top - bottom) / 5));
            // Both samples lie a fifth of the run in from its ends, clear of the edge pixels: a
            // run from 400 to 500 is read at 480 and 420.
            int lower = brightness(at(img, x, bottom + (top - bottom) / 5));
            // Brightness is the sum of three channels, so the margin of 30 is about 10 in each,
            // more than rounding alone would give.
            EXPECT_GT(upper, lower + 30) << name;
        }
    }
}

}  // namespace

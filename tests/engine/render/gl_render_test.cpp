// Drawn in a real GL ES context (the suite runs this binary under xvfb-run).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/art/font.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list_2d.h"
#include "engine/render/full_screen_effect.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/runtime/platform.h"
#include "gl_fixture.h"

using namespace engine;
using render_test::at;
using render_test::GlRun;
using render_test::pixelBox;

namespace {

// Renders small scenes in a real GL context and checks the pixels against what the engine's own
// bounds and camera maths predict. A build callback fills the World, mostly through addCamera,
// addSprite and createPrimitive; once booted() holds, step() draws frames, shot() reads the
// picture, and pixelBox or at picks out what was drawn. projected turns world bounds into a screen
// box for comparison, so it needs a main camera in the world. Pointers set inside a build callback
// are used after the boot check and while the run still exists. The last test asks the same scene
// for its sizes with and without GL.
Camera* addCamera(World& w, bool orthographic, Color background = Color::black()) {
    GameObject* o = w.createObject("Main Camera");
    o->tag = "MainCamera";
    o->transform().setPosition({0, 0, -10});
    auto* c = o->addComponent<Camera>();
    c->setOrthographic(orthographic);
    c->backgroundColor = background;
    return c;
}

// Gives the sprite a one-colour texture of its own and returns the renderer, so a test can go on
// to change it, as with flipX or another texture.
SpriteRenderer* addSprite(World& w, Vec3 at, int pxW, int pxH, Color c, float ppu = 100) {
    GameObject* o = w.createObject("Sprite");
    o->transform().setPosition(at);
    auto* r = o->addComponent<SpriteRenderer>();
    r->sprite = Sprite::whole(std::make_shared<Texture>(Image(pxW, pxH, c)), ppu);
    return r;
}

// The renderer's bounds seen through the main camera, in screen pixels.
Rect projected(const World& w, const Bounds& b) {
    Camera* cam = Camera::main(w);
    Vec3 lo = b.min(), hi = b.max();
    // Start inside out, so the first corner replaces all four limits.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (int i = 0; i < 8; ++i) {
        // The three bits of i choose low or high on x, y and z: i = 5 (binary 101) takes hi.x,
        // lo.y, hi.z. All eight corners are needed because in perspective the near and far faces
        // of a box land on different pixels.
        Vec3 p{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        Vec3 s = cam->worldToScreenPoint(p);
        x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Compares the four edges instead of position and size, so a failure shows which side is off. what
// names the variant in the message.
void expectBoxNear(const Rect& pixels, const Rect& expected, float tolerance, const char* what) {
    EXPECT_NEAR(pixels.x, expected.x, tolerance) << what;
    EXPECT_NEAR(pixels.y, expected.y, tolerance) << what;
    EXPECT_NEAR(pixels.xMax(), expected.xMax(), tolerance) << what;
    EXPECT_NEAR(pixels.yMax(), expected.yMax(), tolerance) << what;
}

// Looks at red alone, which is enough for white shapes on a black background; 127 splits the range
// in half, so an edge pixel counts once it is more than half lit.
bool bright(Rgba8 p) { return p.r > 127; }

TEST(GlRender, SpritesAndMeshesCoverTheirProjectedBounds) {
    for (bool orthographic : {true, false}) {
        SpriteRenderer* sprite = nullptr;
        MeshRenderer* cube = nullptr;
        // The sprite sits above the middle of the view and the cube below it, so that each can be
        // measured in its own half of the picture.
        GlRun run([&](World& w) {
            addCamera(w, orthographic);
            sprite = addSprite(w, {0.37f, 1.8f, 0}, 150, 90, Color::white());
            GameObject* c = createPrimitive(w, PrimitiveType::Cube);
            c->transform().setPosition({-0.6f, -1.3f, 0});
            c->transform().setLocalScale({1.3f, 0.7f, 0.001f});  // flat: the box is its face
            cube = c->getComponent<MeshRenderer>();
            cube->material = Material::unlit(Color::white());
        });
        // Must stop here on failure: sprite and cube are still null if the scene was never built.
        ASSERT_TRUE(run.booted()) << run.error();
        run.step(2);
        Image img = run.shot();
        ASSERT_EQ(img.width(), 540);
        ASSERT_EQ(img.height(), 960);
        const char* what = orthographic ? "orthographic" : "perspective";
        // Only look at each object's half of the screen.
        auto upper = [&](Rgba8 p) { return bright(p); };
        // Crop rows count down from the top of the picture, while the measured box and the screen
        // points have y going up. The upper crop has 480 rows of screen beneath it, so its box is
        // moved up by 480: a y of 100 inside the crop is 580 on the screen. The lower crop starts
        // at the screen's bottom and needs no shift.
        Rect top = pixelBox(img.cropped(0, 0, 540, 480), upper);
        top.y += 480;
        expectBoxNear(top, projected(run.world(), sprite->bounds()), 1.0f, what);
        Rect bottom = pixelBox(img.cropped(0, 480, 540, 480), upper);
        expectBoxNear(bottom, projected(run.world(), cube->bounds()), 1.0f, what);
    }
}

TEST(GlRender, TextDrawsInsideItsBounds) {
    TextMesh* text = nullptr;
    GlRun run([&](World& w) {
        addCamera(w, true);
        GameObject* o = w.createObject("Text");
        text = o->addComponent<TextMesh>();
        text->text = "Quiet brook";
        text->fontSize = 0.8f;
    });
    ASSERT_TRUE(run.booted()) << run.error();
    run.step(2);
    Image img = run.shot();
    // A lower threshold than bright, so the faint smoothed rims of the glyphs count as ink too.
    Rect ink = pixelBox(img, [](Rgba8 p) { return p.r > 40; });
    Rect box = projected(run.world(), text->bounds());
    // Without any ink the inside checks below would say nothing about the text, so stop first.
    ASSERT_GT(ink.width, 0);
    // Glyph ink sits inside the layout box (which includes line gaps and side bearings).
    EXPECT_GE(ink.x, box.x - 1);
    // One pixel of slack covers ink that only partly fills its outermost pixels.
    EXPECT_LE(ink.xMax(), box.xMax() + 1);
    EXPECT_GE(ink.y, box.y - 1);
    EXPECT_LE(ink.yMax(), box.yMax() + 1);
    // And fills most of its width.
    EXPECT_GT(ink.width, box.width * 0.9f);
}

TEST(GlRender, MultisamplingIsOnByDefaultAndCanBeTurnedOff) {
    // Renders the same scene in a fresh run with the given sample setting and counts pixels that
    // are neither nearly black nor nearly white. It returns a value, so the boot check has to be
    // EXPECT_TRUE: gtest's ASSERT macros only work in functions returning void.
    auto edgeGreys = [](int samples) {
        GlRun run([&](World& w) {
            addCamera(w, true);
            SpriteRenderer* s = addSprite(w, {}, 300, 300, Color::white());
            // The turn makes the edges cut across pixels at a slant. Edges lined up with the pixel
            // grid would give hardly any partly covered pixels, even with multisampling on.
            s->transform().setEulerAngles({0, 0, 17});
            // Plain white with Nearest filtering, so that in-between shades come from the shape's
            // edges and not from the texture.
            s->sprite->texture = std::make_shared<Texture>(Image(300, 300, Color::white()), FilterMode::Nearest);
            w.system<RenderSystem>().settings.msaaSamples = samples;
        });
        EXPECT_TRUE(run.booted()) << run.error();
        run.step(2);
        Image img = run.shot();
        int greys = 0;
        // With four samples, a plain average gives about 64, 128 or 191 for a pixel with one, two
        // or three of them covered, all well inside 20 to 235.
        for (const Rgba8& p : img.pixels()) greys += (p.r > 20 && p.r < 235) ? 1 : 0;
        return greys;
    };
    // A turned white square on black: smoothed edges have in-between pixels.
    EXPECT_GT(edgeGreys(4), 300);
    EXPECT_LT(edgeGreys(0), 20);
}

// Paints a plain full-screen cover on the overlay while `on` is set.
class Cover : public Component {
public:
    bool on = true;
    void update() override {
        // The quad is queued again on each update, so clearing on is enough to make the cover go
        // away. It spans -5 to 595 and -5 to 995, past the edges of the 540 by 960 screen on all
        // sides.
        if (on) world().system<DrawList2D>().quad({-5, -5, 600, 1000}, Color(0.9f, 0.8f, 0.7f));
    }
};

TEST(GlRender, ACoveringSplashIsDrawnWithoutMultisamplingAndTheSceneAfterItWith) {
    Cover* cover = nullptr;
    GlRun run([&](World& w) {
        addCamera(w, true);
        // A white sprite lies under the cover at the middle of the screen, so the pixel read there
        // tells which of the two is on top: 230 for the cover, 255 for the sprite.
        addSprite(w, {}, 300, 300, Color::white());
        w.system<RenderSystem>().settings.msaaSamples = 4;
        cover = w.createObject("Cover")->addComponent<Cover>();
    });
    ASSERT_TRUE(run.booted()) << run.error();
    // The sample count in use is only known to the GL backend; the cast gives null for another
    // kind of renderer, and the test stops there.
    auto* gl = dynamic_cast<GlRenderer*>(run.renderSystem().backend());
    ASSERT_NE(gl, nullptr);
    run.step(2);
    EXPECT_EQ(gl->samplesInUse(), 1);
    // 0.9 of 255 is 229.5, hence 230 with a little room for rounding.
    EXPECT_NEAR(at(run.shot(), 270, 480).r, 230, 2);
    cover->on = false;
    run.step(2);
    // The setting stayed at 4 all along; only the cover held the count at 1.
    EXPECT_EQ(gl->samplesInUse(), 4);
    EXPECT_EQ(at(run.shot(), 270, 480).r, 255);
}

TEST(GlRender, LitSurfacesAreShadedSoftly) {
    GlRun run([&](World& w) {
        addCamera(w, false, Color::black());
        GameObject* s = createPrimitive(w, PrimitiveType::Sphere);
        s->transform().setLocalScale({5, 5, 5});
    });
    ASSERT_TRUE(run.booted()) << run.error();
    run.step(2);
    Image img = run.shot();
    Camera* cam = Camera::main(run.world());
    // The default key light comes from the upper right, so that side is brighter; the far
    // side still gets ambient light, never black.
    Vec3 lit = cam->worldToScreenPoint({1.2f, 1.2f, -1.8f});
    Vec3 shade = cam->worldToScreenPoint({-1.5f, -1.5f, -1.2f});
    Rgba8 a = at(img, static_cast<int>(lit.x), static_cast<int>(lit.y));
    Rgba8 b = at(img, static_cast<int>(shade.x), static_cast<int>(shade.y));
    // Wide margins, not exact shades: the test asks for a clear difference between the sides and a
    // dark side that is still visible.
    EXPECT_GT(a.r, b.r + 40);
    EXPECT_GT(b.r, 35);
    EXPECT_GE(a.r, a.b);  // the key light is a little warm
}

TEST(GlRender, RenderTargetsAndEffectsFeedTheScreen) {
    GlRun run([&](World& w) {
        auto target = std::make_shared<RenderTarget>(128, 128);
        GameObject* tc = w.createObject("Target Camera");
        // Stands 100 units to the side, so the quad is out of its view and its picture is just the
        // background colour.
        tc->transform().setPosition({100, 0, -10});
        auto* cam = tc->addComponent<Camera>();
        cam->backgroundColor = Color(0.9f, 0.1f, 0.1f);
        cam->targetTexture = target;
        // Belongs to this camera alone. The blue checked at the screen's edge shows that the main
        // camera's picture keeps its colour.
        cam->effects.push_back(effects::desaturate(1.0f));

        Camera* main = addCamera(w, true, Color(0, 0, 0.6f));
        main->effects.push_back(effects::vignette(0.9f));
        GameObject* q = createPrimitive(w, PrimitiveType::Quad, "Screen");
        q->transform().setLocalScale({4, 4, 1});
        auto* r = q->getComponent<MeshRenderer>();
        r->material = Material::unlit(Color::white());
        // The quad samples what the other camera drew, so a grey middle proves the whole chain:
        // clear to red, desaturate, then show on a surface.
        r->material->renderTarget = target;
    });
    ASSERT_TRUE(run.booted()) << run.error();
    run.step(2);
    Image img = run.shot();
    // The quad shows the target camera's red, made grey by its effect.
    Rgba8 c = at(img, 270, 480);
    // Equal channels mean grey; the background put in had red at 230 and the other two at about
    // 26. The check on red below rules out plain black, which would also have equal channels.
    EXPECT_NEAR(c.r, c.g, 3);
    EXPECT_NEAR(c.g, c.b, 3);
    EXPECT_GT(c.r, 40);
    // The main camera's vignette darkens the blue corners more than the edges' middle.
    EXPECT_LT(at(img, 2, 2).b + 30, at(img, 2, 480).b);
}

TEST(GlRender, MeshesRewrittenEachFrameAreRedrawn) {
    // Created outside the run and still empty at boot, so the test can refill the same object
    // between frames.
    MeshPtr mesh = std::make_shared<Mesh>();
    GlRun run([&](World& w) {
        addCamera(w, true);
        GameObject* o = w.createObject("Dynamic");
        auto* r = o->addComponent<MeshRenderer>();
        r->mesh = mesh;
        r->material = Material::unlit(Color::white());
        // With culling off the square shows whichever way it is wound, so only the update of its
        // data is tested.
        r->material->cull = CullMode::Off;
    });
    ASSERT_TRUE(run.booted()) << run.error();
    // Rewrites the mesh in place with the same number of vertices and triangles. The renderer has
    // to notice new contents, as neither the mesh object nor its size changes.
    auto square = [&](float x) {
        mesh->setVertices({{x, 0, 0}, {x + 1, 0, 0}, {x + 1, 1, 0}, {x, 1, 0}});
        mesh->setTriangles({0, 3, 2, 0, 2, 1});
    };
    square(-3);
    run.step(1);
    Rect first = pixelBox(run.shot(), bright);
    square(2);
    run.step(1);
    Rect second = pixelBox(run.shot(), bright);
    ASSERT_GT(first.width, 0);
    ASSERT_GT(second.width, 0);
    EXPECT_LT(first.xMax(), 270);
    // 270 is the middle of the screen. A stale copy of the first square, alone or beside the new
    // one, would pull this left edge below it.
    EXPECT_GT(second.x, 270);
}

TEST(GlRender, MeshesSharingAMeshAndMaterialDrawInOneCallAndLookAsIfDrawnApart) {
    struct Frame {
        Image image;
        int calls = 0;
        std::vector<Vec3> centres;  // of the cubes, on the screen
    };
    // Builds and draws the scene once and copies out what the comparison needs, since the world
    // and its camera are gone when the run ends.
    auto draw = [&](bool instancing) {
        std::vector<Vec3> centres;
        GlRun run([&](World& w) {
            addCamera(w, false);
            w.system<RenderSystem>().settings.instancing = instancing;
            // Two materials shared by the 20 cubes. Giving each cube its own would leave nothing
            // to group.
            MaterialPtr red = Material::lit(Color(0.9f, 0.3f, 0.2f)), blue = Material::lit(Color(0.2f, 0.4f, 0.9f));
            // A grid of turned, stretched cubes: each instance needs its own normal matrix.
            for (int i = 0; i < 20; ++i) {
                GameObject* c = createPrimitive(w, PrimitiveType::Cube);
                // Four columns by five rows, with depth cycling through 0, 1 and 2: i = 7 is
                // column 3, row 1, at (1.55, -1.3, 1).
                Vec3 p{-1.6f + 1.05f * static_cast<float>(i % 4), -2.6f + 1.3f * static_cast<float>(i / 4),
                       static_cast<float>(i % 3)};
                c->transform().setPosition(p);
                c->transform().setEulerAngles({10.0f * static_cast<float>(i), 25, 7.0f * static_cast<float>(i)});
                c->transform().setLocalScale({0.6f, 0.4f + 0.02f * static_cast<float>(i), 0.5f});
                // The last row mirrored (its winding turns), every third cube blue.
                if (i >= 16) c->transform().setLocalScale({-0.6f, 0.5f, 0.5f});
                c->getComponent<MeshRenderer>()->material = i % 3 == 0 ? blue : red;
                centres.push_back(p);
            }
            // Glass in front of the middle of the grid, so blending over the cubes has to come out
            // the same in both modes.
            GameObject* glass = createPrimitive(w, PrimitiveType::Sphere);
            glass->transform().setPosition({0, 0, -2});
            glass->transform().setLocalScale({2, 2, 2});
            glass->getComponent<MeshRenderer>()->material = Material::transparentLit(Color(1, 1, 1, 0.4f));
        });
        EXPECT_TRUE(run.booted()) << run.error();
        run.step(2);
        auto* gl = dynamic_cast<GlRenderer*>(run.renderSystem().backend());
        // -1 when the backend is not the GL one, which makes the call counts below fail instead of
        // reading a null pointer.
        Frame f{run.shot(), gl ? gl->drawCalls() : -1, {}};
        for (Vec3 c : centres) f.centres.push_back(Camera::main(run.world())->worldToScreenPoint(c));
        return f;
    };
    Frame apart = draw(false), together = draw(true);
    // Red and blue, each plain and mirrored; the glass. Apart: every cube and the glass.
    EXPECT_EQ(together.calls, 5);
    EXPECT_EQ(apart.calls, 21);
    // The loop below indexes both pictures by one count, so the sizes have to match first.
    ASSERT_EQ(together.image.width(), apart.image.width());
    ASSERT_EQ(together.image.height(), apart.image.height());
    int differing = 0;
    for (size_t i = 0; i < together.image.pixels().size(); ++i) {
        Rgba8 a = together.image.pixels()[i], b = apart.image.pixels()[i];
        // Compares colour and leaves alpha out; not a single pixel may differ.
        differing += (a.r != b.r || a.g != b.g || a.b != b.b) ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);
    // Every cube is drawn where it stands, not on another's place.
    for (size_t i = 0; i < together.centres.size(); ++i) {
        Vec3 s = together.centres[i];
        Rgba8 p = at(together.image, static_cast<int>(s.x), static_cast<int>(s.y));
        // The background is black, so a cube missing from its place would leave the sum near 0.
        // This also catches a mistake that both modes share, which the comparison above cannot
        // see.
        EXPECT_GT(p.r + p.g + p.b, 60) << "cube " << i;
    }
}

TEST(GlRender, BoundsAndSizesAnswerTheSameHeadless) {
    struct Answers {
        Bounds sprite, mesh, text;
        float textWidth = 0;
        Vec3 screen;
    };
    // Used unchanged by both runs. It adds one sprite, one mesh primitive and one text, so looking
    // them up by type finds the same things each time.
    auto build = [](World& w) {
        addCamera(w, false);
        addSprite(w, {1, 2, 0}, 64, 48, Color::white(), 32)->flipX = true;
        createPrimitive(w, PrimitiveType::Torus)->transform().setEulerAngles({30, 10, 0});
        GameObject* t = w.createObject("Text");
        t->transform().setPosition({0, -2, 0});
        auto* tm = t->addComponent<TextMesh>();
        tm->text = "Same everywhere";
        tm->width = 3;
    };
    auto answers = [](World& w) {
        Answers a;
        a.sprite = w.findObjectOfType<SpriteRenderer>()->bounds();
        a.mesh = w.findObjectOfType<MeshRenderer>()->bounds();
        a.text = w.findObjectOfType<TextMesh>()->bounds();
        a.textWidth = w.findObjectOfType<TextMesh>()->preferredWidth();
        a.screen = Camera::main(w)->worldToScreenPoint({1, 2, 3});
        return a;
    };
    Answers gl, headless;
    {
        // The inner scope ends the GL run before the headless one starts; the answers are plain
        // values and outlive it.
        GlRun run(build);
        ASSERT_TRUE(run.booted()) << run.error();
        run.step(2);
        gl = answers(run.world());
    }
    {
        RunOptions o;
        o.headless = true;
        // Picks the scene registered below under id 1.
        o.scene = "1";
        o.dataDir = files::makeTempDirectory("calmbox-gl-headless");
        Runner r(o, makeNullPlatform());
        std::string error;
        ASSERT_EQ(r.boot([&](World& w) { w.addScene({1, "Test", "Test", build, Orientation::Portrait}); }, error),
                  Runner::Boot::Ok);
        // Two frames, to match the two steps of the GL run.
        r.frame();
        r.frame();
        headless = answers(r.world());
    }
    auto same = [](const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; };
    EXPECT_TRUE(same(gl.sprite, headless.sprite));
    EXPECT_TRUE(same(gl.mesh, headless.mesh));
    EXPECT_TRUE(same(gl.text, headless.text));
    // Compared without a tolerance: layout must not depend on whether a GL context exists.
    EXPECT_EQ(gl.textWidth, headless.textWidth);
    EXPECT_TRUE(gl.screen == headless.screen);
}

}  // namespace

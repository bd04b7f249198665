// Custom shaders fed with pictures, matrices and keywords, drawn by the GL back end.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/full_screen_effect.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "gl_fixture.h"

using namespace engine;
using render_test::at;
using render_test::GlRun;

namespace {

Camera* mainCamera(World& w, Color background) {
    GameObject* o = w.createObject("Main Camera");
    o->tag = "MainCamera";
    o->transform().setPosition({0, 0, -10});
    auto* c = o->addComponent<Camera>();
    c->backgroundColor = background;
    return c;
}

bool reddish(Rgba8 p) { return p.r > 150 && p.g < 80 && p.b < 80; }
bool bluish(Rgba8 p) { return p.b > 150 && p.r < 80 && p.g < 80; }
bool greenish(Rgba8 p) { return p.g > 150 && p.r < 80 && p.b < 80; }

// A picture red in its top half and blue in its bottom half, shown by an effect through
// its input: upright on screen, and only while the keyword is on.
TEST(GlShaderInputs, AnEffectShowsATexturedInputUprightWhileItsKeywordIsOn) {
    Image img(8, 8, Color(0, 0, 1));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) img.setColor(x, y, Color(1, 0, 0));  // rows 0..3: the top
    auto picture = std::make_shared<Texture>(img, FilterMode::Nearest);
    FullScreenEffectPtr effect = std::make_shared<FullScreenEffect>();
    effect->name = "Show";
    effect->textures["uPicture"] = picture;
    effect->fragmentSource = R"(
void main() {
#ifdef SHOW
    fragColor = uPicture_at(vUv);
#else
    fragColor = texture(uSource, vUv);
#endif
})";
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "keyword on" : "keyword off");
        effect->setKeyword("SHOW", on);
        GlRun run([&](World& w) { mainCamera(w, Color(0, 1, 0))->effects.push_back(effect); });
        ASSERT_TRUE(run.booted()) << run.error();
        run.step(2);
        Image shot = run.shot();
        if (on) {
            EXPECT_TRUE(reddish(at(shot, 270, 900)));
            EXPECT_TRUE(bluish(at(shot, 270, 60)));
        } else {
            EXPECT_TRUE(greenish(at(shot, 270, 900)));
        }
    }
}

// A surface shader maps its points through a matrix into a picture a second camera drew
// on request (the way a mirror shows its reflection), and a camera with inverted culling
// leaves out the faces that face it.
TEST(GlShaderInputs, ASurfaceShaderReadsATargetThroughItsMatrixAndCullingTurnsRound) {
    for (bool inverted : {false, true}) {
        SCOPED_TRACE(inverted ? "inverted culling" : "plain culling");
        GlRun run([&](World& w) {
            Camera* main = mainCamera(w, Color(0, 0, 1));
            main->invertCulling = inverted;
            auto target = std::make_shared<RenderTarget>(64, 64);
            GameObject* tc = w.createObject("Picture Camera");
            auto* pictureCam = tc->addComponent<Camera>();
            pictureCam->backgroundColor = Color(1, 0, 0);
            pictureCam->targetTexture = target;
            pictureCam->setEnabled(false);
            pictureCam->render();

            GameObject* q = createPrimitive(w, PrimitiveType::Quad, "Surface");
            q->transform().setLocalScale({3, 3, 1});
            auto m = std::make_shared<Material>();
            m->name = "Projected";
            m->inputs.targets["uPicture"] = target;
            const Mat4 bias = Mat4::translate({0.5f, 0.5f, 0}) * Mat4::scale({0.5f, 0.5f, 1});
            m->inputs.matrices["uProjMatrix"] = bias * main->projectionMatrix() * main->worldToCameraMatrix();
            m->surfaceShader = R"(
void main() {
    vec4 p = uProjMatrix * vec4(vWorldPos, 1.0);
    fragColor = vec4(uPicture_at(p.xy / p.w).rgb, 1.0);
})";
            q->getComponent<MeshRenderer>()->material = m;
        });
        ASSERT_TRUE(run.booted()) << run.error();
        run.step(1);
        Image shot = run.shot();
        if (inverted)
            EXPECT_TRUE(bluish(at(shot, 270, 480))) << "the quad faces the camera, so it is culled";
        else
            EXPECT_TRUE(reddish(at(shot, 270, 480)));
        EXPECT_TRUE(bluish(at(shot, 5, 5)));
    }
}

}  // namespace

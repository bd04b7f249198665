// Every scene in a real window looks the same with its shared meshes drawn in instanced
// calls as drawn one by one: the same frame is drawn both ways and read back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <string>

#include "app/scene_table.h"
#include "engine/core/log.h"
#include "engine/platform/sdl/gl_renderer.h"
#include "engine/platform/sdl/sdl_platform.h"
#include "engine/render/render_system.h"
#include "engine/runtime/runner.h"
#include "engine/services/files.h"

namespace {

// One window serves every scene in turn (a window and its programs take seconds to make
// under a software renderer; a scene load is what the app does anyway).
TEST(Instancing, EverySceneLooksTheSameDrawnEitherWay) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::setLogQuiet(true);
    engine::RunOptions o;
    o.width = 540;
    o.height = 960;
    o.sizeGiven = true;
    o.seed = 1;
    o.seedGiven = true;
    o.dt = 1.0f / 60.0f;
    o.msaa = 4;
    std::string dir = engine::files::makeTempDirectory("calmbox-instancing-test");
    o.dataDir = dir;
    engine::Runner runner(o, engine::makeSdlPlatform());
    std::string error;
    ASSERT_EQ(runner.boot(app::setUpWorld, error), engine::Runner::Boot::Ok) << error;
    auto& rs = runner.world().system<engine::RenderSystem>();
    auto* gl = dynamic_cast<engine::GlRenderer*>(rs.backend());
    ASSERT_NE(gl, nullptr);
    for (const engine::SceneInfo& info : app::sceneTable()) {
        SCOPED_TRACE(info.name);
        rs.settings.instancing = true;
        ASSERT_TRUE(runner.world().loadScene(info.buildIndex));
        for (int i = 0; i < 40; ++i) runner.frame();
        ASSERT_EQ(runner.world().activeScene()->buildIndex(), info.buildIndex);
        // The world stands still between the two: only the way of drawing differs.
        auto drawn = [&](bool instancing) {
            rs.settings.instancing = instancing;
            rs.requestRedraw();
            rs.render();
            return std::make_pair(gl->readLastFrame(), gl->drawCalls());
        };
        auto [together, fewer] = drawn(true);
        auto [apart, more] = drawn(false);
        EXPECT_LE(fewer, more);
        ASSERT_EQ(together.pixels().size(), apart.pixels().size());
        int differing = 0;
        for (size_t i = 0; i < together.pixels().size(); ++i) {
            engine::Rgba8 a = together.pixels()[i], b = apart.pixels()[i];
            differing += (a.r != b.r || a.g != b.g || a.b != b.b) ? 1 : 0;
        }
        // Where two surfaces meet at exactly the same depth (a cube's sticker on its body)
        // the later drawn wins, and instancing changes which is later: a sample of a pixel
        // here and there, never more.
        EXPECT_LE(differing, static_cast<int>(together.pixels().size() / 10000));
    }
    runner.finish();
    engine::files::removeAll(dir);
}

}  // namespace

#pragma once
// Runs a scene in a real window (under xvfb-run in the test suite) and reads back what
// the GL back end drew.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/art/image.h"
#include "engine/core/world.h"
#include "engine/platform/sdl/gl_renderer.h"
#include "engine/platform/sdl/sdl_platform.h"
#include "engine/render/render_system.h"
#include "engine/services/files.h"
#include "engine/runtime/runner.h"

namespace render_test {

class GlRun {
public:
    explicit GlRun(std::function<void(engine::World&)> build, int width = 540, int height = 960)
        : GlRun(std::move(build), [&](engine::RunOptions& o) {
              o.width = width;
              o.height = height;
              o.sizeGiven = true;
          }) {}
    // `configure` adjusts the options; `orientation` is the test scene's.
    GlRun(std::function<void(engine::World&)> build, const std::function<void(engine::RunOptions&)>& configure,
          engine::Orientation orientation = engine::Orientation::Portrait) {
        engine::RunOptions o;
        o.scene = "1";
        o.dt = 1.0f / 60.0f;
        // A directory of its own: a second run on a shared one would be refused by its lock.
        dataDir_ = engine::files::makeTempDirectory("calmbox-gl-test");
        o.dataDir = dataDir_;
        configure(o);
        runner_ = std::make_unique<engine::Runner>(o, engine::makeSdlPlatform());
        std::string error;
        auto setup = [build, orientation](engine::World& w) {
            w.addScene({0, "Hub", "Hub", [](engine::World&) {}, engine::Orientation::Portrait});
            w.addScene({1, "Test", "Test", build, orientation});
        };
        booted_ = runner_->boot(setup, error) == engine::Runner::Boot::Ok;
        error_ = error;
    }
    ~GlRun() {
        finish();
        engine::files::removeAll(dataDir_);
    }
    bool booted() const { return booted_; }
    const std::string& error() const { return error_; }
    engine::World& world() { return runner_->world(); }
    engine::Runner& runner() { return *runner_; }
    // Ends the run as a quit does (preferences saved, captures closed).
    void finish() {
        if (runner_) runner_->finish();
        runner_.reset();
    }
    engine::RenderSystem& renderSystem() { return world().system<engine::RenderSystem>(); }
    void step(int frames = 1) {
        for (int i = 0; booted_ && i < frames; ++i) runner_->frame();
    }
    engine::Image shot() {
        if (!booted_) return engine::Image();
        auto* gl = dynamic_cast<engine::GlRenderer*>(renderSystem().backend());
        return gl ? gl->readLastFrame() : engine::Image();
    }

private:
    std::unique_ptr<engine::Runner> runner_;
    bool booted_ = false;
    std::string error_;
    std::string dataDir_;
};

// The pixel at screen point (x, y) from the bottom left.
inline engine::Rgba8 at(const engine::Image& img, int x, int y) { return img.get(x, img.height() - 1 - y); }

// The box (bottom-left origin, inclusive) of pixels passing `test`; width 0 if none.
template <class F>
engine::Rect pixelBox(const engine::Image& img, F test) {
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (test(at(img, x, y))) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return {};
    return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1),
            static_cast<float>(y1 - y0 + 1)};
}

}  // namespace render_test

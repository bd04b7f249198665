#include <string>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/runtime/options.h"
#include "engine/runtime/platform.h"

namespace engine {
namespace {

// Headless: no window, no devices; time only moves by the frame time given.
class NullPlatform : public Platform {
public:
    bool start(World&, const RunOptions&, std::string&) override { return true; }
    bool pollEvents(World&, Input&) override { return true; }
    void present(World&) override {}
    double now() override { return 0; }
    bool saveScreenshot(World&, const std::string& path, std::string& error) override {
        error = "calmbox: --screenshot " + path + " needs a window; run without --headless (under xvfb-run)";
        return false;
    }
    void stop(World&) override {}
};

}  // namespace

std::unique_ptr<Platform> makeNullPlatform() { return std::make_unique<NullPlatform>(); }

}  // namespace engine

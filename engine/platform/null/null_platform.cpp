#include <string>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/null/orientation.h"
#include "engine/runtime/options.h"
#include "engine/runtime/platform.h"

namespace engine {
namespace {

// Headless: no window, no devices; time only moves by the frame time given. Sound still
// plays through the audio system's null device, so --audio-out captures it.
class NullPlatform : public Platform {
public:
    bool start(World& world, const RunOptions& options, std::string& error) override {
        auto orientation = std::make_unique<OrientationSystem>(world, [&world] {
            swapScreen(world);
            return true;
        });
        // Turned before a landscape first scene is built, as the window platform opens its
        // window, so that scene's awake sees the same screen in both.
        if (const SceneInfo* first = firstScene(world, options.scene);
            first && first->orientation == Orientation::Landscape && world.screen.height > world.screen.width) {
            swapScreen(world);
            orientation->setTurned(true);
        }
        world.addSystem(std::move(orientation));
        if (!options.audioOut.empty() && !world.system<AudioSystem>().startCapture(options.audioOut)) {
            error = "calmbox: cannot write the sound capture " + options.audioOut;
            return false;
        }
        return true;
    }
    bool pollEvents(World&, Input&) override { return true; }
    void present(World&) override {}
    double now() override { return 0; }
    bool saveScreenshot(World&, const std::string& path, std::string& error) override {
        error = "calmbox: --screenshot " + path + " needs a window; run without --headless (under xvfb-run)";
        return false;
    }
    bool stop(World& world) override {
        AudioSystem* audio = world.findSystem<AudioSystem>();
        if (audio && audio->capturing() && !audio->stopCapture()) {
            logError("calmbox: the sound capture is incomplete");
            return false;
        }
        return true;
    }
};

}  // namespace

std::unique_ptr<Platform> makeNullPlatform() { return std::make_unique<NullPlatform>(); }

}  // namespace engine

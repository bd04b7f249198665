#pragma once
// Boots a world from the command-line options and runs its frames. The app, the test
// harness and the benchmarks all go through this, so they see the same frame.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/script.h"
#include "engine/runtime/options.h"
#include "engine/runtime/platform.h"
#include "engine/services/files.h"

namespace engine {

// Adds the app's scenes (and any app-wide systems) to a fresh world.
using WorldSetup = std::function<void(World&)>;

class Runner {
public:
    Runner(RunOptions options, std::unique_ptr<Platform> platform);
    ~Runner();

    // Exit status of a failed boot: 2 for bad input (unknown scene, unreadable input
    // file) and when another instance holds the data directory, 1 when the platform
    // cannot start. `error` is one line.
    enum class Boot { Ok, BadInput, AlreadyRunning, PlatformFailed };
    Boot boot(const WorldSetup& setup, std::string& error);

    // One frame; false once the run should end (quit asked, window closed, --frames reached).
    bool frame();
    // Runs frames until the end, then finish(); returns the exit status (2 when the dump,
    // the screenshot or the sound capture could not be written).
    int run();
    // Writes the dump and the screenshot, saves preferences, stops the platform.
    void finish();

    World& world() { return *world_; }
    Input& input() { return world_->system<Input>(); }
    const RunOptions& options() const { return options_; }
    int64_t framesRun() const { return framesRun_; }
    // The data directory could not be made or locked: this run reads and saves nothing.
    bool savingOff() const { return savingOff_; }

private:
    void saveScreenshot();
    void tellPage();  // the web build only

    RunOptions options_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<World> world_;
    InputScript script_;
    bool hasScript_ = false;
    int64_t framesRun_ = 0;
    double lastTime_ = 0;
    bool booted_ = false;
    bool finished_ = false;
    bool screenshotTaken_ = false;
    bool savingOff_ = false;
    int exitStatus_ = 0;
    std::unique_ptr<files::DirectoryLock> dataLock_;
    std::string pageScene_;
};

}  // namespace engine

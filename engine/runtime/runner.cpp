#include "engine/runtime/runner.h"

#include <charconv>
#include <chrono>
#include <cstdlib>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/core/dump.h"
#include "engine/core/log.h"
#include "engine/services/data_dir.h"
#include "engine/services/files.h"
#include "engine/services/http.h"
#include "engine/services/preferences.h"
#include "engine/services/save_record.h"
#include "engine/services/screen_capture.h"

namespace engine {

Runner::Runner(RunOptions options, std::unique_ptr<Platform> platform)
    : options_(std::move(options)), platform_(std::move(platform)) {}

// Covers a failed boot that had already made the world, and callers that drive frame() themselves
// without calling finish().
Runner::~Runner() {
    if (world_ && !finished_) finish();
}

Runner::Boot Runner::boot(const WorldSetup& setup, std::string& error) {
    if (options_.verbose) setLogVerbose(true);
    // Output files replace only a regular file or take a new name: checked before the run,
    // so a wrong path costs nothing, and again when written.
    for (const auto& [option, path] : {std::pair<const char*, const std::string&>{"--dump", options_.dumpFile},
                                       {"--screenshot", options_.screenshotFile},
                                       {"--audio-out", options_.audioOut}}) {
        std::string why;
        if (!path.empty() && !files::outputPathAllowed(path, why)) {
            error = std::string("calmbox: ") + option + " " + path + " " + why;
            return Boot::BadInput;
        }
    }
    std::string dir = options_.dataDir.empty() ? files::defaultDataDirectory() : options_.dataDir;
    // One process per data directory: two would overwrite each other's saves. A folder that
    // cannot be made or locked (read-only, the lock not a file) still lets the player play,
    // with nothing read or saved, said once.
    std::string lockError;
    files::DirectoryLock::Result lock = files::DirectoryLock::Result::Failed;
    if (!files::makeDirectories(dir))
        lockError = "it cannot be created";
    else if (!files::canWriteIn(dir, lockError))
        lockError = "it cannot be written: " + lockError;
    else
        lock = files::DirectoryLock::acquire(dir, dataLock_, lockError);
    switch (lock) {
        case files::DirectoryLock::Result::Locked:
            files::removeStaleTemporaries(dir);
            setDataDirectory(dir);
            break;
        case files::DirectoryLock::Result::Busy:
            error = "calmbox: Calmbox is already running with the data directory " + dir;
            return Boot::AlreadyRunning;
        case files::DirectoryLock::Result::Failed:
            logWarning("calmbox: cannot keep data in " + dir + " (" + lockError + "); playing with nothing saved");
            setDataDirectory("");
            savingOff_ = true;
            break;
    }
    if (!options_.inputFile.empty()) {
        if (!script_.load(options_.inputFile, error)) {
            error = "calmbox: " + error;
            return Boot::BadInput;
        }
        hasScript_ = true;
    }

    world_ = std::make_unique<World>();
    uint64_t seed = options_.seedGiven
                        ? options_.seed
                        : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    world_->random.setSeed(seed);
    Input& in = world_->system<Input>();
    in.setWindowSize(options_.width, options_.height);
    world_->screen.width = options_.width;
    world_->screen.height = options_.height;
    if (setup) setup(*world_);
    if (!world_->tableError().empty()) {
        error = "calmbox: " + world_->tableError();
        return Boot::BadInput;
    }

    const SceneInfo* first = nullptr;
    const std::string& scene = options_.scene;
    int n = 0;
    auto [end, ec] = std::from_chars(scene.data(), scene.data() + scene.size(), n);
    if (end == scene.data() + scene.size())
        first = ec == std::errc() ? world_->sceneInfo(n) : nullptr;  // a number too large names no scene
    else
        first = world_->sceneInfo(scene);
    if (!first) {
        error = "calmbox: no scene '" + options_.scene + "' (see the scene table)";
        return Boot::BadInput;
    }
    preferences().open(savingOff_ ? std::string() : dataFile("preferences.json"));

    if (!platform_->start(*world_, options_, error)) return Boot::PlatformFailed;
    world_->loadSceneNow(first->buildIndex);
    lastTime_ = platform_->now();
    booted_ = true;
    return Boot::Ok;
}

bool Runner::frame() {
    World& w = *world_;
    Input& in = w.system<Input>();
    bool open = platform_->pollEvents(w, in);
    if (hasScript_) script_.feed(framesRun_ + 1, in);

    float dt = options_.dt;
    if (dt <= 0) {
        if (options_.headless) {
            dt = 1.0f / 60.0f;
        } else {
            double t = platform_->now();
            dt = static_cast<float>(t - lastTime_);
            lastTime_ = t;
        }
    }
    w.advanceTime(dt);
    http::poll();
    saves::poll();
    w.runFrameBody();
    ++framesRun_;
    bool last = !open || w.quitRequested() || (options_.frames >= 0 && framesRun_ >= options_.frames);
    if (last && !options_.screenshotFile.empty()) {
        saveScreenshot();
        screenshotTaken_ = true;
    }
    for (auto& capture : screenCapture::takeRequests()) {
        std::string error;
        bool ok = platform_->saveScreenshot(w, capture.path, error);
        if (capture.done) capture.done(ok, error);
    }
    platform_->present(w);
    w.finishFrame();
    if (preferences().dirty()) preferences().save();
    return !last;
}

void Runner::saveScreenshot() {
    std::string error;
    if (platform_->saveScreenshot(*world_, options_.screenshotFile, error)) return;
    logError(error);
    exitStatus_ = 2;
}

#ifdef __EMSCRIPTEN__
// A page must hand control back to the browser after every frame: the browser calls
// frame() at its display rate and main() returns while the page goes on.
int Runner::run() {
    if (options_.frames == 0) {
        finish();
        return exitStatus_;
    }
    emscripten_set_main_loop_arg(
        [](void* self) {
            auto* runner = static_cast<Runner*>(self);
            bool more = runner->frame();
            runner->tellPage();
            if (more) return;
            runner->finish();
            emscripten_cancel_main_loop();
        },
        this, 0, true);
    return exitStatus_;
}

// The page (and its browser test) can read when the first frame was shown, how many
// have run and which scene is up: Module.calmboxFirstFrame (ms since the page began),
// Module.calmboxFrames and Module.calmboxScene.
void Runner::tellPage() {
    if (framesRun_ == 1) EM_ASM({ Module.calmboxFirstFrame = performance.now(); });
    EM_ASM({ Module.calmboxFrames = $0; }, static_cast<double>(framesRun_));
    Scene* scene = world_ ? world_->activeScene() : nullptr;
    std::string name = scene ? scene->name() : std::string();
    if (name == pageScene_) return;
    pageScene_ = name;
    EM_ASM({ Module.calmboxScene = UTF8ToString($0); }, name.c_str());
}
#else
int Runner::run() {
    if (options_.frames == 0) {
        finish();
        return exitStatus_;
    }
    while (frame()) {
    }
    finish();
    return exitStatus_;
}
#endif

void Runner::finish() {
    if (finished_ || !world_) return;
    finished_ = true;
    // A run that never started has no frame to dump or capture and no platform to stop.
    if (!booted_) {
        world_.reset();
        dataLock_.reset();
        return;
    }
    if (!options_.dumpFile.empty()) {
        std::string text = dumpWorld(*world_).dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
        std::string why;
        if (!files::outputPathAllowed(options_.dumpFile, why) || !files::writeAtomic(options_.dumpFile, text + "\n", &why)) {
            logError("calmbox: cannot write the dump " + options_.dumpFile + " (" + why + ")");
            exitStatus_ = 2;
        }
    }
    if (!options_.screenshotFile.empty() && !screenshotTaken_) saveScreenshot();
    if (!platform_->stop(*world_)) exitStatus_ = 2;
    world_.reset();
    http::abandon();
    preferences().saveNow();
    // The arcade saves still queued reach the disk before the directory is let go.
    saves::flush();
    dataLock_.reset();
}

}  // namespace engine

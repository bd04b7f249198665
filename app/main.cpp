#include <cstdio>
#include <string>

#include "app/scene_table.h"
#include "engine/runtime/options.h"
#include "engine/runtime/runner.h"
#include "engine/runtime/scene_list.h"
#include "engine/services/url_opener.h"
#ifdef CALMBOX_HAS_SDL
#include "engine/platform/sdl/sdl_alert.h"
#include "engine/platform/sdl/sdl_platform.h"
#endif

int main(int argc, char** argv) {
    engine::RunOptions options;
    std::string message;
    switch (engine::parseCommandLine(argc, argv, options, message)) {
        case engine::ParseResult::ExitOk:
            std::printf("%s\n", message.c_str());
            return 0;
        case engine::ParseResult::Error:
            std::fprintf(stderr, "%s\n", message.c_str());
            return 2;
        case engine::ParseResult::Run: break;
    }
    if (options.listScenes) {
        // A full disk or a closed pipe is an error, not a silently short table.
        if (std::fputs(engine::sceneListText(app::sceneTable()).c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
            std::fprintf(stderr, "calmbox: could not write the scene table\n");
            return 2;
        }
        return 0;
    }

    // Web pages open in the browser only for a player at a window, never in headless checks.
    engine::url::setLaunchEnabled(!options.headless);

    std::unique_ptr<engine::Platform> platform;
    if (options.headless) {
        platform = engine::makeNullPlatform();
    } else {
#ifdef CALMBOX_HAS_SDL
        platform = engine::makeSdlPlatform();
#else
        std::fprintf(stderr, "calmbox: this build has no window support; use --headless\n");
        return 1;
#endif
    }

    engine::Runner runner(options, std::move(platform));
    std::string error;
    switch (runner.boot(app::setUpWorld, error)) {
        case engine::Runner::Boot::Ok: break;
        case engine::Runner::Boot::BadInput: std::fprintf(stderr, "%s\n", error.c_str()); return 2;
        case engine::Runner::Boot::AlreadyRunning:
            std::fprintf(stderr, "%s\n", error.c_str());
#ifdef CALMBOX_HAS_SDL
            // A player who opened it twice sees why nothing new appeared.
            if (!options.headless) engine::showAlert("Calmbox", "Calmbox is already running.");
#endif
            return 2;
        case engine::Runner::Boot::PlatformFailed: std::fprintf(stderr, "%s\n", error.c_str()); return 1;
    }
    return runner.run();
}

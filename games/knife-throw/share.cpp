/*
 * Makes the screenshots folder, then asks the engine to capture into it and passes the outcome to
 * the caller. `done` is optional, and an empty path stands for failure at either step.
 */
#include "games/knife-throw/share.h"

#include "engine/core/log.h"
#include "engine/services/data_dir.h"
#include "engine/services/files.h"
#include "engine/services/screen_capture.h"

namespace Knife {

std::string screenshotPath(const std::string& name) {
    // The name is used as given: "score" becomes score.png, and the same name leads to the same
    // path again.
    return engine::files::join(engine::dataFile("screenshots"), name + ".png");
}

void shareScreenshot(const std::string& name, std::function<void(const std::string& path)> done) {
    std::string folder = engine::dataFile("screenshots");
    if (!engine::files::makeDirectories(folder)) {
        engine::logWarning("knife: could not make " + folder);
        // This failure is reported before the function returns.
        if (done) done({});
        return;
    }
    std::string path = screenshotPath(name);
    engine::screenCapture::request(path, [path, done](bool ok, const std::string& error) {
        if (ok)
            engine::logInfo("knife: shared picture saved as " + path);
        else
            engine::logInfo("knife: no picture to share (" + error + ")");
        if (done) done(ok ? path : std::string());
    });
}

}  // namespace Knife

#include "games/knife-throw/share.h"

#include "engine/core/log.h"
#include "engine/services/data_dir.h"
#include "engine/services/files.h"

namespace Knife {

std::string screenshotPath(const std::string& name) {
    return engine::files::join(engine::dataFile("screenshots"), name + ".png");
}

std::string savePicture(const engine::Image& picture, const std::string& name) {
    if (picture.empty()) return {};
    std::string path = screenshotPath(name);
    if (!engine::files::makeDirectories(engine::dataFile("screenshots")) || !picture.savePng(path)) {
        engine::logWarning("knife: could not save the shared picture " + path);
        return {};
    }
    engine::logInfo("knife: shared picture saved as " + path);
    return path;
}

std::string shareScreenshotFile(engine::World&, const std::string& name) {
    engine::Image frame;
    return savePicture(frame, name);
}

}  // namespace Knife

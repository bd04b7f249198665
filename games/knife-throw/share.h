#pragma once
// Sharing on this platform: the picture is saved as a PNG in the data directory's
// "screenshots" folder, where the desktop's own tools pick it up.
#include <string>

#include "engine/art/image.h"

namespace engine {
class World;
}

namespace Knife {

// Where a shared picture called `name` goes.
std::string screenshotPath(const std::string& name);
// Saves the picture; the file's path, or empty when it could not be written.
std::string savePicture(const engine::Image& picture, const std::string& name);
// The last drawn frame, saved under `name`; empty when there is no frame to take.
std::string shareScreenshotFile(engine::World& world, const std::string& name);

}  // namespace Knife

#pragma once
// Sharing on this platform: the picture is saved as a PNG in the data directory's
// "screenshots" folder, where the desktop's own tools pick it up.
#include <functional>
#include <string>

namespace Knife {

// Where a shared picture called `name` goes.
std::string screenshotPath(const std::string& name);
// Saves the frame being drawn under `name` once it is drawn; `done` gets the file's path,
// or empty when there was no picture to take (headless runs).
void shareScreenshot(const std::string& name, std::function<void(const std::string& path)> done);

}  // namespace Knife

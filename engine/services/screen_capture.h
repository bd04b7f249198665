#pragma once
// Game code asks for a picture of the screen; the runner saves the frame being drawn as a
// PNG once it is drawn, and tells the asker how it went, on the main thread, that frame.
// Headless runs have no picture: the answer is a failure with the reason.
#include <functional>
#include <string>
#include <vector>

namespace engine::screenCapture {

using Done = std::function<void(bool ok, const std::string& error)>;

void request(std::string path, Done done = nullptr);

struct Request {
    std::string path;
    Done done;
};
// The runner takes the requests after drawing a frame.
std::vector<Request> takeRequests();

}  // namespace engine::screenCapture

#pragma once
// What a runner needs from the machine: a window (or none), events, a clock, frame
// pacing and the last frame as a picture. The null platform serves headless runs and
// tests; the SDL platform serves real windows.
#include <memory>
#include <string>

namespace engine {

class World;
class Input;
struct RunOptions;

class Platform {
public:
    virtual ~Platform() = default;
    // Opens the window and devices and installs the render and audio back ends in `world`.
    virtual bool start(World& world, const RunOptions& options, std::string& error) = 0;
    // Reads device events into `input`; false when the user asked to quit.
    virtual bool pollEvents(World& world, Input& input) = 0;
    // Shows the frame just rendered and waits for the next one.
    virtual void present(World& world) = 0;
    // Seconds on a monotonic clock.
    virtual double now() = 0;
    virtual bool saveScreenshot(World& world, const std::string& path, std::string& error) = 0;
    // Called once before the world goes (flush captures, close devices); false when an
    // output file (the sound capture) could not be finished.
    virtual bool stop(World& world) = 0;
};

// Made by the headless back end library.
std::unique_ptr<Platform> makeNullPlatform();

}  // namespace engine

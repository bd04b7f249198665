#pragma once
// Headless test harness: boots the real runner with the null platform, a temporary data
// directory and a seed; loads scenes; touches in window pixels (top-left origin, as in
// --input scripts); steps frames; finds objects and components.
#include <optional>
#include <ostream>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/runtime/runner.h"

namespace harness {

struct Options {
    uint64_t seed = 1;
    int width = 540, height = 960;
    float dt = 1.0f / 60.0f;
    std::string scene = "0";
    // Adds the scenes; addTestScenes when empty.
    engine::WorldSetup setup;
    // Reuse a data directory (a relaunch); a fresh temporary one when empty.
    std::string dataDir;
};

// Adds the scenes a harness drives when Options::setup is empty. Each test binary brings
// its own: the hub and the scenes of the toys and games it links (calmbox_test writes it),
// or the whole app's table (calmbox_harness_app) for a test that names no scene library.
void addTestScenes(engine::World& world);

// Options for a run at a fixed `fps` frames a second.
Options atFrameRate(float fps);

class Harness {
public:
    explicit Harness(Options options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    bool booted() const { return booted_; }
    engine::World& world() { return runner_->world(); }
    engine::Input& input() { return runner_->input(); }
    const std::string& dataDir() const { return dataDir_; }

    // Loads a scene now (between frames).
    bool load(int buildIndex);
    bool load(const std::string& name);
    void step(int frames = 1);
    // Runs frames until `seconds` of frame time have passed.
    void wait(float seconds);

    void down(int id, float x, float y);
    void move(int id, float x, float y);
    void up(int id, float x, float y);
    // Down on one frame, up on the next (finger 0).
    void tap(float x, float y);
    // Down, `steps` moves spread over frames, up.
    void drag(float x0, float y0, float x1, float y1, int steps = 10);

    // Where an object is on the window (top-left origin, as taps take it): a UI element's
    // centre, or a scene object's position seen by the main camera; empty off screen.
    std::optional<engine::Vec2> screenPoint(const engine::GameObject* object);
    std::optional<engine::Vec2> screenPoint(const std::string& nameOrPath);
    // Where the main camera shows the world point `p` on the window (top-left origin).
    engine::Vec2 windowPoint(engine::Vec3 p);
    // Taps an object where it is seen; false (and no tap) when it is missing or off screen.
    bool tapOn(const engine::GameObject* object);
    bool tapOn(const std::string& nameOrPath);
    // On the hub: scrolls the home list until the scene's tile shows, then taps it; false
    // (and no tap) when there is no such tile or it never comes into view.
    bool tapHubTile(const std::string& sceneName);

    engine::GameObject* find(const std::string& nameOrPath) { return world().find(nameOrPath); }
    template <class T>
    T* component() {
        return world().findObjectOfType<T>();
    }
    // Ends this run as a quit would (saving preferences) and starts a new one on the same
    // data directory.
    void relaunch();

private:
    void start();
    Options options_;
    std::string dataDir_;
    bool ownsDir_ = false;
    bool booted_ = false;
    std::unique_ptr<engine::Runner> runner_;
};

// The fields `--dump` writes for the object's component of type `type` (null when it has
// none).
nlohmann::json dumpedFields(const engine::GameObject& object, const std::string& type);

// A whole file's bytes (empty when it cannot be read), and a file written whole, its
// folders made first. Both first let the background writer finish the saves it holds.
std::string readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::string& bytes);

}  // namespace harness

namespace engine {
// Names a scene row in test output (parameterised tests over entries) instead of its bytes.
inline void PrintTo(const SceneInfo& info, std::ostream* os) { *os << info.buildIndex << " " << info.name; }
}  // namespace engine

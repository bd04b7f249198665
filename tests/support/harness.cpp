/*
 * Runs the app without a window, so a test can play it frame by frame. Touch calls go straight to
 * the current runner's input and run no frame themselves; the gestures built on them step after
 * each touch so the app meets every phase in a frame of its own. Objects are turned into window
 * points first, and those points feed the same touches. Everything goes through one runner, which
 * a relaunch replaces while the options and data directory stay.
 */
#include "tests/support/harness.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/dump.h"
#include "engine/render/camera.h"
#include "engine/services/files.h"
#include "engine/services/save_record.h"

namespace harness {

Harness::Harness(Options options) : options_(std::move(options)) {
    dataDir_ = options_.dataDir;
    if (dataDir_.empty()) {
        dataDir_ = engine::files::makeTempDirectory("calmbox-test");
        ownsDir_ = true;
    }
    start();
}

// The runner goes first, so it is gone before its directory is deleted. A directory passed in
// through the options is left for a later harness.
Harness::~Harness() {
    runner_.reset();
    if (ownsDir_) engine::files::removeAll(dataDir_);
}

void Harness::start() {
    engine::RunOptions ro;
    ro.headless = true;
    ro.dt = options_.dt;
    ro.seed = options_.seed;
    ro.seedGiven = true;
    ro.dataDir = dataDir_;
    ro.width = options_.width;
    ro.height = options_.height;
    ro.scene = options_.scene;
    runner_ = std::make_unique<engine::Runner>(ro, engine::makeNullPlatform());
    std::string error;
    engine::WorldSetup setup = options_.setup ? options_.setup : engine::WorldSetup(addTestScenes);
    // A failed boot does not throw: it prints the error and leaves booted() false, so a test has
    // to check that itself.
    booted_ = runner_->boot(setup, error) == engine::Runner::Boot::Ok;
    if (!booted_) std::fprintf(stderr, "harness: %s\n", error.c_str());
}

// References taken from world() or input() before this call belong to the old runner and must be
// fetched again.
void Harness::relaunch() {
    runner_->finish();
    runner_.reset();
    start();
}

bool Harness::load(int buildIndex) { return world().loadSceneNow(buildIndex); }

bool Harness::load(const std::string& name) {
    const engine::SceneInfo* info = world().sceneInfo(name);
    return info && world().loadSceneNow(info->buildIndex);
}

void Harness::step(int frames) {
    for (int i = 0; i < frames; ++i) runner_->frame();
}

// World time has to advance, or this never returns. The small slack keeps rounding in the summed
// frame times from costing an extra frame.
void Harness::wait(float seconds) {
    double end = world().time.time + seconds;
    while (world().time.time + 1e-6 < end) runner_->frame();
}

void Harness::down(int id, float x, float y) { input().pointerDown(id, x, y); }
void Harness::move(int id, float x, float y) { input().pointerMove(id, x, y); }
void Harness::up(int id, float x, float y) { input().pointerUp(id, x, y); }

void Harness::tap(float x, float y) {
    down(0, x, y);
    step();
    up(0, x, y);
    step();
}

void Harness::drag(float x0, float y0, float x1, float y1, int steps) {
    down(0, x0, y0);
    step();
    // The last move has t = 1, so the finger is already at the end point when it lifts. Ten steps
    // take twelve frames in all.
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / steps;
        move(0, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t);
        step();
    }
    up(0, x1, y1);
    step();
}

std::optional<engine::Vec2> Harness::screenPoint(const engine::GameObject* object) {
    if (!object || !object->activeInHierarchy()) return std::nullopt;
    return engine::screenPointOf(*object);
}

std::optional<engine::Vec2> Harness::screenPoint(const std::string& nameOrPath) { return screenPoint(find(nameOrPath)); }

engine::Vec2 Harness::windowPoint(engine::Vec3 p) {
    // Screen points count y up from the bottom and touches count down from the top: in a 960 high
    // window, 200 becomes 760. The scene must have a main camera.
    const engine::Vec3 s = engine::Camera::main(world())->worldToScreenPoint(p);
    return {s.x, static_cast<float>(world().screen.height) - s.y};
}

bool Harness::tapOn(const engine::GameObject* object) {
    std::optional<engine::Vec2> p = screenPoint(object);
    if (!p) return false;
    tap(p->x, p->y);
    return true;
}

bool Harness::tapOn(const std::string& nameOrPath) { return tapOn(find(nameOrPath)); }

bool Harness::tapHubTile(const std::string& sceneName) {
    const std::string path = "HubCanvas/HomePanel/Viewport/Content/" + sceneName;
    for (int i = 0; i < 20; ++i) {
        std::optional<engine::Vec2> at = screenPoint(path);
        if (!at) return false;
        // The limits suit the default 540 by 960 window.
        if (at->y > 250 && at->y < 850) return tapOn(path);
        // Drag the list toward the tile and hold still before letting go, so the list
        // stops where it was left instead of gliding past the tile.
        const float by = std::clamp(550 - at->y, -400.0f, 400.0f);
        // A tile at y 1200 gives by = -400, a drag from 750 up to 350; one at -100 gives a drag
        // from 250 down to 650.
        const float from = by < 0 ? 750.0f : 250.0f;
        down(0, 270, from);
        step();
        for (int m = 1; m <= 15; ++m) {
            move(0, 270, from + by * static_cast<float>(m) / 15);
            step();
        }
        step(30);
        up(0, 270, from + by);
        wait(0.3f);
    }
    return false;
}

Options atFrameRate(float fps) {
    Options o;
    o.dt = 1.0f / fps;
    return o;
}

nlohmann::json dumpedFields(const engine::GameObject& object, const std::string& type) {
    // Kept in a variable because the loop refers into it.
    const nlohmann::json dumped = engine::dumpObject(object);
    for (const nlohmann::json& c : dumped["components"])
        if (c["type"] == type) return c["fields"];
    return {};
}

std::string readBytes(const std::string& path) {
    engine::saves::flush();  // what the app has queued to save is what a reader should find
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeBytes(const std::string& path, const std::string& bytes) {
    engine::saves::flush();  // so no queued save lands on the file afterwards
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace harness

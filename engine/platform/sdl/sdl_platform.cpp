#include "engine/platform/sdl/sdl_platform.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/null/orientation.h"
#include "engine/platform/sdl/gl_renderer.h"
#include "engine/platform/sdl/sdl_audio.h"
#include "engine/platform/sdl/sdl_input.h"
#include "engine/render/msaa_governor.h"
#include "engine/render/render_system.h"
#include "engine/runtime/options.h"
#include "engine/services/files.h"
#include "engine/services/preferences.h"

namespace engine {
namespace {

constexpr const char* kNoDisplay =
    "calmbox: no display found; run under xvfb-run (xvfb-run -s \"-screen 0 1080x1920x24\" scripts/run) or add "
    "--headless";
constexpr int kMinimumSide = 240;
constexpr double kNudgeSeconds = 0.12;
constexpr int kNudgePixels = 2;

// Whether the system offers a display at all (SDL would otherwise quietly pick its
// off-screen driver).
bool displayAvailable() {
#if defined(__linux__) && !defined(__ANDROID__)
    if (std::getenv("SDL_VIDEODRIVER")) return true;
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

bool headlessDriver(const char* name) {
    if (!name || std::getenv("SDL_VIDEODRIVER")) return false;
    return std::strcmp(name, "offscreen") == 0 || std::strcmp(name, "dummy") == 0;
}

// Whether a window at (x, y) of that size would show its top strip on some display.
bool onSomeDisplay(int x, int y, int w) {
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) != 0 && SDL_GetDisplayBounds(i, &r) != 0) continue;
        SDL_Point p{x + std::min(w, 100) / 2, y + 8};
        if (SDL_PointInRect(&p, &r)) return true;
    }
    return false;
}

class SdlPlatform : public Platform {
public:
    ~SdlPlatform() override { shutdown(); }

    bool start(World& world, const RunOptions& options, std::string& error) override;
    bool pollEvents(World& world, Input& input) override;
    void present(World& world) override;
    double now() override {
        return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
    }
    bool saveScreenshot(World& world, const std::string& path, std::string& error) override;
    bool stop(World& world) override;

private:
    void updateSizes(World& world);
    void toggleFullscreen();
    bool turn(World& world);
    void pace(World& world, bool shown);
    void waitForNextFrame(double due, bool shown);
    void followFrameTime(World& world, double work);
    void shutdown();

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    GlRenderer* renderer_ = nullptr;  // owned by the world's RenderSystem
    std::unique_ptr<SdlAudioDevice> audio_;
    SdlInput input_;
    bool sdlStarted_ = false;
    bool vsync_ = false;
    bool fullscreen_ = false;
    int windowW_ = 540, windowH_ = 960;  // last windowed size and position
    int savedW_ = 540, savedH_ = 960;
    double settleUntil_ = 0;
    int windowX_ = 0, windowY_ = 0;
    bool havePosition_ = false;
    Vec2 scale_{1, 1};
    Vec2 drawable_{540, 960};
    double lastPresent_ = 0;
    int fastFrames_ = 0;  // presents in a row that came back suspiciously fast
    double nudgeUntil_ = 0;
    bool fixedFrameTime_ = false;
    uint64_t presents_ = 0;
    MsaaGovernor msaa_;
    double frameStart_ = 0;
    bool reshow_ = false;
    bool shifted_ = false;  // the window lost its picture: show the last frame again
};

bool SdlPlatform::start(World& world, const RunOptions& options, std::string& error) {
    if (!displayAvailable()) {
        error = kNoDisplay;
        return false;
    }
    // A run on a fixed frame time keeps its own clock: it never sleeps at rest to keep time.
    fixedFrameTime_ = options.dt > 0;
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Touches arrive as finger events only; the mouse never turns into touches either.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_APP_NAME, "Calmbox");
    // A bare X server resets for a moment after its last client leaves; a display that
    // is there but not answering yet gets a few more tries.
    bool up = false;
    for (int attempt = 0; attempt < 10 && !up; ++attempt) {
        if (attempt > 0) SDL_Delay(100);
        up = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0 && !headlessDriver(SDL_GetCurrentVideoDriver());
        if (!up && SDL_WasInit(SDL_INIT_VIDEO)) SDL_Quit();
    }
    if (!up) {
        error = kNoDisplay;
        return false;
    }
    sdlStarted_ = true;
    // Controllers and sensors are extras: without them the app works the same.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_InitSubSystem(SDL_INIT_SENSOR);

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // Depth and multisampling live in the renderer's own off-screen picture.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);

    Preferences& prefs = preferences();
    int w = options.width, h = options.height;
    if (!options.sizeGiven && prefs.hasKey("window.width") && prefs.hasKey("window.height")) {
        w = std::clamp(prefs.getInt("window.width", w), kMinimumSide, 16384);
        h = std::clamp(prefs.getInt("window.height", h), kMinimumSide, 16384);
    }
    // Open already turned when the first scene is a landscape one.
    auto orientation = std::make_unique<OrientationSystem>(world, [this, &world] { return turn(world); });
    const SceneInfo* first = firstScene(world, options.scene);
    if (first && first->orientation == Orientation::Landscape && h > w) {
        std::swap(w, h);
        orientation->setTurned(true);
    }
    windowW_ = w;
    windowH_ = h;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    if (prefs.hasKey("window.x") && prefs.hasKey("window.y")) {
        int px = prefs.getInt("window.x"), py = prefs.getInt("window.y");
        if (onSomeDisplay(px, py, w)) x = px, y = py;
    }

    window_ = SDL_CreateWindow("Calmbox", x, y, w, h, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("calmbox: cannot open a window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, kMinimumSide, kMinimumSide);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("calmbox: cannot create a GL ES 3.0 context: ") + SDL_GetError();
        return false;
    }
    GLint major = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    if (major < 3) {
        error = "calmbox: the display offers no GL ES 3.0";
        return false;
    }
#ifdef __EMSCRIPTEN__
    // The browser draws each frame on its display refresh and calls the next itself.
    vsync_ = true;
#else
    vsync_ = SDL_GL_SetSwapInterval(1) == 0;
#endif

    auto renderer = std::make_unique<GlRenderer>();
    if (!renderer->init(error)) return false;
    renderer_ = renderer.get();
    RenderSystem& rs = world.system<RenderSystem>();
    rs.setBackend(std::move(renderer));
    rs.setDrawOnlyChanges(true);
    int msaa = options.msaa >= 0 ? options.msaa : prefs.getInt("graphics.msaa", MsaaGovernor::kAutomatic);
    if (msaa != 0 && msaa != 2 && msaa != 4) msaa = MsaaGovernor::kAutomatic;
    msaa_ = MsaaGovernor(msaa);
    renderer_->setSampleLimit(msaa_.samples());
    world.addSystem(std::move(orientation));
    SDL_GetWindowPosition(window_, &windowX_, &windowY_);
    updateSizes(world);
    input_.open();

    AudioSystem& audio = world.system<AudioSystem>();
    audio_ = std::make_unique<SdlAudioDevice>(audio);
    audio_->open();
    if (!options.audioOut.empty() && !audio.startCapture(options.audioOut)) {
        error = "calmbox: cannot write the sound capture " + options.audioOut;
        return false;
    }
    lastPresent_ = now();
    frameStart_ = lastPresent_;
    return true;
}

void SdlPlatform::updateSizes(World& world) {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    if (ww <= 0 || wh <= 0 || dw <= 0 || dh <= 0) return;
    // Everything downstream works in drawable pixels, so HiDPI screens stay sharp.
    scale_ = {static_cast<float>(dw) / ww, static_cast<float>(dh) / wh};
    drawable_ = {static_cast<float>(dw), static_cast<float>(dh)};
    world.screen.width = dw;
    world.screen.height = dh;
    world.system<Input>().setWindowSize(dw, dh);
    if (!fullscreen_ && now() >= settleUntil_) {
        windowW_ = ww;
        windowH_ = wh;
    }
}

void SdlPlatform::toggleFullscreen() {
    fullscreen_ = !fullscreen_;
    // The size events of the change arrive late; the windowed size is kept aside until
    // they have passed.
    if (fullscreen_) savedW_ = windowW_, savedH_ = windowH_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullscreen_) {
        windowW_ = savedW_;
        windowH_ = savedH_;
        settleUntil_ = now() + 0.5;
    }
}

bool SdlPlatform::turn(World& world) {
    // A full screen cannot turn, nor can a page turn the phone: the scene gets the
    // screen as it is.
#ifdef __EMSCRIPTEN__
    (void)world;
    return false;
#endif
    if (fullscreen_) return false;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_SetWindowSize(window_, h, w);
    // The window manager confirms later; lay the next frame out for the turned size now.
    updateSizes(world);
    if (world.screen.width != static_cast<int>(std::lround(h * scale_.x))) {
        world.screen.width = static_cast<int>(std::lround(h * scale_.x));
        world.screen.height = static_cast<int>(std::lround(w * scale_.y));
        world.system<Input>().setWindowSize(world.screen.width, world.screen.height);
    }
    return true;
}

bool SdlPlatform::pollEvents(World& world, Input& input) {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: open = false; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
                    updateSizes(world);
                    world.system<RenderSystem>().requestRedraw();
                }
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED) reshow_ = true;
                if (e.window.event == SDL_WINDOWEVENT_HIDDEN || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    world.system<RenderSystem>().setHidden(true);
                if (e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED ||
                    e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                    world.system<RenderSystem>().setHidden(false);
                if (e.window.event == SDL_WINDOWEVENT_MOVED && !fullscreen_) {
                    windowX_ = e.window.data1;
                    windowY_ = e.window.data2;
                    havePosition_ = true;
                }
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.cancelAll(input);
                break;
            case SDL_KEYDOWN:
                if (!e.key.repeat && (e.key.keysym.sym == SDLK_F11 ||
                                      (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))) {
                    toggleFullscreen();
                    break;
                }
                input_.handle(e, input, scale_, drawable_);
                break;
            case SDL_AUDIODEVICEADDED:
            case SDL_AUDIODEVICEREMOVED:
                if (audio_) audio_->handle(e);
                break;
            default: input_.handle(e, input, scale_, drawable_); break;
        }
    }
    input_.update(input, world.time.unscaledDeltaTime);
#ifdef __EMSCRIPTEN__
    // The browser's motion events (the page keeps the last one) stand in for SDL's
    // accelerometer: m/s^2 with the reaction to gravity, as SDL reports it.
    if (EM_ASM_INT({ return Module.calmboxMotion ? 1 : 0; })) {
        constexpr double kGravity = 9.80665;
        double x = EM_ASM_DOUBLE({ return Module.calmboxMotion[0]; });
        double y = EM_ASM_DOUBLE({ return Module.calmboxMotion[1]; });
        double z = EM_ASM_DOUBLE({ return Module.calmboxMotion[2]; });
        input.setTilt({static_cast<float>(-x / kGravity), static_cast<float>(-y / kGravity),
                       static_cast<float>(-z / kGravity)});
    }
#endif

    if (input.takePendingVibrations() > 0 && !input_.rumble() && preferences().getInt("vibration.nudge", 1) != 0)
        nudgeUntil_ = now() + kNudgeSeconds;
    return open;
}

void SdlPlatform::present(World& world) {
    if (!renderer_) return;
    // An unchanged frame was not drawn: the window keeps showing the last one.
    bool nudging = now() < nudgeUntil_;
    // One more present after a nudge puts the picture back in place.
    bool show = world.system<RenderSystem>().drewLastFrame() || reshow_ || nudging || shifted_;
    if (show) {
        int dw = 0, dh = 0;
        SDL_GL_GetDrawableSize(window_, &dw, &dh);
        int dx = 0, dy = 0;
        if (nudging) dx = (presents_ % 2 == 0) ? kNudgePixels : -kNudgePixels;
        renderer_->presentTo(dw, dh, dx, dy);
        shifted_ = dx != 0;
        // With a working swap interval the swap also waits for the display: leave it out.
        double work = now() - frameStart_;
        SDL_GL_SwapWindow(window_);
        if (!vsync_) work = now() - frameStart_;
        if (world.system<RenderSystem>().drewLastFrame()) followFrameTime(world, work);
        ++presents_;
        reshow_ = false;
    }
    pace(world, show);
}

void SdlPlatform::pace(World& world, bool shown) {
#ifdef __EMSCRIPTEN__
    // Waiting here would stall the page; the browser paces the frames.
    (void)world, (void)shown;
    lastPresent_ = frameStart_ = now();
    return;
#endif
    int fps = world.time.targetFrameRate > 0 ? world.time.targetFrameRate : 60;
    double frame = 1.0 / fps;
    double t = now();
    double took = t - lastPresent_;
    // Some drivers accept a swap interval and then do not wait: fall back to the cap.
    if (vsync_ && shown) {
        fastFrames_ = took < frame * 0.5 ? fastFrames_ + 1 : 0;
        if (fastFrames_ < 10) {
            lastPresent_ = frameStart_ = t;
            return;
        }
        vsync_ = false;
    }
    double due = lastPresent_ + frame;
    // Nothing in motion: sleep until an event or the world's next due time, but never
    // longer than one capped frame time, so the clock stays right for rules that poll it.
    const bool nudging = t < nudgeUntil_ || shifted_ || fixedFrameTime_;
    const double rest = nudging ? 0.0 : std::min(world.secondsAtRest(), world.time.maximumDeltaTime - frame);
    const bool resting = rest > frame;
    if (resting) due = std::max(due, t + rest);
    waitForNextFrame(due, shown && !resting);
    // Keep the cadence when on time; after a slow frame or an early wake start counting afresh.
    double after = now();
    lastPresent_ = (after >= due && after - due < frame) ? due : after;
    frameStart_ = after;
}

void SdlPlatform::followFrameTime(World& world, double work) {
    int fps = world.time.targetFrameRate > 0 ? world.time.targetFrameRate : 60;
    int before = msaa_.samples();
    msaa_.frameDrawn(now(), work, 1.0 / fps);
    if (msaa_.samples() == before) return;
    renderer_->setSampleLimit(msaa_.samples());
    // A raised level should also reach a picture that then stays still.
    if (msaa_.samples() > before) world.system<RenderSystem>().requestRedraw();
}

// Waits for the next frame's time on the event queue, so that a touch is handled the
// moment it arrives. While frames are being drawn, a stream of moves keeps to the frame
// cadence; presses, releases, keys and window events always wake at once.
void SdlPlatform::waitForNextFrame(double due, bool shown) {
    for (;;) {
        double left = due - now();
        if (left <= 0) return;
        int ms = std::max(1, static_cast<int>(std::ceil(left * 1000.0)));
        bool woke = SDL_WaitEventTimeout(nullptr, ms) != 0;
        // Waiting leaves a poll marker behind; events queued after it would only be
        // read a frame later.
        SDL_FlushEvent(SDL_POLLSENTINEL);
        if (!woke) continue;
        if (!shown) return;
        SDL_Event pending[64];
        int n = SDL_PeepEvents(pending, 64, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
        for (int i = 0; i < n; ++i)
            if (pending[i].type != SDL_MOUSEMOTION && pending[i].type != SDL_FINGERMOTION) return;
        // Only moves are waiting; they are read with the next frame.
        left = due - now();
        if (left > 0) SDL_Delay(static_cast<Uint32>(left * 1000.0));
        return;
    }
}

bool SdlPlatform::saveScreenshot(World&, const std::string& path, std::string& error) {
    if (!renderer_) {
        error = "calmbox: no frame to save";
        return false;
    }
    Image img = renderer_->readLastFrame();
    if (img.empty()) {
        error = "calmbox: no frame has been drawn yet for " + path;
        return false;
    }
    std::vector<uint8_t> png = img.encodePng();
    std::string why;
    if (png.empty() || !files::outputPathAllowed(path, why) ||
        !files::writeAtomic(path, std::string(png.begin(), png.end()), &why, files::Durable::No)) {
        error = "calmbox: cannot write the screenshot " + path + (why.empty() ? "" : " (" + why + ")");
        return false;
    }
    return true;
}

bool SdlPlatform::stop(World& world) {
    bool ok = true;
    if (AudioSystem* audio = world.findSystem<AudioSystem>()) {
        if (audio_) audio_->close();
        if (audio->capturing() && !audio->stopCapture()) {
            logError("calmbox: the sound capture is incomplete");
            ok = false;
        }
    }
    audio_.reset();
    if (window_) {
        Preferences& prefs = preferences();
        OrientationSystem* o = world.findSystem<OrientationSystem>();
        int w = windowW_, h = windowH_;
        // Remember the untturned size, so a landscape visit does not become the default.
        if (o && o->turned()) std::swap(w, h);
        prefs.setInt("window.width", w);
        prefs.setInt("window.height", h);
        if (havePosition_) {
            prefs.setInt("window.x", windowX_);
            prefs.setInt("window.y", windowY_);
        }
    }
    // The GL objects go while the context is still current.
    if (RenderSystem* rs = RenderSystem::of(world)) rs->setBackend(nullptr);
    renderer_ = nullptr;
    shutdown();
    return ok;
}

void SdlPlatform::shutdown() {
    input_.close();
    audio_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
    if (sdlStarted_) SDL_Quit();
    sdlStarted_ = false;
}

}  // namespace

std::unique_ptr<Platform> makeSdlPlatform() { return std::make_unique<SdlPlatform>(); }

}  // namespace engine

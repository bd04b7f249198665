// The SDL window platform in a virtual X display (run under xvfb-run): input devices,
// turning for landscape scenes, the remembered window size and sound capture.
#include <gtest/gtest.h>

#include <filesystem>

#include <SDL.h>

#include "engine/audio/wav.h"
#include "engine/input/input.h"
#include "engine/services/preferences.h"
#include "gl_fixture.h"

using namespace engine;
using render_test::GlRun;

namespace {

// The event is copied into SDL's queue and has no effect until a later run.step() reads it, which
// is why the tests step before they look.
void push(SDL_Event e) { SDL_PushEvent(&e); }

// Coordinates are window pixels from the top left. A motion event carries the left button as held,
// so it describes a drag and not a hover.
void mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    push(e);
}

void key(Uint32 type, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    push(e);
}

// Finger positions are fractions of the window from its top left, not pixels, as SDL reports
// touchscreens.
void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    push(e);
}

// The pointer leads into the input's own list, so the tests look a finger up again after each step
// instead of keeping it. Null means no finger has that id.
const Touch* touch(Input& in, int id) {
    for (const Touch& t : in.touches())
        if (t.fingerId == id) return &t;
    return nullptr;
}

// A failed ASSERT returns from this helper alone: it prevents the null dereference below, and the
// calling test still continues.
void expectAt(const Touch* t, float x, float y, TouchPhase phase, const char* what) {
    ASSERT_NE(t, nullptr) << what;
    EXPECT_FLOAT_EQ(t->position.x, x) << what;
    EXPECT_FLOAT_EQ(t->position.y, y) << what;
    EXPECT_EQ(t->phase, phase) << what;
}

void emptyScene(World&) {}

TEST(SdlPlatform, TheMouseIsFingerZeroAndCtrlPinsAMirroredSecond) {
    GlRun run(emptyScene);
    ASSERT_TRUE(run.booted()) << run.error();
    Input& in = run.runner().input();
    run.step(3);  // the display's own pointer events when the window appears
    // Window pixels from the top left come out from the bottom left.
    mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    run.step();
    ASSERT_EQ(in.touchCount(), 1);
    // The window is 540x960, so 200 down from the top is 960 - 200 = 760 up from the bottom.
    expectAt(touch(in, 0), 100, 760, TouchPhase::Began, "mouse down");

    // A pushed key event does not change SDL's own modifier state, so both are set, to agree
    // whichever of them is consulted.
    SDL_SetModState(KMOD_LCTRL);
    key(SDL_KEYDOWN, SDLK_LCTRL);
    run.step();
    // The mirror goes through the centre on both axes: 540 - 100 = 440 and 960 - 760 = 200.
    expectAt(touch(in, 1), 440, 200, TouchPhase::Began, "pinned finger, mirrored about the centre");

    mouse(SDL_MOUSEMOTION, 150, 250);
    run.step();
    // The mouse is now at 960 - 250 = 710 up, which puts its mirror at 540 - 150 = 390 and 960 -
    // 710 = 250.
    expectAt(touch(in, 0), 150, 710, TouchPhase::Moved, "mouse moved");
    expectAt(touch(in, 1), 390, 250, TouchPhase::Moved, "pinned finger moves the other way");

    SDL_SetModState(KMOD_NONE);
    key(SDL_KEYUP, SDLK_LCTRL);
    run.step();
    expectAt(touch(in, 1), 390, 250, TouchPhase::Ended, "Ctrl let go");
    mouse(SDL_MOUSEBUTTONUP, 150, 250);
    run.step();
    expectAt(touch(in, 0), 150, 710, TouchPhase::Ended, "mouse up");
    // A lifted finger is still listed as Ended for one frame, so the list is empty one step later.
    run.step();
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(SdlPlatform, TouchscreenFingersTakeTheSmallestFreeIds) {
    GlRun run(emptyScene);
    ASSERT_TRUE(run.booted()) << run.error();
    Input& in = run.runner().input();
    run.step(3);
    // SDL's ids are large and unordered here, so the expected 0 and 1 can come from order of
    // arrival alone. 0.25 of 540 is 135 and half of 960 is 480; the second finger lands at 270 and
    // 0.75 * 960 = 720.
    finger(SDL_FINGERDOWN, 9876, 0.25f, 0.5f);
    finger(SDL_FINGERDOWN, 555, 0.5f, 0.25f);
    run.step();
    ASSERT_EQ(in.touchCount(), 2);
    expectAt(touch(in, 0), 135, 480, TouchPhase::Began, "first finger");
    expectAt(touch(in, 1), 270, 720, TouchPhase::Began, "second finger");
    finger(SDL_FINGERUP, 9876, 0.25f, 0.5f);
    // The lift gets a frame of its own, so id 0 is free when the next finger comes down, while id
    // 1 stays with the finger still held.
    run.step();
    finger(SDL_FINGERDOWN, 42, 0.1f, 0.1f);
    run.step();
    expectAt(touch(in, 0), 54, 864, TouchPhase::Began, "a new finger reuses id 0");
    EXPECT_NE(touch(in, 1), nullptr);
}

TEST(SdlPlatform, ArrowKeysTiltAndKeysKeepLowercaseNames) {
    GlRun run(emptyScene);
    ASSERT_TRUE(run.booted()) << run.error();
    Input& in = run.runner().input();
    key(SDL_KEYDOWN, SDLK_LEFT);
    key(SDL_KEYDOWN, SDLK_UP);
    run.step();
    EXPECT_TRUE(in.keyPressed("left"));
    EXPECT_TRUE(in.key("up"));
    // The tilt is checked after 60 frames, when it has had time to settle. With x and y at half, a
    // vector of length one has z near -0.71, which meets the bound of -0.6.
    run.step(60);
    EXPECT_NEAR(in.acceleration().x, -0.5f, 0.01f);
    EXPECT_NEAR(in.acceleration().y, 0.5f, 0.01f);
    EXPECT_LT(in.acceleration().z, -0.6f);
    key(SDL_KEYUP, SDLK_LEFT);
    key(SDL_KEYUP, SDLK_UP);
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    run.step();
    EXPECT_TRUE(in.backPressed());
    // With the arrows released the tilt returns to level, which is x = 0 and z = -1.
    run.step(60);
    EXPECT_NEAR(in.acceleration().x, 0, 1e-3f);
    EXPECT_NEAR(in.acceleration().z, -1, 1e-3f);
}

TEST(SdlPlatform, ALandscapeSceneTurnsTheWindow) {
    GlRun run(
        emptyScene, [](RunOptions&) {}, Orientation::Landscape);
    ASSERT_TRUE(run.booted()) << run.error();
    run.step(2);
    EXPECT_EQ(run.world().screen.width, 960);
    EXPECT_EQ(run.world().screen.height, 540);
    EXPECT_EQ(run.shot().width(), 960);
    // Scene 0 brings the upright size back. The world's screen, the input's window height and the
    // captured picture must agree on it, or touches would be flipped about the wrong height.
    run.world().loadScene(0);
    run.step(3);
    EXPECT_EQ(run.world().screen.width, 540);
    EXPECT_EQ(run.world().screen.height, 960);
    EXPECT_EQ(run.runner().input().windowHeight(), 960);
    EXPECT_EQ(run.shot().height(), 960);
}

TEST(SdlPlatform, TheWindowSizeIsRememberedAndF11GoesFullScreen) {
    std::string dir = files::makeTempDirectory("calmbox-window-prefs");
    auto inDir = [&](RunOptions& o) { o.dataDir = dir; };
    {
        // The inner block destroys this run before the second one starts, so the size can reach
        // the second run through the shared data directory.
        GlRun run(emptyScene, inDir);
        ASSERT_TRUE(run.booted()) << run.error();
        SDL_Window* w = SDL_GL_GetCurrentWindow();
        ASSERT_NE(w, nullptr);
        SDL_SetWindowSize(w, 600, 900);
        run.step(3);
        EXPECT_EQ(run.world().screen.width, 600);
        key(SDL_KEYDOWN, SDLK_F11);
        run.step(2);
        EXPECT_TRUE(SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP);
        // The key is released before it is pressed again, so that the second press counts as a new
        // one and not as a key held down.
        key(SDL_KEYUP, SDLK_F11);
        key(SDL_KEYDOWN, SDLK_F11);
        run.step(2);
        EXPECT_FALSE(SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP);
        // The preferences are read after finish(). They must hold the windowed 600x900, untouched
        // by the spell in full screen.
        run.finish();
        EXPECT_EQ(preferences().getInt("window.width"), 600);
        EXPECT_EQ(preferences().getInt("window.height"), 900);
    }
    GlRun again(emptyScene, inDir);
    ASSERT_TRUE(again.booted()) << again.error();
    again.step();
    EXPECT_EQ(again.world().screen.width, 600);
    EXPECT_EQ(again.world().screen.height, 900);
}

TEST(SdlPlatform, AudioOutCapturesTheMix) {
    std::string wav = testing::TempDir() + "/calmbox-sdl-capture.wav";
    // A capture left by an earlier run would otherwise satisfy the checks even if this run wrote
    // nothing.
    std::filesystem::remove(wav);
    GlRun run(emptyScene, [&](RunOptions& o) { o.audioOut = wav; });
    ASSERT_TRUE(run.booted()) << run.error();
    run.step(30);
    // The run is finished before its capture is read back, so that the file is complete.
    run.finish();
    std::optional<WavData> data = readWav(wav);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->channels, 2);
    EXPECT_EQ(data->sampleRate, 48000);
    // Half a second of frames, whether a sound device or the null device played them.
    EXPECT_GT(data->frames(), 12000);
    // Thirty steps at 60 a second make 24000 sound frames at 48000 Hz; the bounds allow from half
    // of that to four times as much, since real devices do not keep exact time.
    EXPECT_LT(data->frames(), 96000);
}

TEST(SdlPlatform, AStillWindowKeepsItsPictureAndATouchIsReadInTheFrameAfterItArrives) {
    GlRun run(emptyScene);
    ASSERT_TRUE(run.booted()) << run.error();
    run.step(5);  // the window appearing may ask for a redraw or two
    // The count after settling is the baseline: twenty more frames of an unchanged scene must
    // leave it where it is.
    uint64_t drawn = run.renderSystem().framesDrawn();
    EXPECT_GE(drawn, 1u);
    run.step(20);
    EXPECT_EQ(run.renderSystem().framesDrawn(), drawn) << "nothing changed, nothing drawn";

    // The platform waits on the event queue between frames; what arrives then is read
    // by the very next frame.
    Input& in = run.runner().input();
    mouse(SDL_MOUSEBUTTONDOWN, 50, 60);
    run.step();
    EXPECT_EQ(in.touchCount(), 1);
    mouse(SDL_MOUSEBUTTONUP, 50, 60);
    // The first of the two steps reports the finger as Ended and the second drops it from the
    // list.
    run.step(2);
    EXPECT_EQ(in.touchCount(), 0);
}

}  // namespace

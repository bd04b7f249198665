#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <thread>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/wav.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

ClipPtr constant(float value, double seconds) {
    return makeClip("dc", 1, std::vector<float>(static_cast<size_t>(seconds * kAudioSampleRate), value));
}

class AudioSourceTest : public ::testing::Test {
protected:
    // A source built the way scenes build them: configured before it wakes.
    AudioSource* sourceInScene(ClipPtr clip, bool playOnAwake, bool loop = false) {
        world.addScene({1, "Sound", "Sound", [=, this](World& w) {
                            object = w.createObject("Speaker");
                            auto* s = object->addComponent<AudioSource>();
                            s->clip = clip;
                            s->playOnAwake = playOnAwake;
                            s->loop = loop;
                        }});
        world.loadSceneNow(1);
        return object->getComponent<AudioSource>();
    }
    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) world.frame(dt);
    }
    // The mix the device would hear next, with the audio system switched to a device.
    std::vector<float> listen(int frameCount) {
        std::vector<float> out(static_cast<size_t>(frameCount) * 2);
        audio().renderDevice(out.data(), frameCount);
        return out;
    }
    AudioSystem& audio() { return world.system<AudioSystem>(); }

    World world;
    GameObject* object = nullptr;
};

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipWhenTheSceneOpens) {
    AudioSource* s = sourceInScene(constant(0.5f, 1.0), true, true);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
    AudioSource* quiet = world.createObject("Other")->addComponent<AudioSource>();
    EXPECT_FALSE(quiet->isPlaying());  // no clip yet when it woke
}

// Headless, playback moves by the frame time, so time and isPlaying read as with sound.
TEST_F(AudioSourceTest, NullDeviceAdvancesPlaybackByTheFrameTime) {
    struct Case { float dt; int frames; float pitch; };
    for (Case c : {Case{kFrame, 30, 1.0f}, Case{0.0101f, 77, 1.0f}, Case{kFrame, 20, 2.0f}}) {
        World w;
        auto* s = w.createObject("Speaker")->addComponent<AudioSource>();
        s->clip = constant(0.5f, 10.0);
        s->pitch = c.pitch;
        s->play();
        for (int i = 0; i < c.frames; ++i) w.frame(c.dt);
        EXPECT_NEAR(s->time(), c.dt * c.frames * c.pitch, 1.5 / kAudioSampleRate) << c.dt << " x " << c.frames;
    }
}

TEST_F(AudioSourceTest, OneShotClipEndsAfterItsLength) {
    AudioSource* s = sourceInScene(constant(0.5f, 0.1), true);
    frames(5);  // 0.083 s
    EXPECT_TRUE(s->isPlaying());
    frames(1);  // 0.1 s
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
}

TEST_F(AudioSourceTest, StopPauseAndResume) {
    AudioSource* s = sourceInScene(constant(0.5f, 5.0), true);
    frames(30);
    s->pause();
    EXPECT_FALSE(s->isPlaying());
    frames(30);
    EXPECT_NEAR(s->time(), 0.5f, 1e-4);
    s->unPause();
    frames(30);
    EXPECT_NEAR(s->time(), 1.0f, 1e-4);

    s->pause();
    s->play();  // a paused source goes on from where it was
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 1.0f, 1e-4);

    s->play();  // a playing one starts over
    EXPECT_EQ(s->time(), 0.0f);

    s->stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
}

TEST_F(AudioSourceTest, TimeSetWhileStoppedIsWherePlayStarts) {
    AudioSource* s = sourceInScene(constant(0.5f, 5.0), false);
    s->setTime(2.0f);
    s->play();
    EXPECT_NEAR(s->time(), 2.0f, 1e-4);
    s->setTime(3.0f);
    EXPECT_NEAR(s->time(), 3.0f, 1e-4);
    s->stop();
    s->play();
    EXPECT_EQ(s->time(), 0.0f);
}

TEST_F(AudioSourceTest, SilencedByDeactivatingOrDestroyingAndRestartedByReactivating) {
    AudioSource* s = sourceInScene(constant(0.5f, 5.0), true, true);
    frames(10);
    object->setActive(false);
    EXPECT_FALSE(s->isPlaying());
    frames(2);
    EXPECT_EQ(audio().mixer().voicesInUse(), 0);
    object->setActive(true);  // playOnAwake plays again on enable, from the start
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
    world.destroy(object);
    frames(2);
    EXPECT_EQ(audio().mixer().voicesInUse(), 0);
}

TEST_F(AudioSourceTest, DisabledSourceDoesNotPlay) {
    AudioSource* s = sourceInScene(constant(0.5f, 5.0), false);
    s->setEnabled(false);
    resetLogCounts();
    setLogQuiet(true);
    s->play();
    s->playOneShot(constant(0.5f, 1.0));
    setLogQuiet(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(audio().mixer().voicesInUse(), 0);
    EXPECT_EQ(logCounts().warnings, 2);
}

// Fields changed in a frame are heard from the end of that frame, one-shots included.
TEST_F(AudioSourceTest, FieldChangesReachTheMixAtTheEndOfTheFrame) {
    struct Case { const char* what; void (*change)(AudioSource&); float left, right; };
    const Case cases[] = {
        {"volume", [](AudioSource& s) { s.volume = 0.25f; }, 0.1f, 0.1f},
        {"mute", [](AudioSource& s) { s.mute = true; }, 0.0f, 0.0f},
        {"pan", [](AudioSource& s) { s.panStereo = 1.0f; }, 0.0f, 0.4f},
    };
    for (const Case& c : cases) {
        World w;
        auto* s = w.createObject("Speaker")->addComponent<AudioSource>();
        AudioSystem& audio = w.system<AudioSystem>();
        audio.attachDevice();
        s->clip = constant(0.2f, 5.0);
        s->loop = true;
        s->play();
        s->playOneShot(constant(0.2f, 5.0), 1.0f);
        std::vector<float> out(2000 * 2);
        // Past the mixer's look-ahead and the fade-in of a clip that starts on a step.
        audio.renderDevice(out.data(), 151);
        EXPECT_FLOAT_EQ(out[300], 0.4f) << c.what;
        c.change(*s);
        w.frame(kFrame);
        audio.renderDevice(out.data(), 2000);  // past the few milliseconds of glide
        EXPECT_NEAR(out[3998], c.left, 1e-6) << c.what;
        EXPECT_NEAR(out[3999], c.right, 1e-6) << c.what;
        EXPECT_TRUE(s->isPlaying()) << c.what;  // muted still plays
    }
}

TEST_F(AudioSourceTest, OneShotsOverlapAndStopWithTheSource) {
    AudioSource* s = sourceInScene(nullptr, false);
    audio().attachDevice();
    ClipPtr tick = constant(0.1f, 1.0);
    s->playOneShot(tick, 1.0f);
    s->playOneShot(tick, 0.5f);
    s->playOneShot(tick, 2.0f);
    EXPECT_FALSE(s->isPlaying());  // one-shots are not the source's own clip
    EXPECT_FLOAT_EQ(listen(151)[300], 0.35f);  // past the look-ahead and a step's fade-in
    s->stop();
    listen(1000);
    EXPECT_EQ(audio().mixer().voicesInUse(), 0);
}

TEST_F(AudioSourceTest, ListenerVolumeScalesEverythingAndOutlivesScenes) {
    AudioSource* s = sourceInScene(constant(0.5f, 5.0), true, true);
    audio().attachDevice();
    AudioListener::setVolume(0.0f);
    EXPECT_EQ(AudioListener::volume(), 0.0f);
    for (float v : listen(500)) ASSERT_EQ(v, 0.0f);
    EXPECT_TRUE(s->isPlaying());
    world.loadSceneNow(1);
    EXPECT_EQ(AudioListener::volume(), 0.0f);
    AudioListener::setVolume(1.0f);
    // The old scene's source fades out under the new one's; after that, full level.
    EXPECT_NEAR(listen(kAudioSampleRate).back(), 0.5f, 1e-3);
}

TEST_F(AudioSourceTest, CaptureRecordsTheHeadlessMix) {
    const std::string path = (std::filesystem::temp_directory_path() / "calmbox_capture_test.wav").string();
    AudioSource* s = sourceInScene(constant(0.5f, 0.25), false);
    ASSERT_TRUE(audio().startCapture(path, WavFormat::Pcm16));
    s->play();
    frames(77, 0.0101f);  // 0.7777 s, with a fraction of a frame carried each time
    ASSERT_TRUE(audio().stopCapture());
    auto wav = readWav(path);
    ASSERT_TRUE(wav.has_value());
    EXPECT_EQ(wav->channels, 2);
    EXPECT_EQ(wav->frames(), static_cast<int>(std::floor(77 * 0.0101f * kAudioSampleRate)));
    EXPECT_NEAR(wav->samples[2 * 1000], 0.5f, 1e-4);  // the clip
    EXPECT_EQ(wav->samples[2 * 20000], 0.0f);          // and the silence after it
    std::filesystem::remove(path);
}

TEST_F(AudioSourceTest, CaptureRecordsWhatTheDeviceRendered) {
    const std::string path = (std::filesystem::temp_directory_path() / "calmbox_device_capture_test.wav").string();
    sourceInScene(constant(0.5f, 5.0), true, true);
    audio().attachDevice();
    ASSERT_TRUE(audio().startCapture(path));
    std::thread device([&] {
        std::vector<float> out(480 * 2);
        for (int i = 0; i < 20; ++i) audio().renderDevice(out.data(), 480);
    });
    device.join();
    frames(1);  // the main thread writes what the device thread left
    ASSERT_TRUE(audio().stopCapture());
    auto wav = readWav(path);
    ASSERT_TRUE(wav.has_value());
    EXPECT_EQ(wav->frames(), 20 * 480);
    EXPECT_FLOAT_EQ(wav->samples.back(), 0.5f);
    std::filesystem::remove(path);
}

TEST_F(AudioSourceTest, CaptureToAnUnwritablePathFails) {
    EXPECT_FALSE(audio().startCapture("/nonexistent-dir/mix.wav"));
    EXPECT_FALSE(audio().capturing());
}

}  // namespace
}  // namespace engine

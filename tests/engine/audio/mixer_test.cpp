/*
 * Drives a Mixer with synthetic clips and checks what comes out, both as samples and as voice
 * state. Many tests play sines, constants or ramps, whose output can be worked out by hand, render
 * interleaved stereo, and compare single samples or the spectrum of the left channel. Voice state
 * (time, isPlaying, voicesInUse) moves with the rendered frames at once, while the sound of those
 * frames comes out kLatency frames later, so sample checks allow for the delay and time checks do
 * not. Playback runs on only inside render or advance, so tests split their rendering to act at an
 * exact frame.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <numbers>
#include <thread>

#include "tests/engine/audio/signal_measure.h"

namespace engine {
namespace {

using testing::channelOf;
using testing::peakFrequency;

constexpr int kRate = Mixer::kSampleRate;

// The phase is zero at frame 0, so the clip starts from silence and needs no fade-in; the loop
// test relies on this to compare from the very first heard frame.
std::vector<float> sineSamples(double hz, double seconds, float amplitude = 0.5f) {
    std::vector<float> s(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / kRate));
    return s;
}

ClipPtr sine(double hz, double seconds, float amplitude = 0.5f) {
    return makeClip("sine", 1, sineSamples(hz, seconds, amplitude));
}

// The limiter's look-ahead delays everything the mixer renders by this many frames.
constexpr int kLatency = Mixer::kLookAheadFrames;
// A step from silence: the mixer fades its first couple of milliseconds in, so levels are
// read from kSettled on (past the fade and the look-ahead).
ClipPtr constant(float value, int frames) { return makeClip("dc", 1, std::vector<float>(static_cast<size_t>(frames), value)); }
// In an interleaved buffer, frame kSettled has its left sample at index 2 * kSettled and its right
// one just after. A render of kSettled + 1 frames is the shortest that holds both.
constexpr int kSettled = 100 + kLatency;

// Each call goes on from where the last one left the voices, so a test can render, change
// something, and render again to hear the change.
std::vector<float> render(Mixer& mixer, int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    mixer.render(out.data(), frames);
    return out;
}

// octaveCopies picks makePitchedClip over makeClip, so that both ways of reading a clip are
// measured by the same test.
struct PitchCase {
    float pitch;
    bool octaveCopies;
};

class MixerPitch : public ::testing::TestWithParam<PitchCase> {};

// Pitch is done by resampling: the heard frequency is the clip's times the pitch, read from
// the plain clip or from its octave copies.
TEST_P(MixerPitch, ShiftsFrequencyByThePitch) {
    const PitchCase c = GetParam();
    // At high pitches the 2 s clip runs out inside the measured window: at pitch 19 its 96000
    // frames last about 5052 of the 16384. The silence after it widens the peak but leaves it in
    // place.
    auto samples = sineSamples(440, 2.0);
    ClipPtr clip = c.octaveCopies ? makePitchedClip("sine", 1, samples) : makeClip("sine", 1, samples);
    Mixer mixer;
    mixer.play(clip, 1.0f, c.pitch);
    auto left = channelOf(render(mixer, 16384), 2, 0);
    double expected = 440.0 * c.pitch;
    // The range must hold each case: 440 * 19 = 8360 Hz is the highest and 440 * 0.25 = 110 Hz the
    // lowest. There 1% is 1.1 Hz, less than one spectrum bin, so peakFrequency has to interpolate.
    EXPECT_NEAR(peakFrequency(left, kRate, 50, 12000), expected, expected * 0.01);
}

INSTANTIATE_TEST_SUITE_P(Pitches, MixerPitch,
                         ::testing::Values(PitchCase{2.0f, false}, PitchCase{0.5f, false}, PitchCase{1.5f, false},
                                           PitchCase{1.0f, true}, PitchCase{2.0f, true}, PitchCase{3.0f, true},
                                           PitchCase{7.0f, true}, PitchCase{19.0f, true},
                                           PitchCase{0.25f, true}));

// A tone rich in harmonics up to Nyquist, pitched up: read from the plain clip its upper
// harmonics would fold back between the harmonics as noise; the octave copies keep them out.
TEST(Mixer, PitchingUpDoesNotAlias) {
    // Long enough to fill the window at the highest pitch: 17 * 16384 = 278528 clip frames,
    // against 288000 in 6 s. A clip ending inside the window would spread energy between the
    // harmonics and look like aliasing.
    std::vector<float> saw(static_cast<size_t>(6 * kRate));
    for (int n = 1; n * 440.0 < 23000; ++n)
        for (size_t i = 0; i < saw.size(); ++i)
            saw[i] += static_cast<float>(0.3 / n * std::sin(2.0 * std::numbers::pi * 440.0 * n * static_cast<double>(i) / kRate));
    ClipPtr clip = makePitchedClip("saw", 1, saw);
    for (float pitch : {2.0f, 3.0f, 5.5f, 11.0f, 17.0f}) {
        Mixer mixer;
        mixer.play(clip, 1.0f, pitch);
        auto left = channelOf(render(mixer, 16384), 2, 0);
        // For example, at pitch 2 harmonic 30 moves from 13200 to 26400 Hz and would fold back to
        // 21600 Hz. The nearest multiple of 880 Hz is 22000, 400 Hz away, so it counts as
        // off-harmonic.
        EXPECT_LT(testing::offHarmonicShare(left, kRate, 440.0 * pitch, 30.0), 1e-5) << "pitch " << pitch;
    }
}

TEST(Mixer, PitchedVoiceEndsWhenTheClipRunsOut) {
    struct Case { float pitch; double seconds; };
    // seconds is how long the 0.5 s clip lasts in the mix, which is 0.5 / pitch.
    for (Case c : {Case{1.0f, 0.5}, Case{2.0f, 0.25}, Case{0.5f, 1.0}}) {
        Mixer mixer;
        VoiceId v = mixer.play(sine(440, 0.5), 1.0f, c.pitch);
        int frames = static_cast<int>(c.seconds * kRate);
        render(mixer, frames - 10);
        EXPECT_TRUE(mixer.isPlaying(v)) << "pitch " << c.pitch;
        // time is in the clip's seconds, not the mix's: at pitch 2, 11990 mix frames have read
        // 23980 clip frames, or 0.49958 s.
        EXPECT_NEAR(mixer.time(v), 0.5 * (frames - 10) / frames, 1e-4) << "pitch " << c.pitch;
        render(mixer, 20);
        EXPECT_FALSE(mixer.isPlaying(v)) << "pitch " << c.pitch;
        EXPECT_EQ(mixer.time(v), 0.0);
        // The voice's place is free as soon as render has passed the clip's end; no other call is
        // needed.
        EXPECT_EQ(mixer.voicesInUse(), 0);
    }
}

TEST(Mixer, ClipRecordedAtHalfTheRatePlaysAtItsOwnPitchAndTime) {
    constexpr int kHalf = kRate / 2;
    std::vector<float> samples(static_cast<size_t>(2 * kHalf));  // 2 s
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * static_cast<float>(std::sin(2.0 * std::numbers::pi * 440.0 * static_cast<double>(i) / kHalf));
    ClipPtr clip = makeClip("sine", 1, samples, kHalf);
    ASSERT_NEAR(clip->length(), 2.0, 1e-12);
    Mixer mixer;
    VoiceId v = mixer.play(clip);
    // One second of mix reads only 24000 of the clip's 48000 frames, so the voice is halfway
    // through. Were the clip's rate ignored, the voice would be at its end and sound at 880 Hz.
    auto left = channelOf(render(mixer, kRate), 2, 0);  // 1 s of mix
    EXPECT_TRUE(mixer.isPlaying(v));
    EXPECT_NEAR(mixer.time(v), 1.0, 1e-9);
    EXPECT_NEAR(peakFrequency(left, kRate, 50, 12000), 440.0, 4.4);
    // Seeking is in the clip's seconds too.
    mixer.seek(v, 1.5);
    EXPECT_NEAR(mixer.time(v), 1.5, 1e-9);
    render(mixer, kRate / 4);
    EXPECT_NEAR(mixer.time(v), 1.75, 1e-9);
    // 1.5 s plus two quarter seconds reaches the end at 2 s; the 10 extra frames carry the voice
    // past it.
    render(mixer, kRate / 4 + 10);
    EXPECT_FALSE(mixer.isPlaying(v)) << "ends with the clip's 2 s";
}

TEST(Mixer, VolumeAndPanScaleEachChannel) {
    struct Case { float volume, pan, left, right; };
    // Pan only lowers the side it moves away from and leaves the other at full volume. In the last
    // case the right is 0.5 * 0.8 = 0.4 and the left is that times (1 - 0.5), or 0.2.
    const Case cases[] = {
        {1.0f, 0.0f, 0.5f, 0.5f},  {0.5f, 0.0f, 0.25f, 0.25f}, {0.0f, 0.0f, 0.0f, 0.0f},
        {1.0f, -1.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.5f},   {0.8f, 0.5f, 0.2f, 0.4f},
    };
    for (const Case& c : cases) {
        Mixer mixer;
        mixer.play(constant(0.5f, 1000), c.volume, 1.0f, false, c.pan);
        auto out = render(mixer, 2 * kSettled);
        EXPECT_FLOAT_EQ(out[2 * kSettled], c.left) << "volume " << c.volume << " pan " << c.pan;
        EXPECT_FLOAT_EQ(out[2 * kSettled + 1], c.right) << "volume " << c.volume << " pan " << c.pan;
    }
}

TEST(Mixer, StereoClipKeepsItsChannels) {
    Mixer mixer;
    std::vector<float> frames;
    // The channels differ in both level and sign, so swapping them or mixing them together would
    // show.
    for (int i = 0; i < 500; ++i) frames.insert(frames.end(), {0.25f, -0.5f});
    mixer.play(makeClip("stereo", 2, frames));
    auto out = render(mixer, 2 * kSettled);
    EXPECT_FLOAT_EQ(out[2 * kSettled], 0.25f);
    EXPECT_FLOAT_EQ(out[2 * kSettled + 1], -0.5f);
}

// A volume change glides over a few milliseconds instead of jumping, which would click.
TEST(Mixer, VolumeChangeGlidesWithoutAStep) {
    Mixer mixer;
    VoiceId v = mixer.play(constant(0.8f, 48000));
    // The fade-in must be over first, so that the only movement measured below is the glide.
    render(mixer, kSettled);
    mixer.setVolume(v, 0.0f);
    auto left = channelOf(render(mixer, 1000), 2, 0);
    // At most 0.004 a frame, so the way from 0.8 down to 0 must take at least 200 frames, a little
    // over 4 ms.
    for (size_t i = 1; i < left.size(); ++i) ASSERT_LE(std::fabs(left[i] - left[i - 1]), 0.8f / 200) << i;
    EXPECT_EQ(left.back(), 0.0f);
    EXPECT_TRUE(mixer.isPlaying(v));
}

// The limiter is not linear, so comparing with a plain sum works only because the peak, at most
// 0.3 + 0.3 = 0.6, is low enough for it to leave alone.
TEST(Mixer, OverlappingOneShotsSum) {
    ClipPtr a = sine(300, 0.2, 0.3f);
    ClipPtr b = sine(500, 0.2, 0.3f);
    // Renders one clip by itself, started after delay frames, so its samples line up with the same
    // clip in the shared mix.
    auto alone = [&](ClipPtr clip, int delay) {
        Mixer m;
        std::vector<float> out(9600 * 2);
        m.render(out.data(), delay);
        m.play(clip);
        m.render(out.data() + delay * 2, 9600 - delay);
        return out;
    };
    auto first = alone(a, 0);
    auto second = alone(b, 1234);
    Mixer mixer;
    std::vector<float> both(9600 * 2);
    mixer.play(a);
    mixer.render(both.data(), 1234);
    mixer.play(b);
    mixer.render(both.data() + 1234 * 2, 9600 - 1234);
    for (size_t i = 0; i < both.size(); ++i) ASSERT_NEAR(both[i], first[i] + second[i], 1e-6) << i;
}

TEST(Mixer, SameClipCanPlayOverItself) {
    ClipPtr click = constant(0.2f, 480);
    Mixer mixer;
    mixer.play(click);
    mixer.play(click);
    mixer.play(click);
    auto out = render(mixer, kSettled + 1);
    EXPECT_FLOAT_EQ(out[2 * kSettled], 0.6f);
    EXPECT_EQ(mixer.voicesInUse(), 3);
}

TEST(Mixer, MasterVolumeScalesTheMixAndZeroIsSilence) {
    for (float master : {0.0f, 0.5f}) {
        Mixer mixer;
        mixer.setMasterVolume(master);
        for (int i = 0; i < 20; ++i) mixer.play(sine(200 + 37 * i, 1.0, 1.0f), 1.0f, 1.0f, true);
        mixer.play(constant(0.1f, 48000));
        auto out = render(mixer, 4800);
        if (master == 0.0f) {
            for (float s : out) ASSERT_EQ(s, 0.0f);
        } else {
            // The level is read from one quiet voice, 0.3 * 0.5 = 0.15, because the loud mix above
            // is shaped by the limiter and has no simple expected value.
            Mixer quiet;
            quiet.setMasterVolume(0.5f);
            quiet.play(constant(0.3f, 1000));
            EXPECT_FLOAT_EQ(render(quiet, kSettled + 1)[2 * kSettled], 0.15f);
        }
    }
}

// Many loud voices are held back by the limiter: nothing leaves [-1, 1] or wraps sign.
TEST(Mixer, ManyLoudVoicesStayInRange) {
    Mixer mixer;
    // These add up to as much as 54, and the sine can take away no more than 1. The clips last 2
    // s, so none ends within the second rendered.
    for (int i = 0; i < 60; ++i) mixer.play(constant(0.9f, 48000 * 2));
    mixer.play(sine(100, 2.0, 1.0f));
    auto out = render(mixer, 48000);
    for (size_t i = 0; i < out.size(); ++i) {
        ASSERT_TRUE(std::isfinite(out[i]));
        ASSERT_LT(std::fabs(out[i]), 0.99f);  // below full scale, so a 16-bit capture never clips
        if (i >= 2 * kSettled) {
            ASSERT_GT(out[i], 0.0f);  // the sum is always strongly positive
        }
    }
    // Held near full scale, not crushed towards zero.
    EXPECT_GT(out.back(), 0.8f);
}

TEST(Mixer, LoopedClipIsContinuousAcrossTheSeam) {
    // 480 Hz: exactly 100 frames a period, so 4800 frames hold 48 whole periods.
    struct Case { float pitch; double tolerance; };
    // At pitch 1 every read lands on a clip frame and is nearly exact. At 1.5 every other read
    // falls halfway between two frames, so interpolation error has to be allowed.
    for (Case c : {Case{1.0f, 1e-6}, Case{1.5f, 2e-3}}) {
        Mixer mixer;
        VoiceId v = mixer.play(sine(480, 0.1), 1.0f, c.pitch, true);
        auto left = channelOf(render(mixer, 4800 * 3 + kLatency), 2, 0);
        for (size_t i = 0; i + kLatency < left.size(); ++i) {
            // The expected sine runs on with no regard to the loop, which is right only because
            // the clip holds whole periods.
            double expected = 0.5 * std::sin(2.0 * std::numbers::pi * 480.0 * c.pitch * static_cast<double>(i) / kRate);
            ASSERT_NEAR(left[i + kLatency], expected, c.tolerance) << "pitch " << c.pitch << " frame " << i;
        }
        EXPECT_TRUE(mixer.isPlaying(v));
        // The voice has also played the kLatency frames not yet heard. At pitch 1 three full
        // rounds drop out and kLatency / kRate is left.
        EXPECT_NEAR(mixer.time(v), std::fmod((3 * 4800 + kLatency) * c.pitch / kRate, 0.1), 1e-6);
    }
}

TEST(Mixer, LoopTurnedOffMidwayEndsAtTheClipEnd) {
    Mixer mixer;
    VoiceId v = mixer.play(constant(0.5f, 1000), 1.0f, 1.0f, true);
    // 2500 frames are two and a half rounds, which leaves the voice at frame 500 with 500 to go:
    // 499 more keep it playing and the next 2 take it past the end.
    render(mixer, 2500);
    EXPECT_TRUE(mixer.isPlaying(v));
    mixer.setLoop(v, false);
    render(mixer, 499);
    EXPECT_TRUE(mixer.isPlaying(v));
    render(mixer, 2);
    EXPECT_FALSE(mixer.isPlaying(v));
}

TEST(Mixer, StopEndsTheVoiceAndFadesQuickly) {
    Mixer mixer;
    VoiceId v = mixer.play(constant(0.5f, 48000), 1.0f, 1.0f, true);
    render(mixer, 100);
    mixer.stop(v);
    // State changes at once, but the voice keeps its place in the mixer until the fade is done,
    // here within 480 frames (10 ms).
    EXPECT_FALSE(mixer.isPlaying(v));
    EXPECT_EQ(mixer.time(v), 0.0);
    auto out = channelOf(render(mixer, 480), 2, 0);
    EXPECT_GT(out[0], 0.0f);  // fading, not cut
    EXPECT_EQ(out[479], 0.0f);
    EXPECT_EQ(mixer.voicesInUse(), 0);
    mixer.resume(v);  // a stopped voice stays stopped
    EXPECT_FALSE(mixer.isPlaying(v));
}

TEST(Mixer, PauseHoldsThePlaceAndResumeGoesOnFromIt) {
    Mixer mixer;
    VoiceId v = mixer.play(sine(440, 1.0), 1.0f, 2.0f);
    // 4800 frames are 0.1 s of mix, which at pitch 2 read 0.2 s of the clip.
    render(mixer, 4800);
    EXPECT_NEAR(mixer.time(v), 0.2, 1e-9);
    mixer.pause(v);
    EXPECT_FALSE(mixer.isPlaying(v));
    EXPECT_TRUE(mixer.isPaused(v));
    auto paused = render(mixer, 4800);
    EXPECT_NEAR(mixer.time(v), 0.2, 1e-9);
    EXPECT_EQ(paused.back(), 0.0f);
    mixer.resume(v);
    EXPECT_TRUE(mixer.isPlaying(v));
    render(mixer, 2400);
    EXPECT_NEAR(mixer.time(v), 0.3, 1e-9);
}

TEST(Mixer, SeekMovesThePlaybackTime) {
    struct Case { double to, expected; };
    // The clip is 0.5 s long. Times outside it are clamped to its ends, and NAN counts as the
    // start.
    for (Case c : {Case{0.25, 0.25}, Case{-1.0, 0.0}, Case{5.0, 0.5}, Case{NAN, 0.0}}) {
        Mixer mixer;
        VoiceId v = mixer.play(constant(0.5f, 24000));
        mixer.seek(v, c.to);
        EXPECT_NEAR(mixer.time(v), c.expected, 1e-4) << c.to;
    }
    // After the seek the clip plays on from there.
    std::vector<float> ramp(48000);
    // Each sample's value is its own time in seconds, so a rendered level tells which clip frame
    // was read.
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 48000.0f;
    Mixer mixer;
    VoiceId v = mixer.play(makeClip("ramp", 1, ramp));
    mixer.seek(v, 0.5);
    auto left = channelOf(render(mixer, 1000), 2, 0);
    EXPECT_NEAR(left[999], (24000 + 999 - kLatency) / 48000.0f, 1e-5);
}

TEST(Mixer, StaleIdsDoNotTouchANewerVoice) {
    // With room for one voice, the second has to take the place of the first, whose 10 frames have
    // run out. The ids must differ all the same.
    Mixer mixer(1);
    VoiceId old = mixer.play(constant(0.5f, 10));
    render(mixer, 20);
    VoiceId fresh = mixer.play(constant(0.5f, 1000));
    ASSERT_NE(old, fresh);
    mixer.setVolume(old, 0.0f);
    mixer.stop(old);
    EXPECT_TRUE(mixer.isPlaying(fresh));
    EXPECT_FLOAT_EQ(render(mixer, kSettled + 1)[2 * kSettled], 0.5f);
}

TEST(Mixer, FullMixerCutsTheOldestOneShotButKeepsLoops) {
    Mixer mixer(3);
    VoiceId loop = mixer.play(constant(0.1f, 1000), 1.0f, 1.0f, true);
    VoiceId first = mixer.play(constant(0.1f, 1000));
    VoiceId second = mixer.play(constant(0.1f, 1000));
    // Three voices already fill the mixer. The loop is older than first, yet first is cut, because
    // only one-shots may be.
    VoiceId third = mixer.play(constant(0.1f, 1000));
    EXPECT_TRUE(mixer.isPlaying(loop));
    EXPECT_FALSE(mixer.isPlaying(first));
    EXPECT_TRUE(mixer.isPlaying(second));
    EXPECT_TRUE(mixer.isPlaying(third));

    Mixer loopsOnly(1);
    VoiceId kept = loopsOnly.play(constant(0.1f, 1000), 1.0f, 1.0f, true);
    // With nothing but a loop to cut, the new clip is refused instead.
    EXPECT_EQ(loopsOnly.play(constant(0.1f, 1000)), kNoVoice);
    EXPECT_TRUE(loopsOnly.isPlaying(kept));
}

TEST(Mixer, RejectsClipsThatCannotPlay) {
    Mixer mixer;
    EXPECT_EQ(mixer.play(nullptr), kNoVoice);
    EXPECT_EQ(mixer.play(makeClip("empty", 1, {})), kNoVoice);
    // makeClip refuses three channels by returning null, which play in turn answers with kNoVoice.
    EXPECT_EQ(makeClip("three channels", 3, {0, 0, 0}), nullptr);
}

TEST(Mixer, BadNumbersPlayAsSilenceNotNoise) {
    Mixer mixer;
    // The bad values are volume, pitch and pan. An infinite pitch let through would run past all
    // 4800 frames at once and end the voice.
    VoiceId v = mixer.play(constant(0.5f, 4800), NAN, INFINITY, false, NAN);
    auto out = render(mixer, 100);
    for (float s : out) ASSERT_EQ(s, 0.0f);
    EXPECT_TRUE(mixer.isPlaying(v));  // pitch 0: held in place, like a stopped tape
}

// The device thread renders while the main thread starts and stops voices.
TEST(Mixer, RenderAndControlFromTwoThreads) {
    Mixer mixer(16);
    ClipPtr clip = sine(440, 0.05);
    std::atomic<bool> done{false};
    std::thread device([&] {
        std::vector<float> buffer(512 * 2);
        while (!done) {
            mixer.render(buffer.data(), 512);
            for (float s : buffer) ASSERT_TRUE(std::isfinite(s));
        }
    });
    for (int i = 0; i < 20000; ++i) {
        // Looping voices are the ones with i % 3 == 0, and the same rounds stop them below, so
        // loops do not pile up and fill the 16 places.
        VoiceId v = mixer.play(clip, 0.5f, 1.0f + (i % 5) * 0.25f, i % 3 == 0);
        if (i % 2) mixer.pause(v);
        if (i % 7 == 0) mixer.seek(v, 0.01);
        if (i % 3 == 0) mixer.stop(v);
        if (i % 100 == 0) mixer.releaseFinished();
    }
    // Must come before join, since the device thread renders until it sees the flag.
    done = true;
    device.join();
    // Voices paused above would hold their places for good, so everything is stopped, and 2000
    // more frames let the fades finish.
    mixer.stopAll();
    std::vector<float> tail(2000 * 2);
    mixer.render(tail.data(), 2000);
    EXPECT_EQ(mixer.voicesInUse(), 0);
}

// Headless runs that nobody hears only advance the voices; their state must move
// exactly as when the sound is made.
TEST(Mixer, AdvancingSilentlyKeepsThePlaybackStateOfRendering) {
    // Both mixers get the same calls. The four voices cover a plain end, a loop seam, an end at a
    // fractional pitch, and a stop with its fade.
    struct Voices {
        Mixer mixer;
        VoiceId once, looped, high, stopped;
        Voices() {
            once = mixer.play(sine(440, 0.3), 0.5f);
            looped = mixer.play(sine(220, 0.1), 0.4f, 1.0f, true);
            high = mixer.play(sine(330, 0.5), 0.3f, 2.7f);
            stopped = mixer.play(sine(550, 1.0), 0.5f);
        }
    };
    Voices heard, silent;
    for (int step = 0; step < 40; ++step) {
        // Uneven block sizes make ends and seams fall at different points inside a block.
        const int frames = 800 + 37 * step;
        if (step == 5) {
            heard.mixer.stop(heard.stopped);
            silent.mixer.stop(silent.stopped);
        }
        render(heard.mixer, frames);
        silent.mixer.advance(frames);
        for (VoiceId Voices::*v : {&Voices::once, &Voices::looped, &Voices::high, &Voices::stopped}) {
            ASSERT_EQ(heard.mixer.isPlaying(heard.*v), silent.mixer.isPlaying(silent.*v)) << "step " << step;
            // Compared exactly, not nearly: advance has to step the position with the same
            // rounding as render.
            ASSERT_EQ(heard.mixer.time(heard.*v), silent.mixer.time(silent.*v)) << "step " << step;
        }
        ASSERT_EQ(heard.mixer.voicesInUse(), silent.mixer.voicesInUse()) << "step " << step;
    }
    EXPECT_FALSE(silent.mixer.isPlaying(silent.once));
    EXPECT_TRUE(silent.mixer.isPlaying(silent.looped));
}

}  // namespace
}  // namespace engine

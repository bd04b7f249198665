/*
 * Renders the synth's one-shot clips and ambient loops and checks the samples as numbers: level,
 * silence at the ends, seams, pitch, repeatability and length. The clips come from two tables, and
 * the rendered results are held in function-local statics, so tests share them read-only. The list
 * of built clips follows the order of the table of makers, and tests walk both with one index.
 * Tests of pitch, variation and duration render their own clips, since they need other arguments.
 */
#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "engine/audio/mixer.h"
#include "engine/audio/synth_dsp.h"
#include "tests/engine/audio/signal_measure.h"

namespace engine {
namespace {

using namespace engine::synth;
using testing::channelOf;
using testing::peakFrequency;

// A clip recipe with the channel count its result must have; the name appears in failure messages.
struct Made {
    const char* name;
    std::function<ClipPtr()> make;
    int channels;
};

const std::vector<Made>& everyClip() {
    // The lambdas are needed because default arguments are not part of a function's type: a
    // function taking a note cannot be stored as one taking nothing.
    static const std::vector<Made> all = {
        {"rocker click", [] { return click(ClickStyle::SwitchRocker); }, 1},
        {"toggle click", [] { return click(ClickStyle::Toggle); }, 1},
        {"push button click", [] { return click(ClickStyle::PushButton); }, 1},
        {"bubble pop", [] { return bubblePop(3); }, 1},
        {"wood knock", [] { return woodKnock(); }, 1},
        {"thud", [] { return thud(); }, 1},
        {"glass break", [] { return glassBreak(); }, 2},
        {"metal hit", [] { return metalHit(); }, 1},
        {"ball click", [] { return ballClick(); }, 1},
        {"bell", [] { return bell(660); }, 1},
        {"swoosh", [] { return swoosh(); }, 2},
        {"piano", [] { return piano(); }, 1},
        {"electric piano", [] { return electricPiano(); }, 1},
        {"organ", [] { return organ(); }, 1},
        {"soft pad", [] { return softPad(); }, 1},
        {"plucked string", [] { return pluckedString(); }, 1},
    };
    return all;
}

// Clips take a while to build; each is built once for the whole run.
const std::vector<ClipPtr>& builtClips() {
    // The lambda runs once, on the first call, and keeps the order of everyClip(), so index i
    // means the same sound in both lists.
    static const std::vector<ClipPtr> all = [] {
        std::vector<ClipPtr> clips;
        for (const Made& m : everyClip()) clips.push_back(m.make());
        return clips;
    }();
    return all;
}

// Pairs a rendered loop with its expected channel count. Rendering happens on the first call, and
// later tests read the same clips.
const std::vector<std::pair<ClipPtr, int>>& everyLoop() {
    static const std::vector<std::pair<ClipPtr, int>> all = [] {
        std::vector<std::pair<ClipPtr, int>> loops;
        for (Ambience kind : {Ambience::Sea, Ambience::Rain, Ambience::Fire, Ambience::River, Ambience::Birds,
                              Ambience::NightInsects, Ambience::KeyboardTyping})
            loops.emplace_back(ambientLoop(kind), 2);
        return loops;
    }();
    return all;
}

// Looks a loop up by the name stored in the clip itself. Returns null when nothing matches, so
// callers must check before using the result.
ClipPtr loopNamed(const std::string& name) {
    for (const auto& [clip, channels] : everyLoop())
        if (clip && clip->name == name) return clip;
    return nullptr;
}

// An ASSERT in here leaves this helper only; the calling test goes on to its next clip. The length
// check asks for more than a fiftieth of a second (20 ms).
void expectPlayable(const ClipPtr& clip, const std::string& name, int channels) {
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_EQ(clip->channels, channels) << name;
    EXPECT_EQ(clip->sampleRate, kAudioSampleRate) << name;
    EXPECT_GT(clip->frames(), kAudioSampleRate / 50) << name;
    // One pass gathers the figures over the interleaved samples, so a stereo clip is measured as a
    // single stream.
    float peak = 0;
    double sum = 0, squares = 0;
    for (float v : clip->samples) {
        // Has to come before the peak: std::max(peak, NaN) returns peak, so a NaN would not show
        // there.
        ASSERT_TRUE(std::isfinite(v)) << name;
        peak = std::max(peak, std::fabs(v));
        sum += v;
        squares += static_cast<double>(v) * v;
    }
    const double n = static_cast<double>(clip->samples.size());
    EXPECT_LE(peak, 1.0f) << name;
    EXPECT_GT(peak, 0.3f) << name << " is nearly silent";
    // The peak alone would accept a lone spike: one sample of 0.5 among 48000 zeros passes the 0.3
    // limit, but its RMS is about 0.0023 and fails here.
    EXPECT_GT(std::sqrt(squares / n), 0.005) << name << " is nearly silent";
    EXPECT_LT(std::fabs(sum / n), 0.002) << name << " carries DC";
}

TEST(Synth, EveryOneShotIsAudibleFiniteAndInRange) {
    for (size_t i = 0; i < everyClip().size(); ++i)
        expectPlayable(builtClips()[i], everyClip()[i].name, everyClip()[i].channels);
}

TEST(Synth, EveryLoopIsAudibleFiniteAndInRange) {
    for (const auto& [clip, channels] : everyLoop()) {
        // Checked here as well as in expectPlayable, because clip->name is read to make that
        // call's argument.
        ASSERT_NE(clip, nullptr);
        expectPlayable(clip, clip->name, channels);
        // Ambiences are listened to for minutes: a short one is heard repeating.
        EXPECT_GE(clip->length(), channels == 2 ? 8.0 : 1.5) << clip->name;
    }
}

// One-shots end in silence (no click when they stop) and start from near it: a strike's
// first sample may be part of its attack, but not a jump to full level.
TEST(Synth, OneShotsStartAndEndQuietly) {
    for (size_t i = 0; i < everyClip().size(); ++i) {
        const Made& m = everyClip()[i];
        const ClipPtr& clip = builtClips()[i];
        const auto& s = clip->samples;
        for (int c = 0; c < clip->channels; ++c) {
            EXPECT_LT(std::fabs(s[static_cast<size_t>(c)]), 0.15f) << m.name;
            // Picks channel c of the last frame. In stereo, c = 0 gives size - 2 and c = 1 gives
            // size - 1.
            EXPECT_LT(std::fabs(s[s.size() - static_cast<size_t>(clip->channels - c)]), 0.001f) << m.name;
        }
    }
}

// The step from the last frame back to the first is no bigger than the steps around it:
// a seam would stand out as a jump several times the usual size.
TEST(Synth, LoopsJoinWithoutAJumpAtTheSeam) {
    // Samples looked at on each side of the join. The indexing below needs a channel at least this
    // long.
    const size_t window = 480;
    for (const auto& [clip, channels] : everyLoop()) {
        for (int c = 0; c < channels; ++c) {
            const std::vector<float> x = channelOf(clip->samples, channels, c);
            const size_t n = x.size();
            double squares = 0;
            for (size_t i = 0; i + 1 < window; ++i) {
                // Steps inside the first and the last window. At i = 478, b ends on x[n - 1], so
                // the step across the join is not part of the average it is compared with.
                double a = x[i + 1] - x[i], b = x[n - window + i + 1] - x[n - window + i];
                squares += a * a + b * b;
            }
            // RMS of the 2 * 479 = 958 steps. With a typical step of 0.01 the seam may be about
            // 0.04; the 1e-6 leaves room for rounding when the ends are nearly flat.
            const double typical = std::sqrt(squares / (2.0 * (window - 1)));
            const double seam = std::fabs(x[0] - x[n - 1]);
            EXPECT_LE(seam, 4.0 * typical + 1e-6) << clip->name << " channel " << c;
        }
    }
}

// The seam test above would miss a loop whose ends were simply faded to nothing.
TEST(Synth, ContinuousLoopsDoNotDipAtTheSeam) {
    // These strings must equal the names the clips carry, or loopNamed() returns null and the test
    // stops.
    for (const char* name : {"rain", "fire", "river"}) {
        ClipPtr clip = loopNamed(name);
        ASSERT_NE(clip, nullptr) << name;
        const std::vector<float> left = channelOf(clip->samples, clip->channels, 0);
        const size_t edge = 2400;
        // The edges are judged against the loop's own loudness: with a whole RMS of 0.1, the first
        // and the last 2400 samples must each exceed 0.03.
        const double whole = testing::rms(left);
        EXPECT_GT(testing::rms(left, 0, edge), 0.3 * whole) << clip->name;
        EXPECT_GT(testing::rms(left, left.size() - edge), 0.3 * whole) << clip->name;
    }
}

TEST(Synth, InstrumentsSoundAtTheirBaseNote) {
    struct Case { const char* name; std::function<ClipPtr(int)> make; int note; };
    const Case cases[] = {
        {"piano", piano, 67},         {"piano", piano, 45},           {"piano", piano, 84},
        {"electric piano", electricPiano, 57}, {"organ", organ, 57}, {"soft pad", softPad, 66},
        {"plucked string", pluckedString, 66}, {"plucked string", pluckedString, 40},
    };
    for (const Case& c : cases) {
        ClipPtr clip = c.make(c.note);
        ASSERT_NE(clip, nullptr);
        EXPECT_FALSE(clip->octaves.empty()) << c.name << ": needs octave copies to be pitched up";
        // Past the attack, where the tone has settled.
        std::vector<float> body(clip->samples.begin() + kAudioSampleRate / 10, clip->samples.end());
        const double expected = midiToHz(c.note);
        // The range starts above the octave below and reaches the eighth harmonic, so a stronger
        // overtone is found and fails the test. With A4 at 440 Hz, note 57 is 220 Hz: the search
        // covers 165 to 1760 Hz and accepts 2.2 Hz either way.
        EXPECT_NEAR(peakFrequency(body, kAudioSampleRate, 0.75 * expected, 8 * expected), expected, expected * 0.01)
            << c.name << " note " << c.note;
    }
}

// A piano's partials run sharp of the harmonic series (stiff strings); that is much of
// what makes it sound like a piano and not an organ.
TEST(Synth, PianoPartialsAreStretched) {
    ClipPtr clip = piano(57);
    std::vector<float> body(clip->samples.begin() + kAudioSampleRate / 20, clip->samples.end());
    const double f0 = midiToHz(57);
    // The window holds the tenth partial but neither the ninth nor the eleventh of a nearly
    // harmonic tone. It includes 10 * f0 itself, so an unstretched partial is found there and
    // fails the lower limit below. For f0 = 220 Hz the result must lie between 2204.4 and 2310 Hz.
    const double tenth = peakFrequency(body, kAudioSampleRate, 9.7 * f0, 10.6 * f0);
    EXPECT_GT(tenth, 10.02 * f0);
    EXPECT_LT(tenth, 10.5 * f0);
}

TEST(Synth, SameArgumentsGiveTheSameSamples) {
    // Renders again and compares with the held clip sample by sample, with no tolerance, so
    // randomness must follow from the arguments alone.
    for (size_t i = 0; i < everyClip().size(); ++i)
        EXPECT_EQ(everyClip()[i].make()->samples, builtClips()[i]->samples) << everyClip()[i].name;
    EXPECT_EQ(ambientLoop(Ambience::Rain, 7)->samples, ambientLoop(Ambience::Rain, 7)->samples);
}

TEST(Synth, VariationsAreDifferentTakes) {
    // The makers take the variation as their sole argument; the lambdas fix the swoosh's length
    // and the kind of ambience.
    struct Case { const char* name; std::function<ClipPtr(std::uint32_t)> make; };
    const Case cases[] = {
        {"bubble pop", bubblePop},
        {"wood knock", woodKnock},
        {"glass break", glassBreak},
        {"swoosh", [](std::uint32_t v) { return swoosh(0.35, v); }},
        {"rain", [](std::uint32_t v) { return ambientLoop(Ambience::Rain, v); }},
    };
    for (const Case& c : cases) EXPECT_NE(c.make(1)->samples, c.make(2)->samples) << c.name;
}

TEST(Synth, TimedSoundsLastAboutAsLongAsAsked) {
    // The tolerance scales with the request: 0.15 s may come out between 0.135 and 0.165 s.
    for (double seconds : {0.15, 0.35, 1.0}) EXPECT_NEAR(swoosh(seconds)->length(), seconds, seconds * 0.1) << seconds;
}

}  // namespace
}  // namespace engine

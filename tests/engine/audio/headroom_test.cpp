// The master bus keeps headroom and voices never click: what a capture of real play shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/audio/synth.h"
#include "tests/engine/audio/signal_measure.h"

namespace engine {
namespace {

using testing::channelOf;
using testing::rms;

std::vector<float> render(Mixer& mixer, int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    mixer.render(out.data(), frames);
    return out;
}

// Samples a 16-bit capture would write at full scale.
int fullScaleSamples(const std::vector<float>& out) {
    int n = 0;
    for (float s : out) n += std::abs(std::lrint(s * 32767.0f)) >= 32767;
    return n;
}

// From silence before the first sample when `from` is 0.
float largestStep(const std::vector<float>& mono, size_t from, size_t to) {
    float step = from == 0 ? std::fabs(mono[0]) : 0.0f;
    for (size_t i = from + 1; i < to && i < mono.size(); ++i) step = std::max(step, std::fabs(mono[i] - mono[i - 1]));
    return step;
}

// Five fingers popping at once, and ten-finger chords on each instrument (two octaves of
// C major, struck together at the piano's loudness), stay below full scale.
TEST(Headroom, ManyVoicesAtOnceNeverReachFullScale) {
    struct Case {
        const char* what;
        std::function<void(Mixer&)> play;
    };
    auto chord = [](ClipPtr clip, int sampledAt) {
        return [clip, sampledAt](Mixer& m) {
            for (int note : {48, 52, 55, 60, 64, 67, 72, 76, 79, 84})
                m.play(clip, 0.9f, std::pow(2.0f, static_cast<float>(note - sampledAt) / 12.0f));
        };
    };
    const Case cases[] = {
        {"five pops", [](Mixer& m) { for (std::uint32_t v = 0; v < 5; ++v) m.play(synth::bubblePop(v)); }},
        {"piano chord", chord(synth::piano(67), 67)},
        {"electric piano chord", chord(synth::electricPiano(57), 57)},
        {"plucked string chord", chord(synth::pluckedString(66), 66)},
    };
    for (const Case& c : cases) {
        Mixer mixer;
        c.play(mixer);
        auto out = render(mixer, Mixer::kSampleRate * 2);
        EXPECT_EQ(fullScaleSamples(out), 0) << c.what;
        EXPECT_GT(testing::peak(out), 0.5f) << c.what;  // held back, not crushed
    }
}

// A single voice below the limiter's threshold passes through untouched: its loudness is
// the clip's own, and one-shots start from silence, so the mixer has no fade to add.
TEST(Headroom, ASinglePopKeepsItsLoudness) {
    for (std::uint32_t variation = 0; variation < 5; ++variation) {
        ClipPtr pop = synth::bubblePop(variation);
        EXPECT_LT(std::fabs(pop->samples.front()), 0.01f) << variation;
        Mixer mixer;
        mixer.play(pop);
        auto out = channelOf(render(mixer, pop->frames() + Mixer::kLookAheadFrames), 2, 0);
        for (size_t i = 0; i < pop->samples.size(); ++i)
            ASSERT_FLOAT_EQ(out[i + Mixer::kLookAheadFrames], pop->samples[i]) << variation << " at " << i;
    }
}

// The master bus limiter over signals that reach it. Its threshold (0.89 of full scale)
// and release time (150 ms) are the mixer's.
TEST(Headroom, TheLimiterKeepsTheSignActsAheadOfPeaksAndRecoversInItsReleaseTime) {
    constexpr int kRate = Mixer::kSampleRate;
    constexpr int kDelay = Mixer::kLookAheadFrames;
    constexpr float kThreshold = 0.89f;
    constexpr int kReleaseFrames = kRate * 15 / 100;
    auto level = [](float v, int frames) { return std::vector<float>(static_cast<size_t>(frames), v); };
    auto sine = [](float amplitude, int frames) {
        std::vector<float> s(static_cast<size_t>(frames));
        for (size_t i = 0; i < s.size(); ++i)
            s[i] = amplitude * static_cast<float>(std::sin(2.0 * 3.14159265358979 * 440.0 * static_cast<double>(i) / kRate));
        return s;
    };
    auto join = [](std::vector<std::vector<float>> parts) {
        std::vector<float> all;
        for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    struct Case {
        const char* what;
        std::vector<float> in;  // starts and ends at silence, so the mixer fades no edge
        int loudEnds = -1;      // the first quiet frame after a loud part, when there is one to recover from
        float loud = 0;
        bool untouched = false;
    };
    const Case cases[] = {
        {"a loud negative burst", join({level(0, 480), level(-1.6f, 4800), level(0, 4800)})},
        {"a step up", join({level(0, 480), level(0.3f, 4800), level(1.6f, 9600), level(0, 480)})},
        {"a step down", join({level(0, 480), level(1.6f, 9600), level(0.3f, kRate), level(0, 480)}), 480 + 9600, 1.6f},
        {"a sine at full scale", join({sine(1.0f, kRate / 2), level(0, 480)})},
        {"a sine just under the threshold", join({sine(0.85f, kRate / 2), level(0, 480)}), -1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mixer mixer;
        mixer.play(makeClip("signal", 1, c.in));
        const std::vector<float> out = channelOf(render(mixer, static_cast<int>(c.in.size()) + kDelay), 2, 0);
        float loudest = 0;
        for (size_t i = 0; i < c.in.size(); ++i) {
            const float heard = out[i + kDelay];
            loudest = std::max(loudest, std::fabs(heard));
            if (c.untouched) {
                ASSERT_FLOAT_EQ(heard, c.in[i]) << i;
            }
            if (c.in[i] != 0) {
                ASSERT_EQ(heard > 0, c.in[i] > 0) << "sign flipped at " << i;
            }
        }
        // The gain is already down when a peak arrives: it is held near the threshold, with
        // only a little left for the soft knee to bend.
        EXPECT_LT(loudest, kThreshold + 0.02f);
        if (c.loudEnds < 0) continue;
        // Back up from the loud part's gain over the release time, as an exponential glide.
        const float held = kThreshold / c.loud;
        const auto gainAfter = [&](int frames) {
            const size_t i = static_cast<size_t>(c.loudEnds + frames);
            return out[i + kDelay] / c.in[i];
        };
        EXPECT_NEAR(gainAfter(kReleaseFrames / 10), 1 - (1 - held) * std::exp(-0.1f), 0.02f);
        EXPECT_NEAR(gainAfter(kReleaseFrames), 1 - (1 - held) * std::exp(-1.0f), 0.02f);
        EXPECT_NEAR(gainAfter(kRate - 1), 1.0f, 1e-3f);
    }
}

// A clip that starts or ends on a step (a seamless loop begins mid-wave) is faded in and
// out over a couple of milliseconds instead of clicking.
TEST(Headroom, VoicesStartAndEndWithoutSteps) {
    ClipPtr river = synth::ambientLoop(synth::Ambience::River);
    std::vector<float> step(4800, 0.5f);
    struct Case {
        const char* what;
        ClipPtr clip;
        bool loop;
    };
    const Case cases[] = {
        {"river loop", river, true},
        {"a clip that starts and ends on 0.5", makeClip("step", 1, step), false},
    };
    for (const Case& c : cases) {
        Mixer mixer;
        mixer.play(c.clip, 1.0f, 1.0f, c.loop);
        auto out = channelOf(render(mixer, 6000), 2, 0);
        EXPECT_LT(largestStep(out, 0, 96), 0.02f) << c.what;   // the start
        if (!c.loop) {
            EXPECT_LT(largestStep(out, 4700, 4900), 0.02f) << c.what;  // the end
        }
    }
}

// A note let go under a damper dies away over tens of milliseconds, not in two.
TEST(Headroom, ADampedNoteFadesOverTensOfMilliseconds) {
    ClipPtr note = synth::piano(60);
    Mixer mixer;
    VoiceId v = mixer.play(note, 0.8f);
    render(mixer, 4800);
    mixer.setVolume(v, 0.0f, 0.06f);
    auto out = channelOf(render(mixer, 4800), 2, 0);
    const size_t ms = Mixer::kSampleRate / 1000;
    EXPECT_GT(rms(out, 20 * ms, 30 * ms), 0.3 * rms(out, 0, 10 * ms));  // still sounding at 20 ms
    EXPECT_LT(testing::peak(std::vector<float>(out.begin() + 62 * static_cast<long>(ms), out.end())), 1e-6f);
    mixer.stop(v, 0.06f);
    EXPECT_FALSE(mixer.isPlaying(v));
}

}  // namespace
}  // namespace engine

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/synth.h"
#include "engine/audio/synth_dsp.h"
#include "tests/engine/audio/signal_measure.h"

namespace engine {
namespace {

using namespace engine::synth;
using testing::channelOf;

struct Named {
    std::string name;
    ClipPtr clip;
};

const std::vector<Named>& arcadeClips() {
    static const std::vector<Named> all = [] {
        std::vector<Named> out;
        const char* names[] = {"blip", "coin", "jump", "land", "hit", "game over", "medal", "flipper", "bumper"};
        for (int k = 0; k <= static_cast<int>(ArcadeSound::Bumper); ++k)
            for (std::uint32_t v : {0u, 3u, 9u})
                out.push_back({std::string(names[k]) + " " + std::to_string(v), arcadeSound(static_cast<ArcadeSound>(k), v)});
        return out;
    }();
    return all;
}

const std::vector<Named>& loops() {
    static const std::vector<Named> all = {{"calm", musicLoop(MusicLoop::Calm)}, {"arcade", musicLoop(MusicLoop::Arcade)}};
    return all;
}

// Never near full scale: about -6 dBFS at most, and clearly audible.
void expectLevel(const Named& n, int channels) {
    ASSERT_NE(n.clip, nullptr) << n.name;
    EXPECT_EQ(n.clip->channels, channels) << n.name;
    ASSERT_GT(n.clip->frames(), kAudioSampleRate / 20) << n.name;
    for (float v : n.clip->samples) ASSERT_TRUE(std::isfinite(v)) << n.name;
    EXPECT_LE(testing::peak(n.clip->samples), 0.5f) << n.name;
    EXPECT_GT(testing::peak(n.clip->samples), 0.3f) << n.name;
    EXPECT_GT(testing::rms(n.clip->samples), 0.02) << n.name;
    EXPECT_LT(std::fabs(testing::mean(n.clip->samples)), 0.002) << n.name << " carries DC";
}

TEST(ArcadeSynth, EveryClipIsAudibleAndWellBelowFullScale) {
    for (const Named& n : arcadeClips()) expectLevel(n, 1);
    for (const Named& n : loops()) expectLevel(n, 2);
}

// A sound that starts or stops away from zero clicks.
TEST(ArcadeSynth, OneShotsStartAndEndAtSilence) {
    for (const Named& n : arcadeClips()) {
        const auto& s = n.clip->samples;
        EXPECT_LT(std::fabs(s.front()), 0.001f) << n.name;
        EXPECT_LT(std::fabs(s.back()), 0.001f) << n.name;
    }
}

// The last frame flows into the first: the step across the join is no bigger than the
// steps beside it, and the ends are not faded out to hide a seam (compared with the same
// moment of the other bars: the music breathes with its beat).
TEST(ArcadeSynth, MusicLoopsJoinWithoutASeam) {
    const size_t window = 480;
    for (const Named& n : loops()) {
        for (int c = 0; c < 2; ++c) {
            const std::vector<float> x = channelOf(n.clip->samples, 2, c);
            const size_t len = x.size();
            double squares = 0, biggest = 0;
            for (size_t i = 0; i + 1 < window; ++i) {
                const double a = x[i + 1] - x[i], b = x[len - window + i + 1] - x[len - window + i];
                squares += a * a + b * b;
                biggest = std::max({biggest, std::fabs(a), std::fabs(b)});
            }
            const double typical = std::sqrt(squares / (2.0 * (window - 1)));
            const double seam = std::fabs(x[0] - x[len - 1]);
            EXPECT_LE(seam, 4.0 * typical + 1e-6) << n.name << " channel " << c;
            EXPECT_LE(seam, biggest + 1e-6) << n.name << " channel " << c;
            const size_t bar = len / 8, edge = 2400;
            double starts = 0, ends = 0;
            for (size_t k = 1; k < 8; ++k) {
                starts += testing::rms(x, k * bar, k * bar + edge) / 7;
                ends += testing::rms(x, k * bar - edge, k * bar) / 7;
            }
            EXPECT_GT(testing::rms(x, 0, edge), 0.5 * starts) << n.name << " dips at its start";
            EXPECT_GT(testing::rms(x, len - edge), 0.5 * ends) << n.name << " dips at its end";
        }
    }
}

// Eight bars exactly: a loop a fraction of a beat long or short stumbles at every repeat.
TEST(ArcadeSynth, MusicLoopsAreWholeBars) {
    EXPECT_EQ(loops()[0].clip->frames(), 8 * 4 * kAudioSampleRate * 60 / 72);
    EXPECT_EQ(loops()[1].clip->frames(), 8 * 4 * kAudioSampleRate * 60 / 120);
}

// Blips walk the C major pentatonic, so a run of them is a tune and not a row of beeps.
TEST(ArcadeSynth, BlipsSoundOnTheScale) {
    const int notes[] = {72, 74, 76, 79, 81, 84, 86, 88, 91, 93};
    for (std::uint32_t v = 0; v < 12; ++v) {
        ClipPtr clip = arcadeSound(ArcadeSound::Blip, v);
        const double expected = midiToHz(notes[v % 10]);
        EXPECT_NEAR(testing::peakFrequency(clip->samples, kAudioSampleRate, 400, 2000), expected, expected * 0.015)
            << "blip " << v;
    }
}

TEST(ArcadeSynth, AskingAgainSharesTheClipThatIsHeld) {
    ClipPtr a = arcadeSound(ArcadeSound::Coin);
    EXPECT_EQ(arcadeSound(ArcadeSound::Coin), a);
    EXPECT_NE(arcadeSound(ArcadeSound::Bumper, 1)->samples, arcadeSound(ArcadeSound::Bumper, 2)->samples);
    EXPECT_EQ(musicLoop(MusicLoop::Calm), loops()[0].clip);
}

}  // namespace
}  // namespace engine

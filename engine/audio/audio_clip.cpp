#include "engine/audio/audio_clip.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Windowed-sinc low-pass for halving and doubling the rate: flat to 0.207 of the faster
// rate and at least 74 dB down from 0.25 (Blackman window), so nothing folds back.
constexpr int kHalfTaps = 63;

const std::vector<float>& halfBandTaps() {
    static const std::vector<float> taps = [] {
        std::vector<float> t(2 * kHalfTaps + 1);
        const double cutoff = 0.2285;  // of the faster rate
        double sum = 0;
        for (int i = -kHalfTaps; i <= kHalfTaps; ++i) {
            double x = 2.0 * cutoff * i;
            double sinc = i == 0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
            double w = 0.42 + 0.5 * std::cos(std::numbers::pi * i / (kHalfTaps + 1)) +
                       0.08 * std::cos(2.0 * std::numbers::pi * i / (kHalfTaps + 1));
            t[i + kHalfTaps] = static_cast<float>(2.0 * cutoff * sinc * w);
            sum += t[i + kHalfTaps];
        }
        for (float& v : t) v = static_cast<float>(v / sum);
        return t;
    }();
    return taps;
}

std::shared_ptr<AudioClip> newClip(std::string name, int channels, std::vector<float> samples, int sampleRate) {
    if (channels != 1 && channels != 2) return nullptr;
    if (sampleRate <= 0) return nullptr;
    samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels));
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->channels = channels;
    clip->sampleRate = sampleRate;
    clip->samples = std::move(samples);
    return clip;
}

}  // namespace

ClipPtr makeClip(std::string name, int channels, std::vector<float> samples, int sampleRate) {
    return newClip(std::move(name), channels, std::move(samples), sampleRate);
}

ClipPtr makePitchedClip(std::string name, int channels, std::vector<float> samples, int octaveLevels,
                        int sampleRate) {
    auto clip = newClip(std::move(name), channels, std::move(samples), sampleRate);
    if (!clip) return nullptr;
    // Copy k: the clip halved k + 1 times (its band), then doubled twice (its rate).
    std::vector<float> halved = halveSampleRate(clip->samples, channels);
    for (int k = 1; k <= octaveLevels && halved.size() >= static_cast<size_t>(16 * channels); ++k) {
        halved = halveSampleRate(halved, channels);
        clip->octaves.push_back(doubleSampleRate(doubleSampleRate(halved, channels), channels));
    }
    return clip;
}

namespace {

// One channel of interleaved audio, with `pad` zeros on either side so that the filter loops
// below need no edge tests.
std::vector<float> paddedChannel(const std::vector<float>& samples, int channels, int channel, int pad) {
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    std::vector<float> out(frames + 2 * static_cast<size_t>(pad), 0.0f);
    for (size_t i = 0; i < frames; ++i) out[i + static_cast<size_t>(pad)] = samples[i * channels + channel];
    return out;
}

}  // namespace

std::vector<float> halveSampleRate(const std::vector<float>& samples, int channels) {
    const std::vector<float>& taps = halfBandTaps();
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    const size_t outFrames = (frames + 1) / 2;
    std::vector<float> out(outFrames * channels);
    for (int c = 0; c < channels; ++c) {
        const std::vector<float> x = paddedChannel(samples, channels, c, kHalfTaps + 1);
        for (size_t o = 0; o < outFrames; ++o) {
            // Centred on input frame 2o, which sits at 2o + kHalfTaps + 1 in x.
            const float* p = x.data() + 2 * o + 1;
            float acc = 0;
            for (size_t k = 0; k < taps.size(); ++k) acc += taps[k] * p[k];
            out[o * channels + c] = acc;
        }
    }
    return out;
}

std::vector<float> doubleSampleRate(const std::vector<float>& samples, int channels) {
    const std::vector<float>& taps = halfBandTaps();
    // The input sits on the even output frames with zeros between, and the low-pass fills
    // them in: an even output frame takes the odd taps, an odd one the even taps.
    std::vector<float> oddTaps, evenTaps;
    for (size_t k = 0; k < taps.size(); ++k) (k % 2 ? oddTaps : evenTaps).push_back(2.0f * taps[k]);
    const int half = kHalfTaps / 2 + 1;  // 32 for 63
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    std::vector<float> out(2 * frames * channels);
    for (int c = 0; c < channels; ++c) {
        const std::vector<float> x = paddedChannel(samples, channels, c, half + 1);
        for (size_t m = 0; m < frames; ++m) {
            // Input frame m + j - 31 sits at m + j + 2 in x.
            const float* p = x.data() + m + 2;
            float even = 0, odd = 0;
            for (size_t j = 0; j < oddTaps.size(); ++j) even += oddTaps[j] * p[j];
            for (size_t j = 0; j < evenTaps.size(); ++j) odd += evenTaps[j] * p[j];
            out[2 * m * channels + c] = even;
            out[(2 * m + 1) * channels + c] = odd;
        }
    }
    return out;
}

}  // namespace engine

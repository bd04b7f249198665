#include "engine/audio/audio_clip.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Windowed-sinc half-band low-pass: cutoff a little below the new Nyquist, Blackman window.
constexpr int kHalfTaps = 24;

const std::vector<float>& halfBandTaps() {
    static const std::vector<float> taps = [] {
        std::vector<float> t(2 * kHalfTaps + 1);
        const double cutoff = 0.45 * 0.5;  // of the input rate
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

}  // namespace

namespace {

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
    // Reserved up front: each level is read from the one before it.
    clip->octaves.reserve(static_cast<size_t>(octaveLevels > 0 ? octaveLevels : 0));
    const std::vector<float>* previous = &clip->samples;
    for (int level = 0; level < octaveLevels && previous->size() >= static_cast<size_t>(4 * channels); ++level) {
        clip->octaves.push_back(halveSampleRate(*previous, channels));
        previous = &clip->octaves.back();
    }
    return clip;
}

std::vector<float> halveSampleRate(const std::vector<float>& samples, int channels) {
    const std::vector<float>& taps = halfBandTaps();
    const int frames = static_cast<int>(samples.size()) / channels;
    const int outFrames = (frames + 1) / 2;
    std::vector<float> out(static_cast<size_t>(outFrames) * channels);
    for (int o = 0; o < outFrames; ++o) {
        const int centre = 2 * o;
        for (int c = 0; c < channels; ++c) {
            double acc = 0;
            for (int k = -kHalfTaps; k <= kHalfTaps; ++k) {
                int i = centre + k;
                if (i < 0 || i >= frames) continue;
                acc += taps[k + kHalfTaps] * samples[static_cast<size_t>(i) * channels + c];
            }
            out[static_cast<size_t>(o) * channels + c] = static_cast<float>(acc);
        }
    }
    return out;
}

}  // namespace engine

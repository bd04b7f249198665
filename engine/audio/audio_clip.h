#pragma once
// An immutable block of sound shared between the mixer and every source that plays it.
#include <memory>
#include <string>
#include <vector>

namespace engine {

inline constexpr int kAudioSampleRate = 48000;

struct AudioClip {
    std::string name;
    int channels = 1;  // 1 or 2
    int sampleRate = kAudioSampleRate;
    std::vector<float> samples;  // interleaved
    // Band-limited copies for playing far above the clip's own pitch. Copy k (from 1) is for
    // pitches in [2^k, 2^(k+1)): it holds only what stays below Nyquist at 2^(k+1), sampled
    // at sampleRate / 2^(k-1), so it is read at a step in [2, 4) and the mixer's interpolation
    // works well inside the band.
    std::vector<std::vector<float>> octaves;

    int frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
    double length() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0; }
};

using ClipPtr = std::shared_ptr<const AudioClip>;

// Channels other than 1 or 2 are refused (null); a trailing partial frame is dropped.
ClipPtr makeClip(std::string name, int channels, std::vector<float> samples,
                 int sampleRate = kAudioSampleRate);

// Same, with octave copies for clips that are played far above their own pitch (instrument
// samples): enough for a pitch of 2^(octaveLevels + 1).
ClipPtr makePitchedClip(std::string name, int channels, std::vector<float> samples,
                        int octaveLevels = 4, int sampleRate = kAudioSampleRate);

// Halves the rate of interleaved audio after a low-pass just below the new Nyquist frequency.
std::vector<float> halveSampleRate(const std::vector<float>& samples, int channels);
// Doubles the rate of interleaved audio, filtering out the images above the old Nyquist.
std::vector<float> doubleSampleRate(const std::vector<float>& samples, int channels);

}  // namespace engine

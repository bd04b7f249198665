#pragma once
// Measurements the audio tests make on rendered sound.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::testing {

std::vector<float> channelOf(const std::vector<float>& interleaved, int channels, int channel);
// Frequency of the strongest component between lo and hi Hz (Hann-windowed DFT, refined
// between bins), over the first 16384 samples (zero-padded when shorter).
double peakFrequency(const std::vector<float>& mono, int sampleRate, double lo, double hi);
// Share of the power (first 16384 samples, Hann window) lying more than `tolerance` Hz from
// every multiple of `fundamental`: what a harmonic tone gains from aliasing or distortion.
double offHarmonicShare(const std::vector<float>& mono, int sampleRate, double fundamental, double tolerance);
double rms(const std::vector<float>& samples, size_t from = 0, size_t to = SIZE_MAX);
float peak(const std::vector<float>& samples);
double mean(const std::vector<float>& samples);

}  // namespace engine::testing

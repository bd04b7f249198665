/*
 * Measures signals for the audio tests, either from their spectrum or straight from the samples.
 * channelOf first takes one channel out of an interleaved mix; peakFrequency and offHarmonicShare
 * then share powerSpectrum and look at the first 16384 samples only, while rms, peak and mean read
 * levels directly.
 */
#include "tests/engine/audio/signal_measure.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>

namespace engine::testing {

namespace {

// Power spectrum of the Hann-windowed first n samples (n a power of two), by an in-place FFT.
std::vector<double> powerSpectrum(const std::vector<float>& x, size_t n) {
    std::vector<std::complex<double>> a(n);
    for (size_t i = 0; i < n; ++i) {
        double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n));
        // A signal shorter than n is padded with zeros.
        a[i] = i < x.size() ? x[i] * hann : 0.0;
    }
    // Puts the samples in bit-reversed order, as the in-place passes below need. j counts with its
    // bits mirrored (for n = 8: 4, 2, 6, 1, ...), and i < j swaps each pair once.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> wk = 1.0;
            for (size_t k = 0; k < len / 2; ++k, wk *= w) {
                std::complex<double> u = a[i + k], v = a[i + k + len / 2] * wk;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
    // For real input the upper half mirrors the lower, so bins 0 to n / 2 say it all.
    std::vector<double> power(n / 2 + 1);
    for (size_t k = 0; k < power.size(); ++k) power[k] = std::norm(a[k]);
    return power;
}

}  // namespace

std::vector<float> channelOf(const std::vector<float>& interleaved, int channels, int channel) {
    std::vector<float> out;
    for (size_t i = static_cast<size_t>(channel); i < interleaved.size(); i += static_cast<size_t>(channels))
        out.push_back(interleaved[i]);
    return out;
}

double peakFrequency(const std::vector<float>& mono, int sampleRate, double lo, double hi) {
    const size_t n = 16384;
    const std::vector<double> power = powerSpectrum(mono, n);
    const double binHz = static_cast<double>(sampleRate) / static_cast<double>(n);
    // Bin 0 and the last bin are left out so that the peak has a neighbour on both sides.
    const size_t first = std::max<size_t>(1, static_cast<size_t>(lo / binHz));
    const size_t last = std::min(power.size() - 2, static_cast<size_t>(hi / binHz) + 1);
    size_t best = first;
    for (size_t k = first; k <= last; ++k)
        if (power[k] > power[best]) best = k;
    // Parabola through the log power of the peak bin and its neighbours.
    double a = std::log(power[best - 1] + 1e-30);
    double b = std::log(power[best] + 1e-30);
    double c = std::log(power[best + 1] + 1e-30);
    double offset = 0.5 * (a - c) / (a - 2 * b + c);
    // Silence gives three equal logs and so 0 / 0; the bin's own centre is used then.
    if (!std::isfinite(offset)) offset = 0;
    // A peak at the edge of the range may have a stronger neighbour outside it, so the shift is
    // held to half a bin.
    return (static_cast<double>(best) + std::clamp(offset, -0.5, 0.5)) * binHz;
}

double offHarmonicShare(const std::vector<float>& mono, int sampleRate, double fundamental, double tolerance) {
    const size_t n = 16384;
    const std::vector<double> power = powerSpectrum(mono, n);
    const double binHz = static_cast<double>(sampleRate) / static_cast<double>(n);
    double off = 0, total = 0;
    // Starts at 1 to leave out any constant offset.
    for (size_t k = 1; k < power.size(); ++k) {
        const double hz = static_cast<double>(k) * binHz;
        total += power[k];
        if (std::fabs(hz - std::round(hz / fundamental) * fundamental) > tolerance) off += power[k];
    }
    return total > 0 ? off / total : 0;
}

double rms(const std::vector<float>& samples, size_t from, size_t to) {
    // The range excludes to and is cut at the end of the signal; an empty one gives 0.
    to = std::min(to, samples.size());
    if (to <= from) return 0;
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

float peak(const std::vector<float>& samples) {
    float p = 0;
    for (float v : samples) p = std::max(p, std::fabs(v));
    return p;
}

// Signs are kept, so a wave even about zero gives about 0 and a constant offset shows.
double mean(const std::vector<float>& samples) {
    double sum = 0;
    for (float v : samples) sum += v;
    return samples.empty() ? 0 : sum / static_cast<double>(samples.size());
}

}  // namespace engine::testing

#pragma once
// WAV files: a streaming writer for capturing the mix, and a small reader.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

enum class WavFormat { Float32, Pcm16 };

class WavWriter {
public:
    WavWriter() = default;
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    // Creates (or truncates) the file and writes a provisional header.
    bool open(const std::string& path, WavFormat format = WavFormat::Float32, int channels = 2,
              int sampleRate = kAudioSampleRate);
    // Appends interleaved frames; 16-bit output is clamped to [-1, 1]. False once the file
    // has failed or would pass the format's 4 GB limit.
    bool write(const float* interleaved, int frames);
    // Writes the final sizes into the header and closes; true if every write succeeded.
    bool close();

    bool isOpen() const { return file_ != nullptr; }
    std::int64_t framesWritten() const { return frames_; }

private:
    bool writeHeader();

    std::FILE* file_ = nullptr;
    WavFormat format_ = WavFormat::Float32;
    int channels_ = 2;
    int sampleRate_ = kAudioSampleRate;
    std::int64_t frames_ = 0;
    bool failed_ = false;
    std::vector<unsigned char> scratch_;
};

bool writeWav(const std::string& path, const AudioClip& clip, WavFormat format = WavFormat::Float32);

struct WavData {
    int channels = 0;
    int sampleRate = 0;
    std::vector<float> samples;  // interleaved, in [-1, 1] for PCM files
    int frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
};

// Reads 16- and 24-bit PCM and 32-bit float WAV files (plain or extensible headers).
// Anything else, or a damaged file, gives nullopt.
std::optional<WavData> readWav(const std::string& path);

}  // namespace engine

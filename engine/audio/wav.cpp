/*
 * Writes interleaved float samples to a WAV file piece by piece, and reads a whole WAV file back
 * into floats. A writer's open() puts down a header that claims zero frames, each write() appends
 * samples and counts frames, and close() rewrites the header with the final count. The first
 * failed write() latches a flag that blocks later writes and makes close() return false. Reading
 * loads all the bytes first, then walks the chunks until it meets the samples.
 */
#include "engine/audio/wav.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <unistd.h>

#include "engine/services/files.h"

namespace engine {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// The RIFF size field is 32 bits and counts up to 50 header bytes besides the data, so the 64 held
// back keep that sum from wrapping.
constexpr std::int64_t kMaxDataBytes = 0xFFFFFFFFLL - 64;

void put16(std::vector<unsigned char>& b, std::uint32_t v) {
    b.push_back(static_cast<unsigned char>(v & 0xFF));
    b.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}
void put32(std::vector<unsigned char>& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}
void putTag(std::vector<unsigned char>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(tag[i]));
}

std::uint32_t get16(const unsigned char* p) { return p[0] | (p[1] << 8); }
std::uint32_t get32(const unsigned char* p) {
    return get16(p) | (static_cast<std::uint32_t>(get16(p + 2)) << 16);
}

}  // namespace

// The result of close() is lost here, so a caller who needs to know that the file was completed
// must call close() itself.
WavWriter::~WavWriter() { close(); }

bool WavWriter::open(const std::string& path, WavFormat format, int channels, int sampleRate) {
    close();
    if (channels < 1 || channels > 8 || sampleRate <= 0) return false;
    std::string why;
    int fd = files::openOutput(path, why);
    if (fd < 0) return false;
    // Once fdopen succeeds the stream owns the descriptor and fclose releases both; only on
    // failure must the descriptor be closed by hand.
    file_ = ::fdopen(fd, "wb");
    if (!file_) {
        ::close(fd);
        return false;
    }
    format_ = format;
    channels_ = channels;
    sampleRate_ = sampleRate;
    frames_ = 0;
    failed_ = false;
    // Written now to take up the header's space, so that samples land straight after it.
    if (!writeHeader()) {
        std::fclose(file_);
        file_ = nullptr;
        return false;
    }
    return true;
}

// Float data needs the extended fmt chunk and a fact chunk; both forms put data at a fixed
// offset, so the header can be rewritten in place on close.
bool WavWriter::writeHeader() {
    const bool isFloat = format_ == WavFormat::Float32;
    const std::uint32_t bytesPerSample = isFloat ? 4 : 2;
    const std::uint32_t blockAlign = bytesPerSample * static_cast<std::uint32_t>(channels_);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames_ * blockAlign);
    std::vector<unsigned char> h;
    putTag(h, "RIFF");
    // Counts everything after this field: 4 for WAVE, 24 for the fmt chunk and 8 for the data
    // chunk's head make 36. Float adds 2 to fmt and a 12-byte fact chunk, making 50.
    put32(h, (isFloat ? 50u : 36u) + dataBytes);
    putTag(h, "WAVE");
    putTag(h, "fmt ");
    put32(h, isFloat ? 18 : 16);
    put16(h, isFloat ? kFormatFloat : kFormatPcm);
    put16(h, static_cast<std::uint32_t>(channels_));
    put32(h, static_cast<std::uint32_t>(sampleRate_));
    put32(h, static_cast<std::uint32_t>(sampleRate_) * blockAlign);
    put16(h, blockAlign);
    put16(h, bytesPerSample * 8);
    if (isFloat) {
        put16(h, 0);
        putTag(h, "fact");
        put32(h, 4);
        put32(h, static_cast<std::uint32_t>(frames_));
    }
    putTag(h, "data");
    put32(h, dataBytes);
    if (std::fseek(file_, 0, SEEK_SET) != 0) return false;
    return std::fwrite(h.data(), 1, h.size(), file_) == h.size();
}

bool WavWriter::write(const float* interleaved, int frames) {
    if (!file_ || failed_) return false;
    if (frames <= 0) return true;
    const bool isFloat = format_ == WavFormat::Float32;
    const std::int64_t bytesPerFrame = (isFloat ? 4 : 2) * channels_;
    // Checked before anything is written, so a refused block leaves no partial data. Stereo float
    // takes 8 bytes a frame, which allows 536870903 frames.
    if ((frames_ + frames) * bytesPerFrame > kMaxDataBytes) {
        failed_ = true;
        return false;
    }
    const size_t count = static_cast<size_t>(frames) * static_cast<size_t>(channels_);
    scratch_.clear();
    for (size_t i = 0; i < count; ++i) {
        float v = interleaved[i];
        if (isFloat) {
            std::uint32_t bits;
            std::memcpy(&bits, &v, 4);
            put32(scratch_, bits);
        } else {
            // NaN would pass through clamp, so non-finite values become silence first. Full scale
            // maps to 32767 and -32767; -32768 is never produced. Float output skips this and
            // keeps the exact bits.
            v = std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
            auto s = static_cast<std::int16_t>(std::lrint(v * 32767.0f));
            put16(scratch_, static_cast<std::uint16_t>(s));
        }
    }
    if (std::fwrite(scratch_.data(), 1, scratch_.size(), file_) != scratch_.size()) {
        failed_ = true;
        return false;
    }
    frames_ += frames;
    return true;
}

bool WavWriter::close() {
    if (!file_) return false;
    // After a failed write the header keeps its zero count. The fclose below stands left of its &&
    // so that it runs even then, and it also catches errors that surface only when buffered data
    // is flushed.
    bool ok = !failed_ && writeHeader();
    ok = std::fclose(file_) == 0 && ok;
    file_ = nullptr;
    return ok;
}

bool writeWav(const std::string& path, const AudioClip& clip, WavFormat format) {
    WavWriter writer;
    if (!writer.open(path, format, clip.channels, clip.sampleRate)) return false;
    // The result can be ignored because a failure is latched and comes back from close().
    writer.write(clip.samples.data(), clip.frames());
    return writer.close();
}

std::optional<WavData> readWav(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    std::vector<unsigned char> bytes;
    unsigned char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.insert(bytes.end(), buffer, buffer + got);
    std::fclose(f);

    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    std::uint32_t format = 0, channels = 0, rate = 0, bits = 0;
    const unsigned char* data = nullptr;
    size_t dataBytes = 0;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const unsigned char* chunk = bytes.data() + at;
        const size_t size = get32(chunk + 4);
        const size_t body = at + 8;
        // The loop condition guarantees body <= bytes.size(), so this subtraction can't wrap,
        // whereas adding a huge size to body could where size_t is 32 bits.
        if (size > bytes.size() - body) {
            if (std::memcmp(chunk, "data", 4) != 0) return std::nullopt;
            dataBytes = bytes.size() - body;  // a capture cut short: keep what is there
        } else {
            dataBytes = size;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16) return std::nullopt;
            format = get16(chunk + 8);
            channels = get16(chunk + 10);
            rate = get32(chunk + 12);
            bits = get16(chunk + 22);
            if (format == kFormatExtensible) {
                if (size < 40) return std::nullopt;
                format = get16(chunk + 8 + 24);  // first two bytes of the sub-format GUID
            }
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The walk ends here, so a fmt chunk has to come before the data; otherwise channels
            // is still 0 and the file is rejected below.
            data = bytes.data() + body;
            break;
        }
        // Chunks start on even offsets: a 5-byte body at 20 ends at 25, and the next chunk begins
        // at 26.
        at = body + size + (size & 1);
    }
    if (!data || channels < 1 || channels > 8 || rate == 0) return std::nullopt;

    WavData out;
    out.channels = static_cast<int>(channels);
    out.sampleRate = static_cast<int>(rate);
    const size_t width = bits / 8;
    // Must come before the division below, since a bit depth under 8 would make width zero.
    if (!((format == kFormatPcm && (bits == 16 || bits == 24)) || (format == kFormatFloat && bits == 32)))
        return std::nullopt;
    // Drops a trailing partial frame: 100 bytes of 24-bit stereo hold 33 whole samples, cut to 32.
    const size_t count = dataBytes / width / channels * channels;
    out.samples.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const unsigned char* p = data + i * width;
        if (format == kFormatFloat) {
            std::uint32_t raw = get32(p);
            float v;
            std::memcpy(&v, &raw, 4);
            out.samples[i] = v;
        } else if (bits == 16) {
            out.samples[i] = static_cast<std::int16_t>(get16(p)) / 32768.0f;
        } else {
            // The three bytes fill the top of the word so that the shift back down carries the
            // sign: FF FF FF becomes 0xFFFFFF00, then -1.
            std::int32_t v = static_cast<std::int32_t>((p[0] << 8) | (p[1] << 16) | (static_cast<std::uint32_t>(p[2]) << 24)) >> 8;
            out.samples[i] = static_cast<float>(v) / 8388608.0f;
        }
    }
    return out;
}

}  // namespace engine

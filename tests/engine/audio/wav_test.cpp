/*
 * Sends samples through WavWriter and back through readWav by way of files in the temp directory,
 * then tries the reader on damaged and cut-short files and the writer on a path it can't open. The
 * writer is closed before a file is read back, and that close is checked as well. Each test uses
 * file names of its own and removes its file when it runs to the end.
 */
#include "engine/audio/wav.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

std::string tempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("calmbox_wav_test_" + name)).string();
}

TEST(Wav, WrittenFilesReadBack) {
    struct Case { WavFormat format; int channels; float tolerance; };
    const std::vector<float> samples = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f, 0.123456f, -0.75f};
    // Float files must return the exact values; 16-bit files may be off by one step, about
    // 0.00003. The eight samples make four stereo frames or eight mono ones.
    for (Case c : {Case{WavFormat::Float32, 2, 0.0f}, Case{WavFormat::Pcm16, 2, 1.0f / 32767},
                   Case{WavFormat::Float32, 1, 0.0f}, Case{WavFormat::Pcm16, 1, 1.0f / 32767}}) {
        std::string path = tempPath("roundtrip.wav");
        WavWriter writer;
        ASSERT_TRUE(writer.open(path, c.format, c.channels, 48000));
        // Written in two pieces, as a capture is.
        int frames = static_cast<int>(samples.size()) / c.channels;
        ASSERT_TRUE(writer.write(samples.data(), 2));
        // The writer counts frames while the pointer moves in samples: after two stereo frames the
        // rest starts four floats in.
        ASSERT_TRUE(writer.write(samples.data() + 2 * c.channels, frames - 2));
        EXPECT_EQ(writer.framesWritten(), frames);
        ASSERT_TRUE(writer.close());

        auto read = readWav(path);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->channels, c.channels);
        EXPECT_EQ(read->sampleRate, 48000);
        ASSERT_EQ(read->samples.size(), samples.size());
        for (size_t i = 0; i < samples.size(); ++i) EXPECT_NEAR(read->samples[i], samples[i], c.tolerance) << i;
        std::remove(path.c_str());
    }
}

TEST(Wav, SixteenBitOutputClampsInsteadOfWrapping) {
    std::string path = tempPath("clamp.wav");
    // Scaled without a clamp, 1.7 would become 55703 and wrap to -9833 in 16 bits, a loud click of
    // the wrong sign. NaN has no nearest level and is expected as silence.
    const float loud[] = {1.7f, -3.0f, NAN, 0.5f};
    WavWriter writer;
    ASSERT_TRUE(writer.open(path, WavFormat::Pcm16, 1));
    writer.write(loud, 4);
    ASSERT_TRUE(writer.close());
    auto read = readWav(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_NEAR(read->samples[0], 1.0f, 1e-4);
    EXPECT_NEAR(read->samples[1], -1.0f, 1e-4);
    EXPECT_EQ(read->samples[2], 0.0f);
    std::remove(path.c_str());
}

TEST(Wav, ClipIsWrittenWithItsOwnLayout) {
    std::string path = tempPath("clip.wav");
    ClipPtr clip = makeClip("c", 2, {0.1f, 0.2f, 0.3f, 0.4f});
    ASSERT_TRUE(writeWav(path, *clip));
    auto read = readWav(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->channels, 2);
    EXPECT_EQ(read->frames(), 2);
    std::remove(path.c_str());
}

TEST(Wav, DamagedOrForeignFilesAreRefused) {
    std::string path = tempPath("bad.wav");
    auto writeBytes = [&](const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are on file before
        // readWav opens it. Opening also empties the file, so nothing of the previous case
        // remains.
        std::ofstream(path, std::ios::binary) << bytes;
    };
    // The explicit lengths are needed because these pieces contain zero bytes, at which a plain
    // literal would be cut off.
    const std::string header = std::string("RIFF") + std::string("\x24\0\0\0", 4) + "WAVE";
    const std::string fmt8bit = std::string("fmt ") + std::string("\x10\0\0\0\x01\0\x01\0\x80\xBB\0\0\x80\xBB\0\0\x01\0\x08\0", 20);
    const std::string hugeChunk = std::string("fmt ") + std::string("\xFF\xFF\xFF\x7F", 4);
    for (const std::string& bytes : {std::string(), std::string("not a wav file at all"), header, header + hugeChunk,
                                     header + fmt8bit + "data" + std::string("\x02\0\0\0\x10\x20", 6)}) {
        writeBytes(bytes);
        EXPECT_FALSE(readWav(path).has_value()) << bytes.size() << " bytes";
    }
    EXPECT_FALSE(readWav(tempPath("missing.wav")).has_value());
    std::remove(path.c_str());
}

// A capture whose header claims more data than the file holds (the run was killed)
// still gives the frames that are there.
TEST(Wav, CaptureCutShortStillReads) {
    std::string path = tempPath("short.wav");
    WavWriter writer;
    ASSERT_TRUE(writer.open(path, WavFormat::Pcm16, 1));
    const float s[] = {0.5f, 0.5f, 0.5f, 0.5f};
    writer.write(s, 4);
    ASSERT_TRUE(writer.close());
    {
        // Opening for both reading and writing keeps the contents; opening for output alone would
        // empty the file.
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(40);  // the data chunk's size in a 16-bit file
        // The size now claims 4096 bytes where four mono 16-bit frames take 8, so the frame count
        // has to come from what can really be read.
        f.write("\x00\x10\x00\x00", 4);
    }
    auto read = readWav(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->frames(), 4);
    std::remove(path.c_str());
}

TEST(Wav, OpenFailsForAnUnwritablePath) {
    WavWriter writer;
    EXPECT_FALSE(writer.open("/nonexistent-dir/x.wav"));
    // The null pointer goes with a count of 10, so a writer that isn't open must refuse before it
    // touches the data.
    EXPECT_FALSE(writer.write(nullptr, 10));
    EXPECT_FALSE(writer.close());
}

}  // namespace
}  // namespace engine

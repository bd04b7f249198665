// The piano heard, not just inspected: a scripted finger on A4 through the program's own
// command line, the mix written with --audio-out and its pitch measured.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/scene_table.h"
#include "engine/audio/wav.h"
#include "engine/runtime/options.h"
#include "engine/runtime/runner.h"
#include "engine/services/files.h"
#include "tests/support/harness.h"
#include "toys/piano/PianoTouchScript.h"
#include "toys/piano/scene.h"

namespace {

// The fundamental of a steady stretch of sound, from the first strong peak of its
// normalised autocorrelation (the first, so that a period of two cycles is not taken).
double fundamentalHz(const std::vector<float>& mono, int sampleRate, size_t from, size_t length) {
    const int minLag = sampleRate / 2000, maxLag = sampleRate / 100;
    std::vector<double> r(static_cast<size_t>(maxLag + 2), 0.0);
    double energy = 0;
    for (size_t i = from; i < from + length; ++i) energy += static_cast<double>(mono[i]) * mono[i];
    for (int lag = minLag; lag <= maxLag + 1; ++lag) {
        double sum = 0;
        for (size_t i = from; i < from + length; ++i) sum += static_cast<double>(mono[i]) * mono[i + static_cast<size_t>(lag)];
        r[static_cast<size_t>(lag)] = sum / energy;
    }
    double best = 0;
    for (int lag = minLag; lag <= maxLag; ++lag) best = std::fmax(best, r[static_cast<size_t>(lag)]);
    for (int lag = minLag + 1; lag <= maxLag; ++lag) {
        const double a = r[static_cast<size_t>(lag - 1)], b = r[static_cast<size_t>(lag)], c = r[static_cast<size_t>(lag + 1)];
        if (b >= 0.85 * best && b >= a && b >= c) {
            const double shift = 0.5 * (a - c) / (a - 2 * b + c);  // parabola through the peak
            return sampleRate / (lag + shift);
        }
    }
    return 0;
}

// Keeps the fundamental of a note around A4 and drops its (slightly stretched) upper partials,
// so that the measure is the note's own pitch: a second-order low-pass.
std::vector<float> lowPass(const std::vector<float>& x, int sampleRate, double hz) {
    const double w = 2 * 3.14159265358979 * hz / sampleRate, alpha = std::sin(w) / (2 * 0.7071), c = std::cos(w);
    const double a0 = 1 + alpha, b0 = (1 - c) / 2 / a0, b1 = (1 - c) / a0, b2 = b0, a1 = -2 * c / a0, a2 = (1 - alpha) / a0;
    std::vector<float> y(x.size());
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        const double out = b0 * x[i] + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x[i];
        y2 = y1;
        y1 = out;
        y[i] = static_cast<float>(out);
    }
    return y;
}

struct Capture {
    std::string dir;
    Capture() : dir(engine::files::makeTempDirectory("calmbox-piano-sound")) {}
    ~Capture() { engine::files::removeAll(dir); }
};

// Runs the program's frame loop as `calmbox <args>` would, headless.
int runProgram(const std::vector<std::string>& args) {
    std::vector<const char*> argv{"calmbox"};
    for (const auto& a : args) argv.push_back(a.c_str());
    engine::RunOptions options;
    std::string message;
    if (engine::parseCommandLine(static_cast<int>(argv.size()), argv.data(), options, message) !=
        engine::ParseResult::Run)
        return -1;
    engine::Runner runner(options, engine::makeNullPlatform());
    std::string error;
    if (runner.boot(app::setUpWorld, error) != engine::Runner::Boot::Ok) return -2;
    return runner.run();
}

TEST(PianoSound, A4RendersAt440Hertz) {
    // Where A4's lower half is on the default screen.
    engine::Vec2 a4;
    {
        harness::Harness h;
        ASSERT_TRUE(h.load(Game_17::entry().buildIndex));
        h.step();
        const engine::Rect r = h.component<Game_17::PianoTouchScript>()->playRects[28];
        a4 = {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
    Capture capture;
    const std::string script = engine::files::join(capture.dir, "a4.txt");
    const std::string wav = engine::files::join(capture.dir, "a4.wav");
    const std::string x = std::to_string(static_cast<int>(a4.x)), y = std::to_string(static_cast<int>(a4.y));
    ASSERT_TRUE(engine::files::writeAtomic(script, "10 down 0 " + x + " " + y + "\n70 up 0 " + x + " " + y + "\n"));
    ASSERT_EQ(runProgram({"--headless", "--scene", Game_17::entry().name, "--frames", "90", "--data-dir", capture.dir,
                          "--input", script, "--audio-out", wav}),
              0);

    const auto data = engine::readWav(wav);
    ASSERT_TRUE(data.has_value());
    ASSERT_EQ(data->channels, 2);
    std::vector<float> mono(static_cast<size_t>(data->frames()));
    for (size_t i = 0; i < mono.size(); ++i) mono[i] = 0.5f * (data->samples[2 * i] + data->samples[2 * i + 1]);

    // The strike lands in frame 10; listen from a little after it.
    size_t onset = 0;
    while (onset < mono.size() && std::fabs(mono[onset]) < 0.01f) ++onset;
    ASSERT_LT(onset, mono.size());
    EXPECT_NEAR(static_cast<double>(onset) / data->sampleRate, 10.0 / 60.0, 0.05);
    const double hz = fundamentalHz(lowPass(mono, data->sampleRate, 550), data->sampleRate, onset + static_cast<size_t>(data->sampleRate) / 10,
                                    static_cast<size_t>(data->sampleRate) / 5);
    EXPECT_NEAR(hz, 440.0, 440.0 * 0.005);  // within a tenth of a semitone
}

}  // namespace

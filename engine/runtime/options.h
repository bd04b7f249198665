#pragma once
// The command line every run and every check uses:
//   calmbox [--scene N|NAME] [--headless] [--frames N] [--dt SECONDS] [--seed N]
//           [--data-dir DIR] [--input FILE] [--dump FILE] [--screenshot FILE]
//           [--size WxH] [--audio-out FILE.wav] [--msaa 0|2|4] [--verbose] [--version]
//           [--scenes] [--help]
#include <cstdint>
#include <string>

namespace engine {

struct RunOptions {
    std::string scene = "0";  // build number or scene name
    bool headless = false;
    int64_t frames = -1;      // -1: until the window closes
    float dt = -1;            // fixed frame time; -1: 1/60 headless, real time in a window
    uint64_t seed = 0;
    bool seedGiven = false;
    std::string dataDir;
    std::string inputFile;
    std::string dumpFile;
    std::string screenshotFile;
    std::string audioOut;
    int width = 540, height = 960;
    bool sizeGiven = false;
    int msaa = -1;  // samples per pixel in a window; -1: the player's setting, else automatic
    bool verbose = false;     // print debug lines too
    bool listScenes = false;  // print the scene table and exit (--scenes)
};

enum class ParseResult { Run, ExitOk, Error };

// Parses argv; on ExitOk or Error, `message` holds what to print (help, version, or the error).
ParseResult parseCommandLine(int argc, const char* const* argv, RunOptions& options, std::string& message);
std::string usageText();

}  // namespace engine

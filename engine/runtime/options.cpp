/*
 * Reads the command line into RunOptions, from left to right in a single pass. Each option checks
 * its own value and stores it at once, so a repeated option keeps its last value, and after an
 * error the options before it are already set. Anything that stops the run, be it help, version or
 * a bad argument, leaves its text in message for the caller to print; nothing is printed here.
 */
#include "engine/runtime/options.h"

#include <cerrno>
#include <cstdlib>

namespace engine {
namespace {

bool parseInt(const std::string& s, int64_t& out) {
    // Without this test an empty string would pass as 0, since strtoll stops at once on the
    // terminating zero.
    if (s.empty()) return false;
    char* end = nullptr;
    // strtoll sets errno on overflow but never resets it, so an older ERANGE would otherwise
    // refuse a good number.
    errno = 0;
    long long v = std::strtoll(s.c_str(), &end, 10);
    // The whole string has to be used up: "12" passes, "12x" stops at the x and fails, and so does
    // a lone "-". On failure out keeps its old value.
    if (*end != '\0' || errno == ERANGE) return false;
    out = v;
    return true;
}

// Works like parseInt, but strtof also reads "nan" and "inf", so the caller has to check the range
// itself.
bool parseFloat(const std::string& s, float& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    float v = std::strtof(s.c_str(), &end);
    if (*end != '\0' || errno == ERANGE) return false;
    out = v;
    return true;
}

}  // namespace

// Written by hand, separately from the parser, so an option added to parseCommandLine needs its
// line here as well.
std::string usageText() {
    return "usage: calmbox [--scene N|NAME] [--headless] [--frames N] [--dt SECONDS] [--seed N]\n"
           "               [--data-dir DIR] [--input FILE] [--dump FILE] [--screenshot FILE]\n"
           "               [--size WxH] [--audio-out FILE.wav] [--msaa 0|2|4] [--verbose] [--version]\n"
           "               [--scenes] [--help]\n"
           "\n"
           "  --scene N|NAME     first scene, by build number or name (default 0, the hub)\n"
           "  --headless         no window and no sound device; same rules and physics\n"
           "  --frames N         quit cleanly after N frames\n"
           "  --dt SECONDS       fixed frame time (default 1/60 headless, real time in a window)\n"
           "  --seed N           seed of the shared random generator\n"
           "  --data-dir DIR     where preferences, saves, analytics and screenshots live\n"
           "  --input FILE       scripted input: 'FRAME EVENT ARGS' a line\n"
           "  --dump FILE        write the loaded scenes as JSON on exit\n"
           "  --screenshot FILE  write the last frame as a PNG\n"
           "  --size WxH         window size (default 540x960)\n"
           "  --audio-out FILE   capture the sound mix as a WAV file\n"
           "  --msaa 0|2|4       samples per pixel (default: lowered and raised to keep the frame rate)\n"
           "  --verbose          also print debug lines (or set CALMBOX_VERBOSE=1)\n"
           "  --scenes           print the scene table (number, name, tile, orientation, hub entry)\n"
           "\n"
           "Keys: F11 or Alt+Enter fullscreen, Escape is the back key, hold Ctrl to pin a\n"
           "second finger for pinches, arrow keys tilt the device.\n";
}

ParseResult parseCommandLine(int argc, const char* const* argv, RunOptions& o, std::string& message) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument whatever it looks like, so "--scene --headless" asks for a scene
        // called "--headless". Moving i on keeps the loop from reading the value as an option.
        // When none is left it writes the message itself, and the caller only has to return Error.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                message = "calmbox: " + a + " needs a value (see --help)";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            message = usageText();
            return ParseResult::ExitOk;
        } else if (a == "--version") {
            // The version is joined on by the compiler, so CALMBOX_VERSION has to be a string
            // literal.
            message = "calmbox " CALMBOX_VERSION;
            return ParseResult::ExitOk;
        } else if (a == "--scenes") {
            // Unlike --help and --version this only sets a flag, so the arguments after it are
            // still checked.
            o.listScenes = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--scene") {
            if (!value(v)) return ParseResult::Error;
            if (v.empty()) {
                message = "calmbox: --scene needs a build number or a scene name";
                return ParseResult::Error;
            }
            // Kept as text; whether it is a build number or a name is not settled here.
            o.scene = v;
        } else if (a == "--frames") {
            int64_t n;
            if (!value(v)) return ParseResult::Error;
            // n has no value until parseInt succeeds, so the parse must stay on the left of the
            // ||. Zero frames is accepted.
            if (!parseInt(v, n) || n < 0) {
                message = "calmbox: --frames needs a whole number >= 0, got '" + v + "'";
                return ParseResult::Error;
            }
            o.frames = n;
        } else if (a == "--dt") {
            float f;
            if (!value(v)) return ParseResult::Error;
            // !(f > 0) also refuses NaN, which f <= 0 would let through; infinity fails f > 1.
            if (!parseFloat(v, f) || !(f > 0) || f > 1) {
                message = "calmbox: --dt needs seconds in (0, 1], got '" + v + "'";
                return ParseResult::Error;
            }
            o.dt = f;
        } else if (a == "--seed") {
            int64_t n;
            if (!value(v)) return ParseResult::Error;
            if (!parseInt(v, n) || n < 0) {
                message = "calmbox: --seed needs a whole number >= 0, got '" + v + "'";
                return ParseResult::Error;
            }
            // The value is known not to be negative, so the cast keeps it. The flag below tells an
            // explicit seed of 0 from no seed at all.
            o.seed = static_cast<uint64_t>(n);
            o.seedGiven = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return ParseResult::Error;
            if (o.dataDir.empty()) {
                message = "calmbox: --data-dir needs a directory, got an empty name";
                return ParseResult::Error;
            }
        } else if (a == "--input") {
            // This and the other file options only store the name; no file is opened while
            // parsing.
            if (!value(o.inputFile)) return ParseResult::Error;
        } else if (a == "--dump") {
            if (!value(o.dumpFile)) return ParseResult::Error;
        } else if (a == "--screenshot") {
            if (!value(o.screenshotFile)) return ParseResult::Error;
        } else if (a == "--audio-out") {
            if (!value(o.audioOut)) return ParseResult::Error;
        } else if (a == "--msaa") {
            int64_t n;
            if (!value(v)) return ParseResult::Error;
            if (!parseInt(v, n) || (n != 0 && n != 2 && n != 4)) {
                message = "calmbox: --msaa needs 0, 2 or 4, got '" + v + "'";
                return ParseResult::Error;
            }
            o.msaa = static_cast<int>(n);
        } else if (a == "--size") {
            if (!value(v)) return ParseResult::Error;
            size_t x = v.find('x');
            int64_t w = 0, h = 0;
            // The missing x has to be tested first: npos + 1 wraps to 0, so "540" would otherwise
            // read as 540 by 540. The split is at the first x, so "540x960x2" leaves "960x2" for
            // the height and is refused. The limits also make the casts to int below lossless.
            if (x == std::string::npos || !parseInt(v.substr(0, x), w) || !parseInt(v.substr(x + 1), h) || w < 64 ||
                h < 64 || w > 16384 || h > 16384) {
                message = "calmbox: --size needs WxH between 64 and 16384, got '" + v + "'";
                return ParseResult::Error;
            }
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
            o.sizeGiven = true;
        } else {
            message = "calmbox: unknown option '" + a + "' (see --help)";
            return ParseResult::Error;
        }
    }
    // Reached only when every argument was accepted; with no arguments the options stay as the
    // caller set them.
    return ParseResult::Run;
}

}  // namespace engine

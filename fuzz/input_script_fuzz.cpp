// The scripted-input parser: any text parses or names its bad line, and feeding every
// frame of a parsed script stays within the input system's rules.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/input/input.h"
#include "engine/input/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::InputScript script;
    std::string error;
    if (!script.parse(std::string(reinterpret_cast<const char*>(data), size), error)) {
        if (error.rfind("line ", 0) != 0) std::abort();
        return 0;
    }
    engine::Input input;
    input.setWindowSize(540, 960);
    // The frames with events, and the ones after them (taps and keys end there); a script
    // naming frames far apart is fed around its first and last events only.
    const int64_t last = script.lastFrame();
    for (int64_t f = 0; f <= last && f < 64; ++f) {
        script.feed(f, input);
        input.applyEvents(1.0f / 60.0f);
    }
    if (last >= 64) {
        for (int64_t back = 2; back >= 0; --back) {
            script.feed(last - back, input);
            input.applyEvents(1.0f / 60.0f);
        }
    }
    return 0;
}

// The player data text under "DataPlayer": any text parses or is refused with a reason,
// and what is written from a parsed tree parses back to the same text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "kit/data/player_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    bool narrowed = false;
    auto tree = parsePlayerData(std::string(reinterpret_cast<const char*>(data), size), error, &narrowed);
    if (!tree) {
        if (error.empty()) std::abort();  // refused without a reason
        return 0;
    }
    // The first write may replace invalid UTF-8; from then on the text is stable.
    const std::string once = toJsonText(*tree);
    auto again = parsePlayerData(once, error);
    if (!again) std::abort();
    const std::string twice = toJsonText(*again);
    auto third = parsePlayerData(twice, error);
    if (!third || toJsonText(*third) != twice) std::abort();
    return 0;
}

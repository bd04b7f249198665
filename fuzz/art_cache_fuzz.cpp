// A stored art file: any bytes decode without harm, and what decodes encodes back to the
// very same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/services/art_cache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    engine::SpriteArt art;
    if (!engine::decodeArt(bytes, art)) return 0;
    if (engine::encodeArt(art) != bytes) std::abort();
    return 0;
}

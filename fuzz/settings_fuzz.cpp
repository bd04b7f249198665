// settings.json: any bytes give either the stored text of a key or the default.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/services/app_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const char* key : {"storePageUrl", "knifeRemoteTextUrl", ""}) {
        std::string value;
        if (!engine::settings::lookupString(text, key, "fallback", value) && value != "fallback") std::abort();
    }
    return 0;
}

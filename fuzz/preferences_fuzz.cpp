// The preference file: any bytes load without harm, what the store writes reads back,
// and a second round trip changes nothing.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"
#include "engine/services/preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogQuiet(true);
    engine::Preferences first;
    if (!first.loadText(std::string(reinterpret_cast<const char*>(data), size))) return 0;
    // The keys the app reads, each as every type.
    for (const char* key : {"NowSesion", "Player's Apple", "LastBonusTime", "DataPlayer", "Key_Sound", "volume"}) {
        (void)first.getInt(key, 1);
        (void)first.getFloat(key, 1.0f);
        (void)first.getString(key, "x");
    }
    first.setInt("NowSesion", first.getInt("NowSesion", 1) + 0);
    const std::string once = first.serialize();
    engine::Preferences second;
    if (!second.loadText(once)) std::abort();  // the store wrote something it cannot read
    const std::string twice = second.serialize();
    engine::Preferences third;
    if (!third.loadText(twice) || third.serialize() != twice) std::abort();
    return 0;
}

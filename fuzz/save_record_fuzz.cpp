// Feeds arbitrary bytes to the save record reader. Whatever reads must also write and read
// back to the same record, so a reader that accepts what the writer cannot express is caught.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/nrbf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    engine::nrbf::ReadResult first = engine::nrbf::read(bytes);
    if (!first) return 0;
    std::optional<std::string> written = engine::nrbf::write(*first.record);
    if (!written) std::abort();
    engine::nrbf::ReadResult again = engine::nrbf::read(*written);
    if (!again || !(*again.record == *first.record)) std::abort();
    return 0;
}

#include "engine/services/art_cache.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/core/log.h"
#include "engine/services/data_dir.h"
#include "engine/services/files.h"

namespace engine {
namespace {

constexpr char kMagic[4] = {'C', 'B', 'A', '2'};
constexpr uint32_t kMaxSide = 8192;

// Laid out without padding, so the bytes on disk are exactly these fields.
struct Header {
    char magic[4];
    uint32_t width, height;
    uint32_t zero;
    uint64_t checksum;  // of the header (this field zero) and the pixels
    float body[4];      // x, y, width, height
    int32_t border[4];  // left, top, right, bottom
};
static_assert(sizeof(Header) == 56);

std::optional<std::string>& sharedFolder() {
    static std::optional<std::string> folder;
    return folder;
}

// Each step is one-to-one in the running value, so a file differing from the one written
// in a single word always fails the check.
uint64_t mix(uint64_t h, const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t w;
        std::memcpy(&w, p + i, 8);
        h = (h ^ w) * 0x100000001B3ull;
        h ^= h >> 32;
    }
    for (; i < size; ++i) h = (h ^ p[i]) * 0x100000001B3ull;
    return h;
}

uint64_t checksumOf(Header h, const Image& img) {
    h.checksum = 0;
    uint64_t sum = mix(0xCBF29CE484222325ull, &h, sizeof h);
    return mix(sum, img.data(), static_cast<size_t>(img.width()) * img.height() * 4);
}

// Sizes, body and border that fit the picture, so damaged numbers never reach a sprite.
bool fits(const Header& h) {
    if (h.width == 0 || h.height == 0 || h.width > kMaxSide || h.height > kMaxSide || h.zero != 0) return false;
    const float w = static_cast<float>(h.width), ht = static_cast<float>(h.height);
    const float* b = h.body;
    for (int i = 0; i < 4; ++i)
        if (!std::isfinite(b[i]) || b[i] < 0 || h.border[i] < 0) return false;
    return b[0] + b[2] <= w && b[1] + b[3] <= ht && int64_t{h.border[0]} + h.border[2] <= int64_t{h.width} &&
           int64_t{h.border[1]} + h.border[3] <= int64_t{h.height};
}

Header headerOf(const SpriteArt& art) {
    Header h{};
    std::memcpy(h.magic, kMagic, 4);
    h.width = static_cast<uint32_t>(art.image.width());
    h.height = static_cast<uint32_t>(art.image.height());
    h.body[0] = art.body.x;
    h.body[1] = art.body.y;
    h.body[2] = art.body.width;
    h.body[3] = art.body.height;
    h.border[0] = art.border.left;
    h.border[1] = art.border.top;
    h.border[2] = art.border.right;
    h.border[3] = art.border.bottom;
    h.checksum = checksumOf(h, art.image);
    return h;
}

bool validName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
            return false;
    return true;
}

std::string programPath() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.string();
}

// Changes with every build: the version and the executable's size and time.
std::string programStamp() {
    std::string stamp = "calmbox-0.1.0";
    std::error_code ec;
    std::filesystem::path exe = programPath();
    if (!exe.empty()) {
        auto size = std::filesystem::file_size(exe, ec);
        auto time = std::filesystem::last_write_time(exe, ec);
        if (!ec) stamp += " " + std::to_string(size) + " " + std::to_string(static_cast<long long>(time.time_since_epoch().count()));
    }
    return stamp;
}

// Empties the folder once per process when it was filled by another build. Processes
// sharing the folder may empty it under one another; that loses files, never mixes them.
bool prepare(const std::string& dir, bool shared) {
    static std::string preparedFor;
    if (preparedFor == dir) return true;
    static const std::string stamp = programStamp();
    std::string stampFile = files::join(dir, "stamp");
    std::string found;
    // Read under the limit of every stored file: a huge or sparse stamp is only another build's.
    if (files::readStoredFile(stampFile, found) != files::ReadResult::Ok || found != stamp) {
        files::removeAll(dir);
        if (!files::makeDirectories(dir) || !files::writeAtomic(stampFile, stamp, nullptr, files::Durable::No))
            return false;
    } else if (!shared) {
        // Left by a process killed while storing; only ours can be here, as we hold the data directory.
        files::removeStaleTemporaries(dir);
    }
    preparedFor = dir;
    return true;
}

enum class Found { Nothing, Damaged, Art };

Found load(const std::string& path, SpriteArt& out) {
    // Only a regular file is opened (a pipe under the name would hold the start).
    std::string bytes;
    switch (files::readStoredFile(path, bytes, sizeof(Header) + size_t{kMaxSide} * kMaxSide * 4)) {
        case files::ReadResult::Ok: return decodeArt(bytes, out) ? Found::Art : Found::Damaged;
        case files::ReadResult::Missing: return Found::Nothing;
        default: return Found::Damaged;
    }
}

// Written beside the file under a name of its own and renamed into place: a reader, in
// this process or another, sees no file, the old one or the whole new one.
void store(const std::string& path, const SpriteArt& art) {
    std::string bytes = encodeArt(art);
    if (!bytes.empty()) files::writeAtomic(path, bytes, nullptr, files::Durable::No);
}

const std::string& programFolderName() {
    static const std::string name = [] {
        std::string file = std::filesystem::path(programPath()).filename().string();
        return file.empty() ? std::string("calmbox") : file;
    }();
    return name;
}

}  // namespace

std::string encodeArt(const SpriteArt& art) {
    if (art.image.empty()) return {};
    Header h = headerOf(art);
    if (!fits(h)) return {};
    std::string bytes(reinterpret_cast<const char*>(&h), sizeof h);
    bytes.append(reinterpret_cast<const char*>(art.image.data()), static_cast<size_t>(h.width) * h.height * 4);
    return bytes;
}

bool decodeArt(const std::string& bytes, SpriteArt& out) {
    Header h;
    if (bytes.size() < sizeof h) return false;
    std::memcpy(&h, bytes.data(), sizeof h);
    if (std::memcmp(h.magic, kMagic, 4) != 0 || !fits(h)) return false;
    // The size is checked before the picture is made, so a damaged header asks for no memory.
    const size_t pixelBytes = size_t{h.width} * h.height * 4;
    if (bytes.size() != sizeof h + pixelBytes) return false;
    Image img(static_cast<int>(h.width), static_cast<int>(h.height));
    std::memcpy(img.data(), bytes.data() + sizeof h, pixelBytes);
    if (checksumOf(h, img) != h.checksum) return false;
    out.image = std::move(img);
    out.body = Rect(h.body[0], h.body[1], h.body[2], h.body[3]);
    out.border = NineSlice{h.border[0], h.border[1], h.border[2], h.border[3]};
    return true;
}

void setSharedArtCache(std::string folder) { sharedFolder() = std::move(folder); }

std::string artCacheDirectory() {
    std::optional<std::string>& shared = sharedFolder();
    if (!shared) {
        const char* env = std::getenv("CALMBOX_ART_CACHE");
        shared = env ? env : "";
    }
    if (!shared->empty()) return files::join(*shared, programFolderName());
    if (dataDirectory().empty()) return {};
    return dataFile("cache/art");
}

SpriteArt cachedSpriteArt(const std::string& name, const std::function<SpriteArt()>& paint) {
    std::string dir = artCacheDirectory();
    bool shared = !sharedFolder()->empty();
    if (dir.empty() || !validName(name) || !prepare(dir, shared)) return paint();
    std::string path = files::join(dir, name + ".art");
    SpriteArt art;
    Found found = load(path, art);
    if (found == Found::Art) return art;
    if (found == Found::Damaged) logWarning("art cache: " + path + " is damaged; painting it again");
    art = paint();
    if (!art.image.empty()) store(path, art);
    return art;
}

Image cachedArt(const std::string& name, const std::function<Image()>& paint) {
    return cachedSpriteArt(name, [&] {
               SpriteArt art;
               art.image = paint();
               art.body = Rect(0, 0, static_cast<float>(art.image.width()), static_cast<float>(art.image.height()));
               return art;
           })
        .image;
}

}  // namespace engine

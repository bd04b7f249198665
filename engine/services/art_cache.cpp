#include "engine/services/art_cache.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/log.h"
#include "engine/services/data_dir.h"
#include "engine/services/files.h"

namespace engine {
namespace {

constexpr char kMagic[4] = {'C', 'B', 'A', '1'};
constexpr int kMaxSide = 8192;

// Changes with every build: the version and the executable's size and time.
std::string programStamp() {
    std::string stamp = "calmbox-0.1.0";
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        auto size = std::filesystem::file_size(exe, ec);
        auto time = std::filesystem::last_write_time(exe, ec);
        if (!ec) stamp += " " + std::to_string(size) + " " + std::to_string(time.time_since_epoch().count());
    }
    return stamp;
}

// Empties the folder once per process when it was filled by another build.
bool prepare(const std::string& dir) {
    static std::string preparedFor;
    if (preparedFor == dir) return true;
    static const std::string stamp = programStamp();
    std::string stampFile = files::join(dir, "stamp");
    std::string found;
    if (!files::readText(stampFile, found) || found != stamp) {
        files::removeAll(dir);
        if (!files::makeDirectories(dir) || !files::writeAtomic(stampFile, stamp)) return false;
    }
    preparedFor = dir;
    return true;
}

bool load(const std::string& path, Image& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    char magic[4];
    uint32_t w = 0, h = 0;
    in.read(magic, 4);
    in.read(reinterpret_cast<char*>(&w), 4);
    in.read(reinterpret_cast<char*>(&h), 4);
    if (!in || std::memcmp(magic, kMagic, 4) != 0 || w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return false;
    Image img(static_cast<int>(w), static_cast<int>(h));
    const std::streamsize bytes = static_cast<std::streamsize>(w) * h * 4;
    in.read(reinterpret_cast<char*>(img.data()), bytes);
    if (in.gcount() != bytes || in.peek() != std::char_traits<char>::eof()) return false;
    out = std::move(img);
    return true;
}

// A temporary file renamed into place: a reader sees the old file or the whole new one.
void store(const std::string& path, const Image& img) {
    std::string tmp = path + ".tmp";
    {
        std::ofstream outFile(tmp, std::ios::binary | std::ios::trunc);
        uint32_t w = static_cast<uint32_t>(img.width()), h = static_cast<uint32_t>(img.height());
        outFile.write(kMagic, 4);
        outFile.write(reinterpret_cast<const char*>(&w), 4);
        outFile.write(reinterpret_cast<const char*>(&h), 4);
        outFile.write(reinterpret_cast<const char*>(img.data()), static_cast<std::streamsize>(w) * h * 4);
        if (!outFile) return;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
}

}  // namespace

std::string artCacheDirectory() {
    if (dataDirectory().empty()) return {};
    return dataFile("cache/art");
}

Image cachedArt(const std::string& name, const std::function<Image()>& paint) {
    std::string dir = artCacheDirectory();
    if (dir.empty() || !prepare(dir)) return paint();
    std::string path = files::join(dir, name + ".rgba");
    Image img;
    if (load(path, img)) return img;
    if (files::exists(path)) logWarning("art cache: " + path + " is damaged; painting it again");
    img = paint();
    if (!img.empty()) store(path, img);
    return img;
}

}  // namespace engine

// Paints the Calmbox icon into a hicolor icon theme folder:
//   icon_painter OUTDIR SIZE...  ->  OUTDIR/hicolor/SIZExSIZE/apps/calmbox.png for each size,
//                                    and OUTDIR/hicolor/scalable/apps/calmbox.svg
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "hub/art/app_logo.h"

namespace fs = std::filesystem;

namespace {

// Closing before the stream is tested flushes the buffer, so a write that fails late, as on a full
// disk, still returns false. A file that cannot be opened gives false too.
bool writeText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: icon_painter OUTDIR SIZE...\n");
        return 2;
    }
    const fs::path theme = fs::path(argv[1]) / "hicolor";
    std::error_code ec;
    for (int i = 2; i < argc; ++i) {
        char* end = nullptr;
        long size = std::strtol(argv[i], &end, 10);
        // "64px" stops at the p and is refused; an empty argument parses as 0 and fails the lower
        // limit. Sizes are checked one by one, so with "48 5000" the 48 icon is already written
        // when the program returns 2.
        if (*end != '\0' || size < 8 || size > 1024) {
            std::fprintf(stderr, "icon_painter: a size is whole pixels from 8 to 1024, got '%s'\n", argv[i]);
            return 2;
        }
        fs::path dir = theme / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        // Passing ec keeps this from throwing; a folder that could not be made shows up as a
        // failed save just below.
        fs::create_directories(dir, ec);
        if (!paintAppLogo(static_cast<int>(size)).savePng((dir / "calmbox.png").string())) {
            std::fprintf(stderr, "icon_painter: cannot write %s\n", (dir / "calmbox.png").c_str());
            return 1;
        }
    }
    fs::path scalable = theme / "scalable" / "apps";
    fs::create_directories(scalable, ec);
    if (!writeText(scalable / "calmbox.svg", appLogoSvg())) {
        std::fprintf(stderr, "icon_painter: cannot write %s\n", (scalable / "calmbox.svg").c_str());
        return 1;
    }
    return 0;
}

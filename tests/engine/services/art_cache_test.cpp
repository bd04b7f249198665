// Painted art kept on disk between runs: painted once, read back the same, repainted
// when damaged or left by another build.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/services/art_cache.h"
#include "engine/services/data_dir.h"
#include "engine/services/files.h"

using namespace engine;

namespace {

Image picture() {
    Image img(3, 2);
    img.set(0, 0, {255, 0, 0, 255});
    img.set(2, 1, {10, 20, 30, 40});
    return img;
}

struct CacheDir {
    CacheDir() : dir(files::makeTempDirectory("art-cache")) { setDataDirectory(dir); }
    ~CacheDir() {
        setDataDirectory("");
        files::removeAll(dir);
    }
    Image get(const std::string& name) {
        return cachedArt(name, [&] {
            ++painted;
            return picture();
        });
    }
    std::string dir;
    int painted = 0;
};

TEST(ArtCache, PaintsOnceThenReadsTheSamePixels) {
    CacheDir c;
    EXPECT_EQ(c.get("tile-1"), picture());
    EXPECT_EQ(c.get("tile-1"), picture());
    EXPECT_EQ(c.painted, 1);
    EXPECT_TRUE(files::exists(files::join(artCacheDirectory(), "tile-1.rgba")));
}

TEST(ArtCache, DamagedFilesArePaintedAgain) {
    const char* damage[] = {"", "CBA1", "XXXX\x03\0\0\0\x02\0\0\0", "CBA1\x03\0\0\0\x02\0\0\0short"};
    for (const char* bytes : damage) {
        CacheDir c;
        c.get("logo");
        {
            std::ofstream out(files::join(artCacheDirectory(), "logo.rgba"), std::ios::binary | std::ios::trunc);
            out << bytes;
        }
        EXPECT_EQ(c.get("logo"), picture()) << bytes;
        EXPECT_EQ(c.painted, 2) << bytes;
        EXPECT_EQ(c.get("logo"), picture()) << "stored again";
        EXPECT_EQ(c.painted, 2);
    }
}

TEST(ArtCache, AnotherBuildsArtIsThrownAway) {
    std::string dir = files::makeTempDirectory("art-cache-old");
    std::string cache = files::join(dir, "cache/art");
    ASSERT_TRUE(files::makeDirectories(cache));
    ASSERT_TRUE(files::writeAtomic(files::join(cache, "stamp"), "calmbox-0.0.9"));
    ASSERT_TRUE(files::writeAtomic(files::join(cache, "old.rgba"), "stale"));
    setDataDirectory(dir);
    int painted = 0;
    cachedArt("new", [&] {
        ++painted;
        return picture();
    });
    EXPECT_EQ(painted, 1);
    EXPECT_FALSE(files::exists(files::join(cache, "old.rgba")));
    EXPECT_TRUE(files::exists(files::join(cache, "new.rgba")));
    setDataDirectory("");
    files::removeAll(dir);
}

TEST(ArtCache, WithoutADataDirectoryArtIsJustPainted) {
    setDataDirectory("");
    int painted = 0;
    for (int i = 0; i < 2; ++i) cachedArt("x", [&] {
            ++painted;
            return picture();
        });
    EXPECT_EQ(painted, 2);
    EXPECT_EQ(artCacheDirectory(), "");
}

}  // namespace

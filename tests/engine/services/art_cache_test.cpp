// Painted art kept on disk between runs: painted once, read back the same, repainted
// when damaged or left by another build, and shared safely by programs running side by side.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "engine/core/log.h"
#include "engine/services/art_cache.h"
#include "engine/services/data_dir.h"
#include "engine/services/files.h"

using namespace engine;

namespace {

// Width and height differ, and one pixel has four different channels with partial alpha, so
// swapped sides or channels would show up in a comparison.
Image picture() {
    Image img(3, 2);
    img.set(0, 0, {255, 0, 0, 255});
    img.set(2, 1, {10, 20, 30, 40});
    return img;
}

// The eight body and border numbers are all different, so two of them stored in the wrong order
// cannot compare equal.
SpriteArt spriteArt() {
    Image img(40, 30);
    img.set(5, 5, {1, 2, 3, 4});
    return {img, Rect(4, 3, 32, 24), NineSlice{6, 7, 8, 9}};
}

// A file that cannot be opened reads as an empty string; the size check in the damage test catches
// that.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeAll(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A data directory of its own, with no shared folder.
struct CacheDir {
    // The shared folder is cleared because it would take the place of the data directory. A test
    // that wants both has to set the shared folder again after constructing this.
    CacheDir() : dir(files::makeTempDirectory("art-cache")) {
        setSharedArtCache("");
        setDataDirectory(dir);
    }
    // The setting is cleared before the folder is deleted, so the cache is not left pointing at a
    // directory that is gone.
    ~CacheDir() {
        setDataDirectory("");
        files::removeAll(dir);
    }
    // The painter runs when the cache has nothing usable, so `painted` counts misses: a rise means
    // the file was not used.
    Image get(const std::string& name) {
        return cachedArt(name, [&] {
            ++painted;
            return picture();
        });
    }
    // The path is worked out from the cache directory in force at the time of the call, so it is
    // right only while this object's data directory is set.
    std::string file(const std::string& name) const { return files::join(artCacheDirectory(), name + ".art"); }
    std::string dir;
    int painted = 0;
};

TEST(ArtCache, PaintsOnceThenReadsTheSamePixels) {
    CacheDir c;
    EXPECT_EQ(c.get("tile-1"), picture());
    EXPECT_EQ(c.get("tile-1"), picture());
    EXPECT_EQ(c.painted, 1);
    EXPECT_TRUE(files::exists(c.file("tile-1")));
}

TEST(ArtCache, SpriteArtKeepsItsBodyAndBorder) {
    CacheDir c;
    int painted = 0;
    auto get = [&] {
        return cachedSpriteArt("panel", [&] {
            ++painted;
            return spriteArt();
        });
    };
    get();
    // The first call painted and stored the art; this one has to rebuild body and border as well
    // as pixels from the file.
    SpriteArt back = get();
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(back.image, spriteArt().image);
    EXPECT_EQ(back.body, spriteArt().body);
    EXPECT_EQ(back.border, spriteArt().border);
}

// Byte offsets in a stored file: the sizes, then the body and border, then the pixels.
constexpr size_t kWidthAt = 4, kBorderAt = 40, kPixelsAt = 56;

// Each case starts from a good stored file, spoils it in one way and expects the right picture
// regardless. The cases cover wrong lengths, a wrong first byte, a changed pixel, and header
// numbers that do not fit the picture.
TEST(ArtCache, DamagedFilesArePaintedAgain) {
    struct Damage {
        const char* what;
        std::function<void(std::string&)> apply;
    };
    const Damage damage[] = {
        {"empty", [](std::string& b) { b.clear(); }},
        {"magic only", [](std::string& b) { b.resize(4); }},
        {"header only", [](std::string& b) { b.resize(kPixelsAt); }},
        {"last byte missing", [](std::string& b) { b.pop_back(); }},
        {"a byte too many", [](std::string& b) { b.push_back('x'); }},
        {"another magic", [](std::string& b) { b[0] = 'X'; }},
        {"one pixel changed", [](std::string& b) { b[kPixelsAt + 5] ^= 0x10; }},
        {"a border wider than the picture", [](std::string& b) { b[kBorderAt] = 100; }},
        {"a huge size claimed", [](std::string& b) {
             uint32_t side = 8192;
             // Width and height are neighbouring four-byte numbers. 8192 x 8192 pixels of four
             // bytes would be 268435456 bytes, while the file holds 24 bytes of pixels, so the
             // claim must be refused.
             std::memcpy(&b[kWidthAt], &side, 4);
             std::memcpy(&b[kWidthAt + 4], &side, 4);
         }},
    };
    for (const Damage& d : damage) {
        CacheDir c;
        c.get("logo");
        std::string bytes = readAll(c.file("logo"));
        // 56 bytes of header and 3 x 2 pixels of four bytes make 80. If the layout changes, this
        // stops the test before the damage lands on the wrong bytes.
        ASSERT_EQ(bytes.size(), kPixelsAt + 3 * 2 * 4);
        d.apply(bytes);
        writeAll(c.file("logo"), bytes);
        EXPECT_EQ(c.get("logo"), picture()) << d.what;
        // One painting filled the cache and one replaced the damaged file. The count then stays at
        // 2 on the next get, which shows that the repaired file was stored and read.
        EXPECT_EQ(c.painted, 2) << d.what;
        EXPECT_EQ(c.get("logo"), picture()) << d.what << ": stored again";
        EXPECT_EQ(c.painted, 2) << d.what;
    }
}

TEST(ArtCache, AnEntryThatIsNotAFileIsPaintedAroundNeverOpened) {
    CacheDir c;
    c.get("logo");
    std::string file = c.file("logo");
    std::remove(file.c_str());
    // The pipe takes the entry's exact name, so a cache that checked merely whether the path
    // exists would go on to open it.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);  // opening a pipe to read would wait forever
    EXPECT_EQ(c.get("logo"), picture());
    EXPECT_EQ(c.painted, 2);
}

TEST(ArtCache, NamesThatCouldLeaveTheFolderAreOnlyPainted) {
    CacheDir c;
    // Asking twice shows that nothing was kept, since both calls paint. From cache/art,
    // "../escape" would land in cache/escape.art, which is the path checked at the end.
    for (const char* name : {"", "../escape", "a/b", "dot.name"}) {
        int before = c.painted;
        c.get(name);
        c.get(name);
        EXPECT_EQ(c.painted, before + 2) << name;
    }
    EXPECT_FALSE(files::exists(files::join(c.dir, "cache/escape.art")));
}

TEST(ArtCache, AnotherBuildsArtIsThrownAway) {
    std::string dir = files::makeTempDirectory("art-cache-old");
    std::string cache = files::join(dir, "cache/art");
    // The folder is made by hand, with another build's stamp and one piece of art, before the
    // cache is pointed at it.
    ASSERT_TRUE(files::makeDirectories(cache));
    ASSERT_TRUE(files::writeAtomic(files::join(cache, "stamp"), "calmbox-0.0.9"));
    ASSERT_TRUE(files::writeAtomic(files::join(cache, "old.art"), "stale"));
    setSharedArtCache("");
    setDataDirectory(dir);
    int painted = 0;
    // The first request after the switch both clears out the old art and stores the new piece in
    // the same folder.
    cachedArt("new", [&] {
        ++painted;
        return picture();
    });
    EXPECT_EQ(painted, 1);
    EXPECT_FALSE(files::exists(files::join(cache, "old.art")));
    EXPECT_TRUE(files::exists(files::join(cache, "new.art")));
    setDataDirectory("");
    files::removeAll(dir);
}

TEST(ArtCache, WithoutADataDirectoryArtIsJustPainted) {
    setSharedArtCache("");
    setDataDirectory("");
    int painted = 0;
    // With nowhere to store anything, both rounds have to paint, and the cache directory is
    // reported as empty.
    for (int i = 0; i < 2; ++i) cachedArt("x", [&] {
            ++painted;
            return picture();
        });
    EXPECT_EQ(painted, 2);
    EXPECT_EQ(artCacheDirectory(), "");
}

TEST(ArtCache, ASharedFolderServesEveryDataDirectoryAndLeavesOtherProgramsBe) {
    std::string shared = files::makeTempDirectory("art-cache-shared");
    std::string other = files::join(shared, "another-program");
    ASSERT_TRUE(files::makeDirectories(other));
    // This neighbour looks just like an outdated cache, stamp included, but it lies beside the
    // folder the cache uses, so clearing old art must not reach it.
    ASSERT_TRUE(files::writeAtomic(files::join(other, "stamp"), "calmbox-0.0.9"));
    ASSERT_TRUE(files::writeAtomic(files::join(other, "theirs.art"), "theirs"));
    setSharedArtCache(shared);
    int painted = 0;
    for (int run = 0; run < 2; ++run) {
        CacheDir c;  // a fresh data directory, as each test process has
        // The CacheDir constructor has just cleared the shared folder, so it is set again here.
        // Round one paints and stores, round two reads from a different data directory, and the
        // total stays at 1.
        setSharedArtCache(shared);
        cachedArt("logo", [&] {
            ++painted;
            return picture();
        });
        EXPECT_FALSE(files::exists(files::join(c.dir, "cache/art")));
    }
    EXPECT_EQ(painted, 1);
    // A search limited to position 0 is a starts-with test: the art goes into a subfolder of the
    // shared folder and not into the folder itself.
    EXPECT_EQ(artCacheDirectory().rfind(shared + "/", 0), 0u);
    EXPECT_TRUE(files::exists(files::join(artCacheDirectory(), "logo.art")));
    EXPECT_TRUE(files::exists(files::join(other, "theirs.art")));
    setSharedArtCache("");
    files::removeAll(shared);
}

// Processes sharing a folder store and read the same names at once: each gets the
// picture it asked for and none ever reads a file another is still writing.
TEST(ArtCache, ProcessesSharingAFolderNeverReadHalfAFile) {
    std::string shared = files::makeTempDirectory("art-cache-race");
    // The pixels depend on n, so a piece stored under the wrong name, or cut short, differs from
    // what was asked for. x + n wraps at 256 through the cast.
    auto big = [](int n) {
        Image img(256, 256);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                img.set(x, y, {static_cast<uint8_t>(x + n), static_cast<uint8_t>(y), static_cast<uint8_t>(n), 255});
        return img;
    };
    std::vector<pid_t> children;
    for (int child = 0; child < 4; ++child) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child reports through its exit code and leaves by _exit, so it never returns into
        // the test runner to run further tests or clean up what belongs to the parent.
        if (pid == 0) {
            setLogQuiet(true);
            // Warnings counted before the fork are inherited, so the count starts again from zero;
            // any warning after this makes the child fail.
            resetLogCounts();
            setSharedArtCache(shared);
            bool right = true;
            for (int i = 0; i < 150; ++i) {
                // The piece number goes up by one each round, starting from the child's own
                // number: child 0 takes 0, 1, 2 and child 3 takes 3, 4, 5. The children thus keep
                // meeting on the same six names.
                int n = (i * 7 + child) % 6;
                // Taken away now and then, so that stores meet stores and reads as well.
                if (i % 3 == child % 3) ::unlink(files::join(artCacheDirectory(), "piece-" + std::to_string(n) + ".art").c_str());
                right = right && cachedArt("piece-" + std::to_string(n), [&] { return big(n); }) == big(n);
            }
            ::_exit(right && logCounts().warnings == 0 ? 0 : 1);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // A child killed by a signal fails on WIFEXITED, so a crash is not mistaken for a clean
        // exit.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    files::removeAll(shared);
}

}  // namespace

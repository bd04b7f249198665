/*
 * Exercises the preferences store against real files in a temporary directory that is made for
 * each test and removed afterwards. Values are set on one store, saved, and then read back through
 * a second store or as raw text, so the checks cover what reached the disk. Damaged files are
 * written directly and then opened, with the log sink replaced to catch or silence the message.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/services/files.h"
#include "engine/services/preferences.h"

using namespace engine;

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    // Only the path is prepared; the file does not exist until a test saves or writes it.
    void SetUp() override { dir = files::makeTempDirectory("calmbox-prefs"); path = files::join(dir, "preferences.json"); }
    void TearDown() override {
        // The log sink is global to the process, so one left in place by a test would carry over
        // into the next.
        setLogSink(nullptr);
        files::removeAll(dir);
    }
    std::string dir, path;
};

TEST_F(PreferencesTest, ValuesRoundTripThroughTheFileWithTheirTypes) {
    Preferences a;
    a.open(path);
    a.setInt("NowSesion", 3);
    a.setFloat("volume", 0.5f);
    // The value is JSON text itself, so its quotes must survive being written inside the file and
    // read back.
    a.setString("DataPlayer", "{\"info\":{}}");
    a.setString("ключ ♥", "значение é");  // keys and strings are arbitrary UTF-8
    ASSERT_TRUE(a.save());
    // A second store has nothing in memory, so what it returns must come from the file.
    Preferences b;
    b.open(path);
    EXPECT_EQ(b.getInt("NowSesion"), 3);
    EXPECT_EQ(b.getFloat("volume"), 0.5f);
    EXPECT_EQ(b.getString("DataPlayer"), "{\"info\":{}}");
    EXPECT_EQ(b.getString("ключ ♥"), "значение é");
    // A key read as another type gives the fallback.
    EXPECT_EQ(b.getInt("volume", -1), -1);
    EXPECT_EQ(b.getString("NowSesion", "none"), "none");
    EXPECT_EQ(b.getInt("missing", 7), 7);
    // Reads, including those that fell back to a default, leave the store unchanged.
    EXPECT_FALSE(b.dirty());
}

TEST_F(PreferencesTest, SaveReplacesTheFileAtomicallyAndOnlyWhenChanged) {
    Preferences p;
    p.open(path);
    p.setInt("a", 1);
    ASSERT_TRUE(p.save());
    p.setInt("a", 1);
    EXPECT_FALSE(p.dirty()) << "setting the same value is no change";
    p.setInt("a", 2);
    ASSERT_TRUE(p.save());
    EXPECT_FALSE(files::exists(path + ".tmp"));
    std::string text;
    ASSERT_TRUE(files::readText(path, text));
    // Relies on the file's exact layout, with one space after the colon.
    EXPECT_NE(text.find("\"a\": 2"), std::string::npos);
}

TEST_F(PreferencesTest, SaveWritesANewFileAndNeverRewritesTheOldOneInPlace) {
    // A reader holding the old file (here a hard link to it) keeps whole old bytes: the new
    // text goes to a new file that then takes the name.
    Preferences p;
    p.open(path);
    p.setString("volume", "old");
    ASSERT_TRUE(p.save());
    std::string before;
    ASSERT_TRUE(files::readText(path, before));
    const std::string link = files::join(dir, "held.json");
    std::error_code ec;
    // Both names now refer to the same file data. Writing in place would change what the link
    // shows, while replacing the name leaves it alone.
    std::filesystem::create_hard_link(path, link, ec);
    ASSERT_FALSE(ec) << ec.message();

    p.setString("volume", "new");
    ASSERT_TRUE(p.save());
    std::string held, now;
    ASSERT_TRUE(files::readText(link, held));
    ASSERT_TRUE(files::readText(path, now));
    EXPECT_EQ(held, before);
    EXPECT_EQ(now, p.serialize());
    EXPECT_NE(now.find("\"volume\": \"new\""), std::string::npos);
    // Nothing else is left behind in the directory.
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    // Directory iteration has no specified order, so the names are sorted before comparing.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"held.json", "preferences.json"}));
}

TEST_F(PreferencesTest, DamagedFileIsSetAsideWithOneLogLineAndTheStoreStartsEmpty) {
    // An object cut short, valid JSON that is not an object, and bytes that are not text.
    for (std::string damaged : {"{\"a\": 1,", "[1,2,3]", "\xff\xfe garbage"}) {
        ASSERT_TRUE(files::writeAtomic(path, damaged));
        std::vector<std::string> lines;
        setLogSink([&](LogLevel, std::string_view m) { lines.emplace_back(m); });
        Preferences p;
        p.open(path);
        // The sink holds a reference to lines, so it must be removed before lines goes out of
        // scope at the end of this round.
        setLogSink(nullptr);
        ASSERT_EQ(lines.size(), 1u) << damaged;
        EXPECT_NE(lines[0].find("damaged"), std::string::npos);
        // The first sample has a readable "a" before the break; nothing of it may be kept.
        EXPECT_FALSE(p.hasKey("a"));
        EXPECT_FALSE(files::exists(path));
        // The damaged copy is kept, under a name no later damage overwrites.
        std::string aside = path + ".damaged";
        std::string text;
        ASSERT_TRUE(files::readText(aside, text));
        EXPECT_EQ(text, damaged);
        // Frees the name so that the next round's copy lands on it again.
        files::removeAll(aside);
    }
    ASSERT_TRUE(files::writeAtomic(path, "nope"));
    // With the first name taken, the copy must go to ".damaged-2" and leave the older one
    // untouched.
    ASSERT_TRUE(files::writeAtomic(path + ".damaged", "older"));
    Preferences p;
    setLogSink([](LogLevel, std::string_view) {});
    p.open(path);
    std::string older;
    files::readText(path + ".damaged", older);
    EXPECT_EQ(older, "older");
    EXPECT_TRUE(files::exists(path + ".damaged-2"));
}

}  // namespace

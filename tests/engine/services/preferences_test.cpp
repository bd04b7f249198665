#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/services/files.h"
#include "engine/services/preferences.h"

using namespace engine;

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override { dir = files::makeTempDirectory("calmbox-prefs"); path = files::join(dir, "preferences.json"); }
    void TearDown() override {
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
    a.setString("DataPlayer", "{\"info\":{}}");
    a.setString("ключ ♥", "значение é");  // keys and strings are arbitrary UTF-8
    ASSERT_TRUE(a.save());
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
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(dir)) left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"preferences.json"}) << "no temporary file is left behind";
    std::string text;
    ASSERT_TRUE(files::readText(path, text));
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
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"held.json", "preferences.json"}));
}

TEST_F(PreferencesTest, DamagedFileIsSetAsideWithOneLogLineAndTheStoreStartsEmpty) {
    for (std::string damaged : {"{\"a\": 1,", "[1,2,3]", "\xff\xfe garbage"}) {
        ASSERT_TRUE(files::writeAtomic(path, damaged));
        std::vector<std::string> lines;
        setLogSink([&](LogLevel, std::string_view m) { lines.emplace_back(m); });
        Preferences p;
        p.open(path);
        setLogSink(nullptr);
        ASSERT_EQ(lines.size(), 1u) << damaged;
        EXPECT_NE(lines[0].find("damaged"), std::string::npos);
        EXPECT_FALSE(p.hasKey("a"));
        EXPECT_FALSE(files::exists(path));
        // The damaged copy is kept, under a name no later damage overwrites.
        std::string aside = path + ".damaged";
        std::string text;
        ASSERT_TRUE(files::readText(aside, text));
        EXPECT_EQ(text, damaged);
        files::removeAll(aside);
    }
    ASSERT_TRUE(files::writeAtomic(path, "nope"));
    ASSERT_TRUE(files::writeAtomic(path + ".damaged", "older"));
    Preferences p;
    setLogSink([](LogLevel, std::string_view) {});
    p.open(path);
    std::string older;
    files::readText(path + ".damaged", older);
    EXPECT_EQ(older, "older");
    EXPECT_TRUE(files::exists(path + ".damaged-2"));
}

nlohmann::json fileAsJson(const std::string& path) {
    std::string text;
    files::readText(path, text);
    return nlohmann::json::parse(text, nullptr, false);
}

// Values the store does not use, and numbers wider than it reads, go back to the file
// exactly as they were read; a key the program never touches never changes.
TEST_F(PreferencesTest, ValuesAreWrittenBackExactlyAsTheyWereRead) {
    const std::string original = R"({"flag": true, "none": null, "list": [1, [2, {"x": "y"}]], "obj": {"k": false},
        "huge": 1e39, "wide": 4294967297, "past": 2147483648, "top": 18446744073709551615, "low": -9223372036854775808,
        "tenth": 0.1, "DataPlayer": "{}"})";
    ASSERT_TRUE(files::writeAtomic(path, original));
    setLogSink([](LogLevel, std::string_view) {});
    Preferences p;
    p.open(path);
    // Read as the app reads them, then something else changes so the file is written.
    EXPECT_EQ(p.getInt("wide"), INT_MAX);
    EXPECT_EQ(p.getInt("past"), INT_MAX);
    EXPECT_EQ(p.getInt("low"), INT_MIN);
    EXPECT_EQ(p.getFloat("tenth"), 0.1f);
    p.setFloat("tenth", 0.1f);
    p.setInt("NowSesion", 2);
    ASSERT_TRUE(p.save());
    nlohmann::json before = nlohmann::json::parse(original), after = fileAsJson(path);
    for (auto it = before.begin(); it != before.end(); ++it) EXPECT_EQ(after[it.key()], it.value()) << it.key();
    EXPECT_EQ(after["NowSesion"], 2);
    EXPECT_EQ(after.size(), before.size() + 1);
}

// A number beyond the double range used to fail the whole parse, so the whole file was set
// aside: now every other value is kept and the big one is written back as it was written.
TEST_F(PreferencesTest, ANumberBeyondTheDoubleRangeCostsNeitherTheFileNorItself) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> written;  // texts the saved file holds
    } cases[] = {
        {"a value", R"({"far": 1e400, "Key_Sound": 0})", {R"("far": 1e400)"}},
        {"below", R"({"far": -2.5E+999, "Key_Sound": 0})", {R"("far": -2.5E+999)"}},
        {"in a list and an object", R"({"list": [1, 1e400, "x"], "obj": {"k": -1e500}, "Key_Sound": 0})",
         {"1e400", "-1e500", R"("x")"}},
        {"four hundred digits", R"({"digits": 1)" + std::string(400, '0') + R"(, "Key_Sound": 0})",
         {R"("digits": 1)" + std::string(400, '0')}},
        {"alike inside a string", R"({"text": "1e400", "Key_Sound": 0})", {R"("text": "1e400")"}},
        // The mark the store uses inside is only ever a number's: in a key or a string that
        // holds no number, it stays the text it is.
        {"the mark in a key", R"({"\u0001calmbox-number:n": 30, "Key_Sound": 0})",
         {R"("\u0001calmbox-number:n": 30)"}},
        {"the mark in a string", R"({"text": "\u0001calmbox-number:n", "Key_Sound": 0})",
         {R"("text": "\u0001calmbox-number:n")"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(files::writeAtomic(path, c.text));
        int lines = 0;
        setLogSink([&](LogLevel, std::string_view) { ++lines; });
        Preferences p;
        p.open(path);
        EXPECT_FALSE(files::exists(path + ".damaged"));
        EXPECT_EQ(p.getInt("Key_Sound", 1), 0) << "the other values are kept";
        EXPECT_EQ(lines, 0);
        p.setInt("NowSesion", 2);
        ASSERT_TRUE(p.save());
        std::string saved;
        ASSERT_TRUE(files::readText(path, saved));
        for (const std::string& w : c.written) EXPECT_NE(saved.find(w), std::string::npos) << w << " in " << saved;
        Preferences again;
        again.open(path);
        EXPECT_EQ(again.getInt("NowSesion"), 2) << "and the file it wrote reads back";
    }
    // Read as a number, it is held at the float's end like any value beyond it.
    ASSERT_TRUE(files::writeAtomic(path, R"({"far": 1e400, "near": -1e400})"));
    setLogSink([](LogLevel, std::string_view) {});
    Preferences p;
    p.open(path);
    EXPECT_EQ(p.getFloat("far"), FLT_MAX);
    EXPECT_EQ(p.getFloat("near"), -FLT_MAX);
    EXPECT_EQ(p.getString("far", "none"), "none");
    EXPECT_FALSE(p.holdsString("far"));
}

// A number read narrowed says so once; when the program changes it, the original stays
// beside it.
TEST_F(PreferencesTest, ANarrowedValueKeepsItsOriginalBesideItWithOneLogLine) {
    ASSERT_TRUE(files::writeAtomic(path, R"({"Player's Apple": 4294967297})"));
    std::vector<std::string> lines;
    setLogSink([&](LogLevel, std::string_view m) { lines.emplace_back(m); });
    Preferences p;
    p.open(path);
    EXPECT_EQ(p.getInt("Player's Apple"), INT_MAX);
    EXPECT_EQ(p.getInt("Player's Apple"), INT_MAX);
    EXPECT_EQ(lines.size(), 1u);
    p.setInt("Player's Apple", INT_MAX);
    ASSERT_TRUE(p.save());
    nlohmann::json after = fileAsJson(path);
    EXPECT_EQ(after["Player's Apple"], INT_MAX);
    EXPECT_EQ(after["Player's Apple.original"], 4294967297ULL);
    EXPECT_EQ(lines.size(), 1u);
}

// Only a regular file within the size limit is read; anything else (which used to hang
// start-up or abort it) is set aside with one line and the store starts empty.
TEST_F(PreferencesTest, OnlyARegularFileWithinTheLimitIsRead) {
    const struct {
        const char* what;
        std::function<void(const std::string&)> make;
    } cases[] = {
        {"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"link to /dev/zero", [](const std::string& p) { ASSERT_EQ(::symlink("/dev/zero", p.c_str()), 0); }},
        {"directory", [](const std::string& p) { ASSERT_TRUE(files::makeDirectories(p)); }},
        {"too large", [](const std::string& p) {
             ASSERT_TRUE(files::writeAtomic(p, "{\"a\": \"" + std::string(files::kMaxStoredFileBytes, 'x') + "\"}"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.make(path);
        std::vector<std::string> lines;
        setLogSink([&](LogLevel, std::string_view m) { lines.emplace_back(m); });
        Preferences p;
        p.open(path);
        setLogSink(nullptr);
        EXPECT_EQ(lines.size(), 1u);
        EXPECT_EQ(p.size(), 0u);
        EXPECT_FALSE(files::exists(path)) << "set aside, so a save cannot write through it";
        EXPECT_TRUE(files::exists(path + ".damaged"));
        files::removeAll(path + ".damaged");
    }
}

// Two stores writing one file at once (two instances on one directory) never leave a
// torn file: each write has its own temporary name.
TEST_F(PreferencesTest, ConcurrentWritersNeverTearTheFile) {
    auto writer = [&](char c) {
        Preferences p;
        p.open(path);
        for (int i = 0; i < 150; ++i) {
            p.setString("text", std::string(20000 + i, c));
            p.save();
        }
    };
    std::thread a(writer, 'a'), b(writer, 'b');
    int checked = 0;
    while (checked < 300) {
        std::string text;
        if (files::readText(path, text) && !text.empty()) {
            nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
            ASSERT_TRUE(doc.is_object()) << "torn after " << checked << " reads";
        }
        ++checked;
    }
    a.join();
    b.join();
    EXPECT_TRUE(fileAsJson(path).is_object());
}

// A full disk or a read-only folder: one line, not one per frame; retried when a value
// changes or after a back-off; one line when writing works again.
TEST_F(PreferencesTest, AFailingWriteLogsOnceAndOnceMoreWhenItWorksAgain) {
    std::string gone = files::join(dir, "gone");
    ASSERT_TRUE(files::makeDirectories(gone));
    std::string inside = files::join(gone, "preferences.json");
    std::vector<std::string> lines;
    setLogSink([&](LogLevel, std::string_view m) { lines.emplace_back(m); });
    Preferences p;
    p.open(inside);
    files::removeAll(gone);
    p.setInt("a", 1);
    for (int frame = 0; frame < 900; ++frame) EXPECT_FALSE(p.save());
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_TRUE(p.dirty());
    ASSERT_TRUE(files::makeDirectories(gone));
    // Back-off: no new change, so it waits a while, then succeeds on its own.
    int frames = 0;
    while (!p.save() && frames < 10000) ++frames;
    EXPECT_LT(frames, 10000);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("written again"), std::string::npos);
    EXPECT_EQ(fileAsJson(inside)["a"], 1);
    // A change is tried at once.
    files::removeAll(gone);
    p.setInt("a", 2);
    EXPECT_FALSE(p.save());
    ASSERT_TRUE(files::makeDirectories(gone));
    p.setInt("a", 3);
    EXPECT_TRUE(p.save());
    EXPECT_EQ(lines.size(), 4u);
}

// A value too large for the store is written once to a file of its own beside it and
// leaves the store, so it is not copied and rewritten on every save.
TEST_F(PreferencesTest, AValueTooLargeIsWrittenOnceBesideTheStore) {
    std::vector<std::string> lines;
    setLogSink([&](LogLevel, std::string_view m) { lines.emplace_back(m); });
    Preferences p;
    p.open(path);
    const std::string big(files::kMaxStoredFileBytes + 10, 'z');
    p.setString("DataPlayer.damaged", big);
    p.setInt("small", 1);
    ASSERT_TRUE(p.save());
    EXPECT_FALSE(p.hasKey("DataPlayer.damaged"));
    EXPECT_EQ(lines.size(), 1u);
    nlohmann::json side = fileAsJson(path + ".large");
    EXPECT_EQ(side["DataPlayer.damaged"], big);
    p.setInt("small", 2);
    ASSERT_TRUE(p.save());
    EXPECT_FALSE(files::exists(path + ".large-2"));
    EXPECT_EQ(lines.size(), 1u);
    Preferences again;
    again.open(path);
    EXPECT_EQ(again.getInt("small"), 2);
}

// Deeply nested values are refused as damaged rather than overflowing the stack when written.
TEST_F(PreferencesTest, ADeeplyNestedFileIsDamaged) {
    ASSERT_TRUE(files::writeAtomic(path, "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}"));
    setLogSink([](LogLevel, std::string_view) {});
    Preferences p;
    p.open(path);
    EXPECT_EQ(p.size(), 0u);
    EXPECT_TRUE(files::exists(path + ".damaged"));
}

TEST(DirectoryLock, OneHolderAtATime) {
    std::string dir = files::makeTempDirectory("calmbox-lock");
    std::unique_ptr<files::DirectoryLock> first, second;
    std::string error;
    EXPECT_EQ(files::DirectoryLock::acquire(dir, first, error), files::DirectoryLock::Result::Locked);
    EXPECT_EQ(files::DirectoryLock::acquire(dir, second, error), files::DirectoryLock::Result::Busy);
    first.reset();
    EXPECT_EQ(files::DirectoryLock::acquire(dir, second, error), files::DirectoryLock::Result::Locked);
    files::removeAll(dir);
}

}  // namespace

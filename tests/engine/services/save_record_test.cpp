/*
 * Checks that game records handed to saves:: reach the disk whole, load back equal, and come
 * through damaged files and failed writes. Each test works in its own temporary data directory,
 * with a log sink whose collected lines tell it what went wrong or recovered. save() hands the
 * bytes to a background writer, so a test calls flush() before it looks at the file itself. load()
 * needs no flush(), since it also answers with a record that has not reached the disk yet.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <dirent.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/services/data_dir.h"
#include "engine/services/files.h"
#include "engine/services/save_record.h"
#include "tests/support/save_fixtures.h"

using namespace engine;

namespace {

class SaveRecord : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = files::makeTempDirectory("calmbox-saves");
        // Stops here on failure, so an empty path never becomes the data directory.
        ASSERT_FALSE(dir_.empty());
        setDataDirectory(dir_);
        // Info lines are kept apart from every other level, so an empty lines_ means that nothing
        // worse than Info was logged. The text is copied, as the view may not outlive the call.
        setLogSink([this](LogLevel level, std::string_view line) {
            (level == LogLevel::Info ? infoLines_ : lines_).emplace_back(line);
        });
    }
    void TearDown() override {
        // The writer is emptied before the directory goes, so no queued save lands in a removed
        // folder. The sink captures this fixture and must be detached before the fixture is
        // destroyed.
        saves::flush();
        setLogSink({});
        files::removeAll(dir_);
    }
    // A file planted whole, after whatever the writer still held.
    void put(const std::string& path, const std::string& bytes) {
        saves::flush();
        // A failed ASSERT returns from put() only; the calling test is marked failed but runs on.
        ASSERT_TRUE(saves::replaceAtomically(path, bytes));
    }
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value; a failed read
    // is reported with its path.
    std::string get(const std::string& path) {
        std::string out;
        EXPECT_TRUE(files::readText(path, out)) << path;
        return out;
    }
    // Leaves out names that start with a dot, which drops "." and ".." along with hidden files.
    // The order is whatever readdir gives, so compare the result as a set.
    std::vector<std::string> entries() {
        std::vector<std::string> names;
        if (DIR* d = ::opendir(dir_.c_str())) {
            while (dirent* e = ::readdir(d))
                if (e->d_name[0] != '.') names.emplace_back(e->d_name);
            ::closedir(d);
        }
        return names;
    }

    // Polls the writer's news until `done` holds, for up to fifteen seconds.
    bool waitFor(const std::function<bool()>& done) {
        // 1500 rounds of 10 ms make the fifteen seconds. The condition is tested before each
        // sleep, so one that already holds costs no wait.
        for (int i = 0; i < 1500 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            saves::poll();
        }
        // Asked once more, so news brought by the last poll still counts.
        return done();
    }

    std::string dir_;
    std::vector<std::string> lines_, infoLines_;
};

TEST_F(SaveRecord, EachGameHasItsOwnFileInsideTheDataDirectory) {
    std::set<std::string> paths;
    for (const char* cls : {"Game_1.GameData", "Game_2.GameData", "Game_3.GameData", "Game_4.GameData"}) {
        std::string path = saves::pathFor(cls);
        EXPECT_EQ(path, dir_ + "/" + cls + ".dat");
        paths.insert(path);
    }
    EXPECT_EQ(paths.size(), 4u);
    // A data directory given with a trailing slash must not lead to a doubled separator.
    setDataDirectory(dir_ + "/");
    EXPECT_EQ(saves::pathFor("Game_1.GameData"), dir_ + "/Game_1.GameData.dat");
}

TEST_F(SaveRecord, SavedRecordLoadsBackAsWritten) {
    const std::string path = saves::pathFor("Game_4.GameData");
    ASSERT_TRUE(saves::save(path, fixtures::game4Record()));
    saves::flush();
    EXPECT_EQ(get(path), fixtures::game4());
    std::optional<nrbf::Record> got = saves::load(path, fixtures::game4Record());
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, fixtures::game4Record());
    EXPECT_TRUE(lines_.empty());
}

TEST_F(SaveRecord, NoFileIsAQuietFirstStart) {
    EXPECT_FALSE(saves::load(saves::pathFor("Game_1.GameData"), fixtures::game1Record()));
    EXPECT_TRUE(lines_.empty());
    // Looking for a missing save must not create a file either.
    EXPECT_TRUE(entries().empty());
}

TEST_F(SaveRecord, ABadFileIsSetAsideWithOneLogLine) {
    struct Case {
        const char* what;
        std::string bytes;
        nrbf::Record shape;
    } cases[] = {
        {"truncated", fixtures::game1().substr(0, 100), fixtures::game1Record()},
        {"not a record", "hello", fixtures::game1Record()},
        {"another game's record", fixtures::game2(), fixtures::game4Record()},
        {"a member missing", fixtures::game1(), [] {
             // The shape asks for a member the stored bytes lack, so the file counts as damaged
             // although it parses.
             nrbf::Record r = fixtures::game1Record();
             r.addInt32("extra", 0);
             return r;
         }()},
        {"a member of another type", fixtures::game1(), [] {
             nrbf::Record r = fixtures::game1Record();
             // Same name and position, but the shape wants Int64 where the file holds Int32; the
             // value is not converted.
             r.members[2] = {"hiScore", nrbf::MemberKind::Primitive, nrbf::PrimitiveType::Int64, nrbf::Primitive::ofInt64(0)};
             return r;
         }()},
        {"an array member of another element type", [] {
             // Here the stored bytes are altered and the shape is left as it is: four Int32
             // elements stand where the shape has an array of another element type.
             nrbf::Record r = fixtures::game2Record();
             nrbf::Member& unlocked = r.members[5];
             unlocked.primitive = nrbf::PrimitiveType::Int32;
             unlocked.value = nrbf::PrimitiveArray{nrbf::PrimitiveType::Int32, {1, 0, 1, 0}};
             return *nrbf::write(r);
         }(), fixtures::game2Record()},
        {"too large", std::string(saves::kMaxFileSize + 1, '\0'), fixtures::game1Record()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir_ + "/save.dat";
        put(path, c.bytes);
        // The sink keeps adding lines, so it is emptied for the count below to cover this load
        // alone.
        lines_.clear();
        EXPECT_FALSE(saves::load(path, c.shape));
        ASSERT_EQ(lines_.size(), 1u);
        EXPECT_NE(lines_[0].find("damaged"), std::string::npos) << lines_[0];
        EXPECT_FALSE(files::exists(path));
        EXPECT_EQ(get(path + ".damaged"), c.bytes) << "the bad file is kept, not lost";
        // All cases share one path, so the copy set aside is removed before the next one.
        files::removeAll(path + ".damaged");
    }
}

TEST_F(SaveRecord, LoadKeepsTheFileLibraryAndCompletesShortOrNullArrays) {
    const std::string path = dir_ + "/save.dat";
    // The stored record differs from the shape in three ways that load() must accept: another
    // library name, a bool array of only two elements, and a member the shape does not know.
    nrbf::Record stored = fixtures::game4Record();
    stored.libraryName = "Other, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    stored.members[6].value = nrbf::PrimitiveArray::ofBools({false, true});
    stored.addInt32("retired", 9);
    ASSERT_TRUE(saves::save(path, stored));
    std::optional<nrbf::Record> got = saves::load(path, fixtures::game4Record());
    ASSERT_TRUE(got);
    EXPECT_EQ(got->libraryName, stored.libraryName);
    // The two stored flags come first and positions 2 to 9 are filled from the shape, which is
    // where the true at index 3 comes from.
    EXPECT_EQ(got->getBoolArray("skinUnlocked"),
              (std::vector<bool>{false, true, false, true, false, false, false, false, false, false}));
    EXPECT_EQ(got->members.size(), 8u) << "the extra member is dropped";
    EXPECT_EQ(got->getInt32("coins"), 100);

    // A null array has no elements to keep, so the whole array comes from the shape.
    put(path, fixtures::game2NullArray());
    got = saves::load(path, fixtures::game2Record());
    ASSERT_TRUE(got);
    EXPECT_EQ(got->getBoolArray("textureUnlocked"), (std::vector<bool>{true, false, true, false}));
    EXPECT_TRUE(lines_.empty());
}

// A hard link made before the save still shows the old bytes: the save wrote a new file
// and renamed it over the name, instead of rewriting the old file in place.
TEST_F(SaveRecord, SaveReplacesTheFileInsteadOfRewritingIt) {
    const std::string path = saves::pathFor("Game_1.GameData");
    ASSERT_TRUE(saves::save(path, fixtures::game1Record()));
    // link() needs an existing file, so the first save must be on disk by now.
    saves::flush();
    const std::string link = dir_ + "/before-save";
    ASSERT_EQ(::link(path.c_str(), link.c_str()), 0);
    nrbf::Record next = fixtures::game1Record();
    next.members[2].value = nrbf::Primitive::ofInt32(7);
    ASSERT_TRUE(saves::save(path, next));
    saves::flush();
    EXPECT_EQ(get(link), fixtures::game1());
    EXPECT_EQ(saves::load(path, fixtures::game1Record())->getInt32("hiScore"), 7);
    std::vector<std::string> names = entries();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()),
              (std::set<std::string>{"Game_1.GameData.dat", "before-save"}))
        << "no temporary file is left behind";
}

TEST_F(SaveRecord, ARecordThatCannotBeEncodedLeavesTheOldFileAndSaysSo) {
    nrbf::Record bad = fixtures::game1Record();
    // The member still declares its old type while its value is now a string, so the encoder has
    // to refuse it.
    bad.members[0].value = std::string("not a bool");
    const std::string path = saves::pathFor("Game_1.GameData");
    put(path, fixtures::game1());
    // Encoding trouble shows in the return value at once, unlike a disk failure, which save()
    // cannot know about yet.
    EXPECT_FALSE(saves::save(path, bad));
    saves::flush();
    EXPECT_EQ(lines_.size(), 1u);
    EXPECT_EQ(get(path), fixtures::game1());
}

// A new best saved while the disk refuses it (here its folder is gone) is not lost: one
// line when writing fails, none while it keeps failing, the newest record written once it
// works again (at the next save, or on its own after a back-off), and one line then.
TEST_F(SaveRecord, AFailedSaveIsKeptAndWrittenOnceWritingWorksAgain) {
    struct Case {
        const char* what;
        bool saveAgain;  // the next change comes (else only the back-off brings the retry)
    } cases[] = {{"at the next save", true}, {"after a back-off", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lines_.clear();
        infoLines_.clear();
        const std::string folder = dir_ + "/gone";
        const std::string path = folder + "/Game_1.GameData.dat";
        nrbf::Record best = fixtures::game1Record();
        best.members[2].value = nrbf::Primitive::ofInt32(5);
        // True only means the record was encoded and queued. The folder does not exist, so the
        // failure shows up later as a log line.
        ASSERT_TRUE(saves::save(path, best));
        ASSERT_TRUE(waitFor([&] { return !lines_.empty(); }));
        EXPECT_NE(lines_[0].find("could not write"), std::string::npos) << lines_[0];
        best.members[2].value = nrbf::Primitive::ofInt32(6);
        ASSERT_TRUE(saves::save(path, best));
        // flush() has to return even though the write fails again; the record with 6 stays held in
        // place of the one with 5.
        saves::flush();
        EXPECT_EQ(lines_.size(), 1u) << "still failing: nothing more is said";
        std::optional<nrbf::Record> back = saves::load(path, fixtures::game1Record());
        ASSERT_TRUE(back) << "the game reads back what it saved, not on disk yet";
        EXPECT_EQ(back->getInt32("hiScore"), 6);

        // From here on writing can succeed; nothing else tells the writer so.
        ASSERT_TRUE(files::makeDirectories(folder));
        if (c.saveAgain) {
            best.members[2].value = nrbf::Primitive::ofInt32(7);
            ASSERT_TRUE(saves::save(path, best));
        }
        // Without another save, only the writer's own retry can bring this line, so the back-off
        // must end within waitFor's fifteen seconds.
        ASSERT_TRUE(waitFor([&] { return !infoLines_.empty(); })) << "never written again";
        // Reads the file directly, because saves::load() could answer from the held record and
        // prove nothing about the disk.
        nrbf::ReadResult onDisk = nrbf::read(get(path));
        ASSERT_TRUE(onDisk);
        EXPECT_EQ(onDisk.record->getInt32("hiScore"), c.saveAgain ? 7 : 6);
        EXPECT_EQ(lines_.size(), 1u);
        EXPECT_EQ(infoLines_.size(), 1u);
        EXPECT_NE(infoLines_[0].find("written again"), std::string::npos) << infoLines_[0];
        // Taking the folder away makes the next case start with failing writes again.
        files::removeAll(folder);
    }
}

// Saves go to the background writer in order: the last of several to one file is the one
// on disk, and a save to another file in between is not lost.
TEST_F(SaveRecord, QueuedSavesReachTheDiskInOrder) {
    const std::string one = saves::pathFor("Game_1.GameData"), two = saves::pathFor("Game_2.GameData");
    // Fifty saves go out with no flush between them, and the other file's save is queued right
    // after the 25th. Only the final contents are checked, not how many writes took place.
    for (int best = 1; best <= 50; ++best) {
        nrbf::Record r = fixtures::game1Record();
        r.members[2].value = nrbf::Primitive::ofInt32(best);
        ASSERT_TRUE(saves::save(one, r));
        if (best == 25) {
            ASSERT_TRUE(saves::save(two, fixtures::game2Record()));
        }
    }
    saves::flush();
    EXPECT_EQ(nrbf::read(get(one)).record->getInt32("hiScore"), 50);
    EXPECT_EQ(get(two), fixtures::game2());
    EXPECT_TRUE(lines_.empty());
}

TEST_F(SaveRecord, LibraryNameComesFromTheSettings) {
    EXPECT_EQ(saves::libraryName(), nrbf::kDefaultLibraryName);
    // The name was already asked for above, when there was no settings file, so the default must
    // not stick once the file appears.
    put(dir_ + "/settings.json", "{\"saveRecordLibrary\": \"Games, Version=2.0.0.0, Culture=neutral, PublicKeyToken=null\"}");
    nrbf::Record r = saves::newRecord("Game_3.GameData");
    EXPECT_EQ(r.className, "Game_3.GameData");
    EXPECT_EQ(r.libraryName, "Games, Version=2.0.0.0, Culture=neutral, PublicKeyToken=null");
}

// A library name so long that records carrying it would pass the reader's limit (and be set
// aside at the next load) is refused with one line, however often it is asked for.
TEST_F(SaveRecord, ALibraryNameTooLongForTheRecordsIsRefusedOnce) {
    // Tests both sides of the limit: a name of exactly kMaxLibraryNameBytes is used, and one byte
    // more falls back to the default name.
    struct Case {
        std::size_t length;
        bool kept;
    } cases[] = {{saves::kMaxLibraryNameBytes, true}, {saves::kMaxLibraryNameBytes + 1, false}, {saves::kMaxFileSize, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        // Cleared per case and not per round, so a refused name may log one line across all three
        // rounds below.
        lines_.clear();
        const std::string name(c.length, 'L');
        put(dir_ + "/settings.json", "{\"saveRecordLibrary\": \"" + name + "\"}");
        const std::string path = saves::pathFor("Game_1.GameData");
        for (int i = 0; i < 3; ++i) {
            nrbf::Record r = saves::newRecord("Game_1.GameData");
            // The score changes each round, so a record left over from the round before would be
            // noticed.
            r.addBool("isGameStartedFirstTime", false).addBool("isMusicOn", true).addInt32("hiScore", i);
            EXPECT_EQ(r.libraryName, c.kept ? name : std::string(nrbf::kDefaultLibraryName));
            ASSERT_TRUE(saves::save(path, r));
            saves::flush();
            std::optional<nrbf::Record> back = saves::load(path, r);
            ASSERT_TRUE(back) << "the record written is one the reader takes";
            EXPECT_EQ(back->getInt32("hiScore"), i);
        }
        // This also shows that no load found its file damaged, since that would have added a line.
        EXPECT_EQ(lines_.size(), c.kept ? 0u : 1u);
    }
}

}  // namespace

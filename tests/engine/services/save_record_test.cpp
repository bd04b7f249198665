#include <gtest/gtest.h>

#include <set>
#include <string>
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
        ASSERT_FALSE(dir_.empty());
        setDataDirectory(dir_);
        setLogSink([this](LogLevel level, std::string_view line) {
            if (level != LogLevel::Info) lines_.emplace_back(line);
        });
    }
    void TearDown() override {
        setLogSink({});
        files::removeAll(dir_);
    }
    void put(const std::string& path, const std::string& bytes) { ASSERT_TRUE(saves::replaceAtomically(path, bytes)); }
    std::string get(const std::string& path) {
        std::string out;
        EXPECT_TRUE(files::readText(path, out)) << path;
        return out;
    }
    std::vector<std::string> entries() {
        std::vector<std::string> names;
        if (DIR* d = ::opendir(dir_.c_str())) {
            while (dirent* e = ::readdir(d))
                if (e->d_name[0] != '.') names.emplace_back(e->d_name);
            ::closedir(d);
        }
        return names;
    }

    std::string dir_;
    std::vector<std::string> lines_;
};

TEST_F(SaveRecord, EachGameHasItsOwnFileInsideTheDataDirectory) {
    std::set<std::string> paths;
    for (const char* cls : {"Game_1.GameData", "Game_2.GameData", "Game_3.GameData", "Game_4.GameData"}) {
        std::string path = saves::pathFor(cls);
        EXPECT_EQ(path, dir_ + "/" + cls + ".dat");
        paths.insert(path);
    }
    EXPECT_EQ(paths.size(), 4u);
    setDataDirectory(dir_ + "/");
    EXPECT_EQ(saves::pathFor("Game_1.GameData"), dir_ + "/Game_1.GameData.dat");
}

TEST_F(SaveRecord, SavedRecordLoadsBackAsWritten) {
    const std::string path = saves::pathFor("Game_4.GameData");
    ASSERT_TRUE(saves::save(path, fixtures::game4Record()));
    EXPECT_EQ(get(path), fixtures::game4());
    std::optional<nrbf::Record> got = saves::load(path, fixtures::game4Record());
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, fixtures::game4Record());
    EXPECT_TRUE(lines_.empty());
}

TEST_F(SaveRecord, NoFileIsAQuietFirstStart) {
    EXPECT_FALSE(saves::load(saves::pathFor("Game_1.GameData"), fixtures::game1Record()));
    EXPECT_TRUE(lines_.empty());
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
             nrbf::Record r = fixtures::game1Record();
             r.addInt32("extra", 0);
             return r;
         }()},
        {"a member of another type", fixtures::game1(), [] {
             nrbf::Record r = fixtures::game1Record();
             r.members[2] = {"hiScore", nrbf::MemberKind::Primitive, nrbf::PrimitiveType::Int64, nrbf::Primitive::ofInt64(0)};
             return r;
         }()},
        {"too large", std::string(saves::kMaxFileSize + 1, '\0'), fixtures::game1Record()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir_ + "/save.dat";
        put(path, c.bytes);
        lines_.clear();
        EXPECT_FALSE(saves::load(path, c.shape));
        ASSERT_EQ(lines_.size(), 1u);
        EXPECT_NE(lines_[0].find("damaged"), std::string::npos) << lines_[0];
        EXPECT_FALSE(files::exists(path));
        EXPECT_EQ(get(path + ".damaged"), c.bytes) << "the bad file is kept, not lost";
        files::removeAll(path + ".damaged");
    }
}

TEST_F(SaveRecord, LoadKeepsTheFileLibraryAndCompletesShortOrNullArrays) {
    const std::string path = dir_ + "/save.dat";
    nrbf::Record stored = fixtures::game4Record();
    stored.libraryName = "Other, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    stored.members[6].value = nrbf::PrimitiveArray::ofBools({false, true});
    stored.addInt32("retired", 9);
    ASSERT_TRUE(saves::save(path, stored));
    std::optional<nrbf::Record> got = saves::load(path, fixtures::game4Record());
    ASSERT_TRUE(got);
    EXPECT_EQ(got->libraryName, stored.libraryName);
    EXPECT_EQ(got->getBoolArray("skinUnlocked"),
              (std::vector<bool>{false, true, false, true, false, false, false, false, false, false}));
    EXPECT_EQ(got->members.size(), 8u) << "the extra member is dropped";
    EXPECT_EQ(got->getInt32("coins"), 100);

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
    const std::string link = dir_ + "/before-save";
    ASSERT_EQ(::link(path.c_str(), link.c_str()), 0);
    nrbf::Record next = fixtures::game1Record();
    next.members[2].value = nrbf::Primitive::ofInt32(7);
    ASSERT_TRUE(saves::save(path, next));
    EXPECT_EQ(get(link), fixtures::game1());
    EXPECT_EQ(saves::load(path, fixtures::game1Record())->getInt32("hiScore"), 7);
    std::vector<std::string> names = entries();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()),
              (std::set<std::string>{"Game_1.GameData.dat", "before-save"}))
        << "no temporary file is left behind";
}

TEST_F(SaveRecord, AFailedSaveLeavesTheOldFileAndSaysSo) {
    const std::string missingDir = dir_ + "/gone/Game_1.GameData.dat";
    EXPECT_FALSE(saves::save(missingDir, fixtures::game1Record()));
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("could not write"), std::string::npos);

    lines_.clear();
    nrbf::Record bad = fixtures::game1Record();
    bad.members[0].value = std::string("not a bool");
    const std::string path = saves::pathFor("Game_1.GameData");
    put(path, fixtures::game1());
    EXPECT_FALSE(saves::save(path, bad));
    EXPECT_EQ(lines_.size(), 1u);
    EXPECT_EQ(get(path), fixtures::game1());
}

TEST_F(SaveRecord, LibraryNameComesFromTheSettings) {
    EXPECT_EQ(saves::libraryName(), nrbf::kDefaultLibraryName);
    put(dir_ + "/settings.json", "{\"saveRecordLibrary\": \"Games, Version=2.0.0.0, Culture=neutral, PublicKeyToken=null\"}");
    nrbf::Record r = saves::newRecord("Game_3.GameData");
    EXPECT_EQ(r.className, "Game_3.GameData");
    EXPECT_EQ(r.libraryName, "Games, Version=2.0.0.0, Culture=neutral, PublicKeyToken=null");
}

}  // namespace

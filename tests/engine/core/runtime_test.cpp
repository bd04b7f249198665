/*
 * Tests start-up and input from the outside: command-line options, input scripts, touch phases,
 * and how a run boots, dumps its world and ends. The input tests feed events into an Input and
 * then apply them once per frame, reading touches and keys after each step. The runner tests fill
 * a RunOptions, boot a Runner on a null platform with a single scene, and compare the boot result,
 * the exit status and what is left in a temporary directory. The log sink, log quietness and data
 * directory are process-wide, so tests that change them put them back for the tests that follow.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/dump.h"
#include "engine/core/log.h"
#include "engine/input/script.h"
#include "engine/runtime/options.h"
#include "engine/runtime/runner.h"
#include "engine/services/data_dir.h"
#include "engine/services/files.h"
#include "engine/services/preferences.h"
#include "tests/support/harness.h"

#include <sys/stat.h>
#include <unistd.h>

using namespace engine;

namespace {

// Takes the list by value, so the program name can be put in front without changing the caller's
// row. parseCommandLine gets the usual argc and argv shape, in which entry 0 is not an option.
ParseResult parse(std::vector<const char*> args, RunOptions& o, std::string& msg) {
    args.insert(args.begin(), "calmbox");
    return parseCommandLine(static_cast<int>(args.size()), args.data(), o, msg);
}

TEST(CommandLine, AcceptsTheDocumentedOptions) {
    RunOptions o;
    std::string msg;
    ASSERT_EQ(parse({"--scene", "23", "--headless", "--frames", "5", "--dt", "0.02", "--seed", "9", "--size",
                     "800x600", "--data-dir", "/tmp/x", "--dump", "d.json"},
                    o, msg),
              ParseResult::Run);
    EXPECT_EQ(o.scene, "23");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 5);
    EXPECT_FLOAT_EQ(o.dt, 0.02f);
    EXPECT_EQ(o.seed, 9u);
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    // Help is a result of its own: the caller is told to exit with success, and the usage text
    // comes back through the same string that carries errors.
    EXPECT_EQ(parse({"--help"}, o, msg), ParseResult::ExitOk);
    EXPECT_NE(msg.find("usage"), std::string::npos);
}

TEST(CommandLine, BadArgumentsGiveOneLineErrors) {
    // The rows cover an unknown option, a missing value, a value that is not a number, one out of
    // range and an empty one. "10x10" is well formed, so it fails on its size alone, while
    // "800x600" passes in the test above.
    std::vector<std::vector<const char*>> bad = {
        {"--bogus"}, {"--frames"}, {"--frames", "-1"}, {"--frames", "ten"}, {"--dt", "0"},
        {"--dt", "x"}, {"--size", "100"}, {"--size", "10x10"}, {"--seed", "-3"}, {"--scene", ""},
        {"--data-dir", ""},
    };
    for (auto& args : bad) {
        // Fresh for each row, so a message left by the row before cannot satisfy the check that
        // this one is not empty.
        RunOptions o;
        std::string msg;
        EXPECT_EQ(parse(args, o, msg), ParseResult::Error) << args[0];
        EXPECT_EQ(msg.find('\n'), std::string::npos) << msg;
        EXPECT_FALSE(msg.empty());
    }
}

TEST(InputScriptFile, ParsesEventsAndReportsTheBadLine) {
    InputScript s;
    std::string err;
    ASSERT_TRUE(s.parse("# comment\n3 tap 10 20\n5 down 1 0 0   # trailing\n6 move 1 5 5\n7 up 1 5 5\n9 key escape\n10 tilt 0 -1 0\n", err)) << err;
    // The last frame comes from the tilt on frame 10; the tap on frame 3 reaches only to frame 4,
    // where its finger goes up.
    EXPECT_EQ(s.lastFrame(), 10);
    // Each bad line follows a good one, so the reported number must be 2, counted from 1.
    // Comparing rfind from position 0 with 0 is a prefix test: the message has to begin with the
    // line number.
    for (std::string bad : {"x tap 1 2", "3 fly", "3 tap 1", "3 down 1 2 3 4"}) {
        EXPECT_FALSE(s.parse("1 tap 0 0\n" + bad + "\n", err)) << bad;
        EXPECT_EQ(err.rfind("line 2", 0), 0u) << err;
    }
}

// Frame numbers are range-checked (the last frame's tap still needs a next frame), and
// every number of a line must be whole and fit.
TEST(InputScriptFile, FrameNumbersAndArgumentsAreRangeChecked) {
    // INT64_MAX is 9223372036854775807. A tap on ...806 lifts on ...807, which just fits, so that
    // is its last frame; a down on ...806 ends there. A tap on ...807 would need ...808 and is
    // refused. "+1" is refused although its value would fit. The last field is read only for
    // accepted lines.
    const struct {
        std::string line;
        bool ok;
        int64_t last;
    } cases[] = {
        {"9223372036854775806 tap 1 1", true, INT64_MAX},
        {"9223372036854775806 down 0 1 1", true, INT64_MAX - 1},
        {"9223372036854775807 tap 1 1", false, 0},
        {"99999999999999999999 down 0 1 1", false, 0},
        {"-1 tap 1 1", false, 0},
        {"+1 tap 1 1", false, 0},
        {"1 down 99999999999 1 1", false, 0},
        {"1 move 0 1e50 1", false, 0},
        {"1 tap inf 1", false, 0},
    };
    for (const auto& c : cases) {
        InputScript s;
        std::string err;
        EXPECT_EQ(s.parse(c.line + "\n", err), c.ok) << c.line;
        if (c.ok) {
            EXPECT_EQ(s.lastFrame(), c.last) << c.line;
        } else {
            EXPECT_EQ(err.rfind("line 1: ", 0), 0u) << err;
        }
    }
}

// Events are taken by frame from an ordered list: a script written out of order plays in
// frame order, a tap's up comes before the next frame's own events.
TEST(InputScriptFile, EventsPlayInFrameOrderWhateverTheFileOrder) {
    Input in;
    in.setWindowSize(540, 960);
    InputScript s;
    std::string err;
    ASSERT_TRUE(s.parse("4 up 1 10 10\n2 tap 100 100\n3 down 1 10 10\n2 key escape\n", err)) << err;
    // Four lines make four events: a tap counts as one here, though it acts on two frames.
    EXPECT_EQ(s.eventCount(), 4u);
    // Indexed by frame. On frame 2 the tap goes down and escape is held for that one frame. On
    // frame 3 the tap's ended touch is still listed next to finger 1 going down, which makes two.
    // On frame 4 only finger 1 is left, ending, and on frame 5 nothing is.
    const struct {
        int touches;
        bool escapeHeld;
    } frames[] = {{0, false}, {0, false}, {1, true}, {2, false}, {1, false}, {0, false}};
    for (int f = 0; f < 6; ++f) {
        // The order matters: feed hands this frame's events to the input, and applyEvents turns
        // them into the state read below. The other way round, each event would show up a frame
        // late.
        s.feed(f, in);
        in.applyEvents(1 / 60.0f);
        EXPECT_EQ(in.touchCount(), frames[f].touches) << "frame " << f;
        EXPECT_EQ(in.key("escape"), frames[f].escapeHeld) << "frame " << f;
    }
}

TEST(InputScriptFile, AFolderOrAMissingFileIsNotAScript) {
    std::string dir = files::makeTempDirectory("calmbox-script");
    // The folder does exist, so a check for mere existence would let it through; both paths have
    // to fail with one line that names them.
    for (const std::string& path : {dir, files::join(dir, "missing.txt")}) {
        InputScript s;
        std::string err;
        EXPECT_FALSE(s.load(path, err)) << path;
        EXPECT_EQ(err.find('\n'), std::string::npos);
        EXPECT_NE(err.find(path), std::string::npos) << err;
    }
    files::removeAll(dir);
}

// Two runs on one data directory would overwrite each other's saves: the second is refused.
TEST(Runner, ASecondRunOnTheSameDataDirectoryIsRefused) {
    std::string dir = files::makeTempDirectory("calmbox-runner");
    // The scene's last argument is the function that fills it with objects; null leaves the scene
    // empty, which is enough to boot.
    auto boot = [&](Runner& r) {
        std::string error;
        return r.boot([](World& w) { w.addScene({0, "Home", "Home", nullptr}); }, error);
    };
    RunOptions ro;
    ro.headless = true;
    ro.dataDir = dir;
    {
        Runner first(ro, makeNullPlatform());
        ASSERT_EQ(boot(first), Runner::Boot::Ok);
        Runner second(ro, makeNullPlatform());
        EXPECT_EQ(boot(second), Runner::Boot::AlreadyRunning);
        // The first runner is finished but not yet destroyed when the third boots, so it is finish
        // that gives the directory back. The refused second runner is still alive too and must not
        // hold anything.
        first.finish();
        Runner third(ro, makeNullPlatform());
        EXPECT_EQ(boot(third), Runner::Boot::Ok) << "free again once the first has finished";
    }
    files::removeAll(dir);
}

TEST(InputScriptFile, TapsBecomeTouchPhasesOverTwoFrames) {
    Input in;
    in.setWindowSize(540, 960);
    InputScript s;
    std::string err;
    ASSERT_TRUE(s.parse("1 tap 100 900\n3 down 2 10 10\n4 move 2 20 10\n6 up 2 20 10\n", err));
    std::vector<std::string> phases;
    // Frame 7 is one past the last event, to show that an ended touch is listed for one frame and
    // then dropped.
    for (int f = 1; f <= 7; ++f) {
        s.feed(f, in);
        in.applyEvents(1 / 60.0f);
        std::string p = std::to_string(f) + ":";
        for (const auto& t : in.touches()) p += std::to_string(static_cast<int>(t.phase));
        phases.push_back(p);
        if (f == 1) {
            ASSERT_EQ(in.touchCount(), 1);
            // Script positions count down from the top of the window: 960 - 900 = 60. This is why
            // the window size is set before any event is fed.
            EXPECT_EQ(in.touch(0).position.y, 60.0f) << "y is flipped to grow upwards";
            EXPECT_TRUE(in.pointerDown());
        }
        if (f == 4) {
            EXPECT_EQ(in.touch(0).deltaPosition.x, 10.0f);
        }
    }
    // Began=0 Moved=1 Stationary=2 Ended=3
    EXPECT_EQ(phases, (std::vector<std::string>{"1:0", "2:3", "3:0", "4:1", "5:2", "6:3", "7:"}));
}

// A finger lifted and put down again (or tapped twice) faster than the frames come is
// seen as separate touches on separate frames: never two touches with one id in a frame,
// and the primary pointer reports every press and every release.
TEST(InputScriptFile, AFingerIdReusedQuicklyGivesOneTouchPerFrame) {
    // In the "dud" case the down shows on frame 0, the up waits for frame 1 and the second down
    // for frame 2. Nothing lifts the finger after that, so frame 3 is a plain stationary "2". In
    // the "ud" case frame 1 takes only the up, the down follows on frame 2, and the up sent on
    // frame 3 can be seen at once.
    struct Case {
        const char* name;
        std::vector<std::string> frames;    // per frame: 'd' down, 'u' up of finger 0
        std::vector<std::string> expected;  // per frame: phases, then D (pressed) / U (released)
    };
    // Began=0 Moved=1 Stationary=2 Ended=3
    std::vector<Case> cases{
        {"tap on two frames in a row", {"du", "du", "", ""}, {"0D", "3U", "0D", "3U"}},
        {"down, up, down within one frame", {"dud", "", "", ""}, {"0D", "3U", "0D", "2"}},
        {"lifted and put down within one frame", {"d", "ud", "", "u"}, {"0D", "3U", "0D", "3U"}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        Input in;
        std::vector<std::string> got;
        for (const auto& events : tc.frames) {
            for (char e : events) {
                // With arguments these calls send an event; without arguments, as below, they ask
                // about the primary pointer in the current frame.
                if (e == 'd') in.pointerDown(0, 10, 10);
                if (e == 'u') in.pointerUp(0, 10, 10);
            }
            in.applyEvents(1 / 60.0f);
            std::string p;
            for (const auto& t : in.touches()) p += std::to_string(static_cast<int>(t.phase));
            // True only on the frame of the press, not while the finger is held: the stationary
            // frame in the second case expects "2" with no D.
            if (in.pointerDown()) p += "D";
            if (in.pointerUp()) p += "U";
            got.push_back(p);
        }
        EXPECT_EQ(got, tc.expected);
    }
}

TEST(Runner, AFailedBootWritesNoDump) {
    std::string dir = files::makeTempDirectory("calmbox-runner");
    RunOptions ro;
    ro.headless = true;
    ro.dataDir = dir;
    ro.scene = "NoSuchScene";
    // The dump path is a new name in a folder that exists, so only the unknown scene can make this
    // boot fail.
    ro.dumpFile = files::join(dir, "dump.json");
    {
        // The runner is destroyed before the file is looked for, so a dump written on the way out
        // would be caught as well.
        Runner runner(ro, makeNullPlatform());
        std::string error;
        EXPECT_EQ(runner.boot([](World& w) { w.addScene({0, "Home", "Home", nullptr}); }, error),
                  Runner::Boot::BadInput);
    }
    EXPECT_FALSE(files::exists(ro.dumpFile)) << "a run that never started has nothing to dump";
    files::removeAll(dir);
}

TEST(Runner, DumpShowsTheSceneTreeWithComponentFields) {
    // Counts its own updates, so the dumped field shows both that dumpFields was called and that
    // four steps gave exactly four updates.
    struct Counter : Component {
        int numberAll = 0;
        void update() override { ++numberAll; }
        void dumpFields(nlohmann::json& f) const override { f["numberAll"] = numberAll; }
    };
    harness::Options opt;
    opt.setup = [](World& w) {
        w.addScene({0, "Home", "Home", [](World& world) {
            GameObject* root = world.createObject("Root");
            world.createObject("Child", root)->addComponent<Counter>();
        }});
    };
    harness::Harness h(opt);
    ASSERT_TRUE(h.booted());
    h.step(4);
    nlohmann::json d = dumpWorld(h.world());
    EXPECT_EQ(d["frame"], 4);
    const auto& child = d["scenes"][0]["objects"][0]["children"][0];
    EXPECT_EQ(child["path"], "Root/Child");
    EXPECT_EQ(child["components"][0]["fields"]["numberAll"], 4);
    // The lookup goes through a const reference, where the JSON library needs the key to exist, so
    // this expects an explicit null and not a missing entry.
    EXPECT_TRUE(child["screen"].is_null());
}

TEST(Runner, DamagedPreferenceFileStartsWithDefaultsAndKeepsTheCopy) {
    std::string dir = files::makeTempDirectory("calmbox-runner");
    // Planted before the harness is made, because the harness has already booted by the time its
    // constructor returns.
    files::writeAtomic(files::join(dir, "preferences.json"), "{ not json");
    std::vector<std::string> lines;
    // The sink keeps a reference to the local list and takes messages of all levels, so the single
    // line expected below covers boot, two frames and shutdown. It is removed once the harness is
    // gone and before the list is.
    setLogSink([&](LogLevel, std::string_view m) { lines.emplace_back(m); });
    {
        harness::Options opt;
        opt.dataDir = dir;
        opt.setup = [](World& w) { w.addScene({0, "Home", "Home", nullptr}); };
        harness::Harness h(opt);
        EXPECT_TRUE(h.booted());
        h.step(2);
    }
    setLogSink(nullptr);
    EXPECT_EQ(lines.size(), 1u);
    std::string kept;
    EXPECT_TRUE(files::readText(files::join(dir, "preferences.json.damaged"), kept));
    EXPECT_EQ(kept, "{ not json");
    files::removeAll(dir);
}

// A dump, a screenshot or a sound capture replaces only a regular file or takes a new name:
// a link, a FIFO, a folder or a device at the path is left as it is, with one line and
// status 2 before the run starts (a FIFO used to hold the run, a link was replaced).
TEST(Runner, OutputFilesGoOnlyOverARegularFileOrANewName) {
    enum class Plant { Link, Fifo, Folder, Device };
    struct Case {
        const char* option;
        // A pointer to member lets one loop fill a different option in each row, through
        // ro.*c.field.
        std::string RunOptions::*field;
        Plant plant;
    } cases[] = {
        {"--dump", &RunOptions::dumpFile, Plant::Link},       {"--dump", &RunOptions::dumpFile, Plant::Fifo},
        {"--dump", &RunOptions::dumpFile, Plant::Folder},     {"--screenshot", &RunOptions::screenshotFile, Plant::Link},
        {"--screenshot", &RunOptions::screenshotFile, Plant::Fifo}, {"--audio-out", &RunOptions::audioOut, Plant::Link},
        {"--audio-out", &RunOptions::audioOut, Plant::Fifo},  {"--audio-out", &RunOptions::audioOut, Plant::Folder},
        {"--audio-out", &RunOptions::audioOut, Plant::Device},
    };
    for (const Case& c : cases) {
        std::string dir = files::makeTempDirectory("calmbox-output");
        SCOPED_TRACE(std::string(c.option) + " " + std::to_string(static_cast<int>(c.plant)));
        // The target is what the planted link points to. Writing through the link would change its
        // text, which is read back at the end.
        std::string target = files::join(dir, "kept.txt"), path = files::join(dir, "out");
        ASSERT_TRUE(files::writeAtomic(target, "kept"));
        switch (c.plant) {
            case Plant::Link: ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0); break;
            case Plant::Fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); break;
            case Plant::Folder: ASSERT_TRUE(files::makeDirectories(path)); break;
            // This path lies outside the temporary directory, so the cleanup does not touch it.
            // The device can be opened but fails writes as if the disk were full, so it has to be
            // refused for its type before anything is written.
            case Plant::Device: path = "/dev/full"; break;
        }
        struct stat before {};
        // lstat looks at the link itself; stat would follow it and describe kept.txt, and a
        // replaced link could go unnoticed.
        ASSERT_EQ(::lstat(path.c_str(), &before), 0);
        RunOptions ro;
        ro.headless = true;
        ro.frames = 2;
        ro.dataDir = files::join(dir, "data");
        ro.*c.field = path;
        std::string error;
        {
            Runner runner(ro, makeNullPlatform());
            EXPECT_EQ(runner.boot([](World& w) { w.addScene({0, "Home", "Home", nullptr}); }, error),
                      Runner::Boot::BadInput);
        }
        EXPECT_NE(error.find(std::string(c.option) + " " + path), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        struct stat after {};
        ASSERT_EQ(::lstat(path.c_str(), &after), 0);
        // The mode holds the file type as well as the permissions, so a link or FIFO turned into a
        // regular file shows here. The inode also tells apart an entry that was removed and made
        // again with the same type.
        EXPECT_EQ(after.st_mode, before.st_mode) << "what was at the path is still there";
        EXPECT_EQ(after.st_ino, before.st_ino);
        std::string kept;
        EXPECT_TRUE(files::readText(target, kept));
        EXPECT_EQ(kept, "kept");
        files::removeAll(dir);
    }
}

// An output that cannot be made ends the run with status 2, not 0 after an error line.
TEST(Runner, AnOutputThatCannotBeWrittenEndsTheRunWithStatus2) {
    struct Case {
        const char* what;
        std::string RunOptions::*field;
    } cases[] = {{"a screenshot in a headless run", &RunOptions::screenshotFile},
                 {"a dump whose folder went during the run", &RunOptions::dumpFile}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string dir = files::makeTempDirectory("calmbox-output");
        std::string folder = files::join(dir, "out");
        // The folder is there during boot, so the path passes the check made before the run
        // starts.
        ASSERT_TRUE(files::makeDirectories(folder));
        RunOptions ro;
        ro.headless = true;
        ro.frames = 3;
        ro.dataDir = files::join(dir, "data");
        ro.*c.field = files::join(folder, "file");
        setLogQuiet(true);
        Runner runner(ro, makeNullPlatform());
        std::string error;
        ASSERT_EQ(runner.boot([](World& w) { w.addScene({0, "Home", "Home", nullptr}); }, error), Runner::Boot::Ok);
        // Taken away between boot and run, so the dump can fail only when it is written, and the
        // failure has to come out as the status of run.
        files::removeAll(folder);
        EXPECT_EQ(runner.run(), 2);
        setLogQuiet(false);
        files::removeAll(dir);
    }
}

// A data folder that cannot be made or locked (read-only, the lock a folder or a link) no
// longer stops the start: the run plays with nothing read or saved and says so once.
TEST(Runner, ADataFolderThatCannotBeKeptInStartsWithNothingSaved) {
    // Three of these spoil the folder or its lock for any user. ReadOnly relies on permission
    // bits, which do not bind the superuser, so it is added only for other users.
    enum class Plant { LockIsAFolder, LockIsALink, FolderCannotBeMade, ReadOnly };
    std::vector<Plant> plants = {Plant::LockIsAFolder, Plant::LockIsALink, Plant::FolderCannotBeMade};
    if (::geteuid() != 0) plants.push_back(Plant::ReadOnly);  // the superuser writes in any folder
    for (Plant plant : plants) {
        SCOPED_TRACE(static_cast<int>(plant));
        std::string dir = files::makeTempDirectory("calmbox-nosave");
        std::string data = files::join(dir, "data"), elsewhere = files::join(dir, "elsewhere");
        // One regular file with two uses: the target of the planted lock link, and a parent under
        // which no folder can be made. Its text must survive both.
        ASSERT_TRUE(files::writeAtomic(elsewhere, "untouched"));
        ASSERT_TRUE(files::makeDirectories(data));
        switch (plant) {
            case Plant::LockIsAFolder: ASSERT_TRUE(files::makeDirectories(files::join(data, "calmbox.lock"))); break;
            case Plant::LockIsALink:
                ASSERT_EQ(::symlink(elsewhere.c_str(), files::join(data, "calmbox.lock").c_str()), 0);
                break;
            case Plant::FolderCannotBeMade: data = files::join(elsewhere, "data"); break;  // under a file
            case Plant::ReadOnly:
                // A lock left by an earlier run: only the folder refuses new files.
                ASSERT_TRUE(files::writeAtomic(files::join(data, "calmbox.lock"), ""));
                // Mode 0555 allows reading and entering the folder but not adding names to it,
                // while the lock file already inside keeps its own permissions.
                ASSERT_EQ(::chmod(data.c_str(), 0555), 0);
                break;
        }
        std::vector<std::string> lines;
        setLogSink([&](LogLevel level, std::string_view m) {
            // Debug lines are left out, so the count of one below is about messages of the higher
            // levels.
            if (level != LogLevel::Debug) lines.emplace_back(m);
        });
        RunOptions ro;
        ro.headless = true;
        ro.frames = 3;
        ro.dataDir = data;
        {
            Runner runner(ro, makeNullPlatform());
            std::string error;
            ASSERT_EQ(runner.boot([](World& w) { w.addScene({0, "Home", "Home", nullptr}); }, error), Runner::Boot::Ok)
                << error;
            EXPECT_TRUE(runner.savingOff());
            EXPECT_EQ(dataDirectory(), "");
            // Gives the run a changed preference that it would normally have to save; the run must
            // still end with 0 and leave no preferences file, neither in the data folder nor in
            // the working folder.
            preferences().setInt("Key_Sound", 0);
            EXPECT_EQ(runner.run(), 0);
        }
        setLogSink(nullptr);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("nothing saved"), std::string::npos) << lines[0];
        EXPECT_FALSE(files::exists(files::join(data, "preferences.json")));
        EXPECT_FALSE(files::exists("preferences.json")) << "nor in the working folder";
        std::string kept;
        EXPECT_TRUE(files::readText(elsewhere, kept));
        EXPECT_EQ(kept, "untouched");
        ::chmod(data.c_str(), 0755);
        // Comes after the write permission is restored, since entries cannot be removed from a
        // folder that is read-only.
        files::removeAll(dir);
    }
    // These runs set the process-wide data directory to an empty string; tests that run later in
    // the same process get a usable one again.
    setDataDirectory(".");
}

}  // namespace

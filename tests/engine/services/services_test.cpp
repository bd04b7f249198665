#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/services/analytics.h"
#include "engine/services/app_settings.h"
#include "engine/services/data_dir.h"
#include "engine/services/files.h"
#include "engine/services/http.h"
#include "engine/services/art_cache.h"
#include "engine/services/save_record.h"
#include "tests/support/local_http_server.h"

using namespace engine;

namespace {

TEST(Http, GetReachesTheServerOnceAndReportsOnPoll) {
    harness::LocalHttpServer server("hello");
    int calls = 0;
    http::Response got;
    http::get(server.url("/version.txt"), [&](const http::Response& r) {
        ++calls;
        got = r;
    });
    EXPECT_EQ(calls, 0) << "the answer comes through poll(), never inside get()";
    http::drain();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(got.ok);
    EXPECT_EQ(got.body, "hello");
    EXPECT_EQ(server.requests(), 1);
    EXPECT_EQ(server.firstLine().rfind("GET /version.txt ", 0), 0u);
}

TEST(Http, UnreachableAndForbiddenAddressesFailQuietly) {
    struct Case {
        std::string url;
    } cases[] = {{"http://127.0.0.1:1/x"}, {"file:///etc/passwd"}, {"ftp://127.0.0.1/x"}};
    for (const auto& c : cases) {
        http::Response got;
        got.ok = true;
        http::get(c.url, [&](const http::Response& r) { got = r; }, 2000);
        http::drain();
        EXPECT_FALSE(got.ok) << c.url;
        EXPECT_EQ(got.status, 0) << c.url;
        EXPECT_FALSE(got.error.empty()) << c.url;
    }
    EXPECT_EQ(http::pending(), 0);
}

// A request started as the app goes (after the runner abandoned the others, or with no one
// left to poll) must not take the process down as it exits.
TEST(HttpDeathTest, RequestStillRunningAtExitLetsTheProcessEndCleanly) {
    EXPECT_EXIT(
        {
            http::abandon();
            http::get("http://127.0.0.1:1/late", [](const http::Response&) {}, 2000);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(Analytics, EachEventAppendsOneJsonLine) {
    std::string dir = files::makeTempDirectory("calmbox-analytics");
    setDataDirectory(dir);
    analytics::customEvent("Rubic");
    analytics::customEvent("Phi Dao");
    std::string text;
    ASSERT_TRUE(files::readText(files::join(dir, "analytics.jsonl"), text));
    size_t first = text.find('\n');
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(text.find("\"event\":\"Rubic\""), std::string::npos);
    EXPECT_NE(text.find("\"event\":\"Phi Dao\"", first), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
    files::removeAll(dir);
}

// settings.json that is not a regular file (a FIFO used to hang start-up) is set aside
// with one line and the defaults are used.
TEST(Settings, OnlyARegularFileIsRead) {
    std::string dir = files::makeTempDirectory("calmbox-settings");
    setDataDirectory(dir);
    std::string path = files::join(dir, "settings.json");
    for (int kind = 0; kind < 3; ++kind) {
        bool made = kind == 0   ? ::mkfifo(path.c_str(), 0644) == 0
                    : kind == 1 ? ::symlink("/dev/zero", path.c_str()) == 0
                                : files::makeDirectories(path);
        ASSERT_TRUE(made) << kind;
        int lines = 0;
        setLogSink([&](LogLevel, std::string_view) { ++lines; });
        EXPECT_EQ(settings::getString("storePageUrl", "fallback"), "fallback") << kind;
        EXPECT_EQ(settings::getString("storePageUrl", "fallback"), "fallback") << kind;
        setLogSink(nullptr);
        EXPECT_EQ(lines, 1) << kind;
        files::removeAll(path + ".damaged");
    }
    ASSERT_TRUE(files::writeAtomic(path, R"({"storePageUrl": "https://example.org/app"})"));
    EXPECT_EQ(settings::getString("storePageUrl", "fallback"), "https://example.org/app");
    files::removeAll(dir);
}

// Every file the app reads or appends to under a name of the data directory is opened
// without waiting (a FIFO used to hang the scene or the hub for ever) and read only when it
// is a regular file within its limit (a sparse 2 TB stamp used to abort every start).
TEST(StoredFiles, AFifoOrAHugeFileUnderAStoredNameIsPassedByAtOnce) {
    enum class Plant { Fifo, Sparse2TB };
    struct Case {
        const char* what;
        const char* name;  // in the data directory
        Plant plant;
        std::function<bool()> use;  // true when the app went on as it should
    } cases[] = {
        {"an arcade save that is a FIFO", "Game_1.GameData.dat", Plant::Fifo,
         [] { return !saves::load(saves::pathFor("Game_1.GameData"), saves::newRecord("Game_1.GameData")); }},
        {"an arcade save that is huge", "Game_2.GameData.dat", Plant::Sparse2TB,
         [] { return !saves::load(saves::pathFor("Game_2.GameData"), saves::newRecord("Game_2.GameData")); }},
        {"analytics that is a FIFO", "analytics.jsonl", Plant::Fifo, [] {
             analytics::customEvent("Rubic");
             return true;
         }},
        {"the art cache's stamp that is a FIFO", "cache/art/stamp", Plant::Fifo,
         [] { return cachedArt("dot", [] { return Image(2, 2); }).width() == 2; }},
        {"the art cache's stamp that is huge", "cache/art/stamp", Plant::Sparse2TB,
         [] { return cachedArt("dot", [] { return Image(2, 2); }).width() == 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string dir = files::makeTempDirectory("calmbox-stored");
        setDataDirectory(dir);
        setSharedArtCache("");
        std::string path = files::join(dir, c.name);
        ASSERT_TRUE(files::makeDirectories(path.substr(0, path.rfind('/'))));
        if (c.plant == Plant::Fifo) {
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        } else {
            ASSERT_TRUE(files::writeAtomic(path, "x"));
            ASSERT_EQ(::truncate(path.c_str(), off_t{2} << 40), 0);  // sparse: no disk taken
        }
        setLogQuiet(true);
        // Run aside, so a hang fails this case instead of stopping the whole run.
        auto done = std::make_shared<std::promise<bool>>();
        std::future<bool> result = done->get_future();
        std::thread([done, use = c.use] { done->set_value(use()); }).detach();
        bool finished = result.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        setLogQuiet(false);
        EXPECT_TRUE(finished) << "still waiting on " << c.name;
        if (!finished) continue;  // its thread still holds the folder
        EXPECT_TRUE(result.get());
        files::removeAll(dir);
    }
    setDataDirectory("");
}

// A line that does not fit is reported, and never leaves half a line behind for the next
// event to be glued onto.
TEST(Files, AppendLineReportsAFullDisk) { EXPECT_FALSE(files::appendLine("/dev/full", "{\"event\":\"Rubic\"}")); }

TEST(FilesDeathTest, ALineThatDoesNotFitIsTakenBackWhole) {
    std::string dir = files::makeTempDirectory("calmbox-append");
    std::string path = files::join(dir, "analytics.jsonl");
    ASSERT_TRUE(files::appendLine(path, "first"));
    // In a child: a file size limit a few bytes past the end is a disk that fills mid-line.
    auto fillUp = [&] {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        limit.rlim_cur = 6 + 5;
        limit.rlim_max = RLIM_INFINITY;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        bool ok = files::appendLine(path, "second line that does not fit");
        std::exit(ok ? 3 : 0);
    };
    EXPECT_EXIT(fillUp(), ::testing::ExitedWithCode(0), "");
    ASSERT_TRUE(files::appendLine(path, "third"));
    std::string text;
    ASSERT_TRUE(files::readText(path, text));
    EXPECT_EQ(text, "first\nthird\n");
    files::removeAll(dir);
}

// Quitting while a request waits on a server that never answers does not wait for it.
TEST(Http, ARequestStillRunningAtQuitIsCancelledAtOnce) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ASSERT_EQ(::listen(fd, 8), 0);  // accepted by the kernel, never answered
    bool called = false;
    http::get("http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/silent", [&](const http::Response&) {
        called = true;
    }, 30000);
    ::usleep(100 * 1000);  // the request is connected and waiting
    auto start = std::chrono::steady_clock::now();
    http::abandon();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 5.0) << "it waited for the request's own timeout";
    EXPECT_FALSE(called);
    EXPECT_EQ(http::pending(), 0);
    ::close(fd);
}

}  // namespace

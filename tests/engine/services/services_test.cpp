#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/services/analytics.h"
#include "engine/services/data_dir.h"
#include "engine/services/files.h"
#include "engine/services/http.h"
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

}  // namespace

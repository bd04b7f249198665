#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/services/analytics.h"
#include "engine/services/data_dir.h"
#include "engine/services/files.h"
#include "engine/services/http.h"

using namespace engine;

namespace {

// A one-request HTTP server on 127.0.0.1 that counts what it was asked.
class LocalServer {
public:
    LocalServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        ::listen(fd_, 4);
        thread_ = std::thread([this] {
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            char buf[2048];
            ssize_t n = ::read(c, buf, sizeof buf);
            if (n > 0) request_.assign(buf, static_cast<size_t>(n));
            ++requests_;
            const char reply[] = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello";
            ssize_t w = ::write(c, reply, sizeof reply - 1);
            (void)w;
            ::close(c);
        });
    }
    ~LocalServer() {
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int requests() const { return requests_; }
    const std::string& request() const { return request_; }

private:
    int fd_;
    int port_ = 0;
    std::thread thread_;
    std::atomic<int> requests_{0};
    std::string request_;
};

TEST(Http, GetReachesTheServerOnceAndReportsOnPoll) {
    LocalServer server;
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
    EXPECT_EQ(server.request().rfind("GET /version.txt ", 0), 0u);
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

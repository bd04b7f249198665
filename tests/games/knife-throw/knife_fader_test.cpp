// The fader's one background request: sent once when a knife scene starts, to the
// address in the settings file, and its answer changes nothing.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "engine/core/log.h"
#include "engine/services/files.h"
#include "engine/services/http.h"
#include "games/knife-throw/screen_fader.h"
#include "knife_fixture.h"

using namespace knife_test;
using namespace Knife;

namespace {

// An HTTP server on 127.0.0.1 that answers every request with a short text and counts them.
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
        ::listen(fd_, 8);
        thread_ = std::thread([this] {
            for (;;) {
                int c = ::accept(fd_, nullptr, nullptr);
                if (c < 0) return;
                char buf[2048];
                ssize_t n = ::read(c, buf, sizeof buf);
                if (n > 0 && firstLine_.empty()) {
                    std::string request(buf, static_cast<size_t>(n));
                    firstLine_ = request.substr(0, request.find("\r\n"));
                }
                ++requests_;
                const char reply[] = "HTTP/1.1 200 OK\r\nContent-Length: 3\r\nConnection: close\r\n\r\n1.0";
                ssize_t w = ::write(c, reply, sizeof reply - 1);
                (void)w;
                ::close(c);
            }
        });
    }
    ~LocalServer() {
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int requests() const { return requests_; }
    std::string firstLine() const { return firstLine_; }

private:
    int fd_;
    int port_ = 0;
    std::thread thread_;
    std::atomic<int> requests_{0};
    std::string firstLine_;
};

struct Fader : KnifeTest {
    void setAddress(const std::string& url) {
        ASSERT_TRUE(engine::files::writeAtomic(engine::files::join(h.dataDir(), "settings.json"),
                                               "{\"knifeRemoteTextUrl\": \"" + url + "\"}"));
    }
    ScreenFader* fader() { return ScreenFader::instance.get(); }
    // Runs frames until the request has been answered (or a few seconds passed).
    void untilAnswered() {
        for (int i = 0; i < 600 && !fader()->requestAnswered(); ++i) {
            engine::http::drain();
            h.step();
        }
    }
};

TEST_F(Fader, SendsOneGetToTheConfiguredAddressAndIgnoresTheAnswer) {
    LocalServer server;
    setAddress(server.url("/knife/version.txt"));
    open(kHomeSceneNumber);
    std::string before = prefs().serialize();
    untilAnswered();
    EXPECT_TRUE(fader()->requestAnswered());
    EXPECT_EQ(fader()->requestsSent(), 1);
    EXPECT_EQ(server.requests(), 1);
    EXPECT_EQ(server.firstLine().rfind("GET /knife/version.txt HTTP/", 0), 0u) << server.firstLine();
    h.wait(1.0f);
    EXPECT_EQ(server.requests(), 1) << "once per fader start, not per frame";
    EXPECT_EQ(prefs().serialize(), before) << "nothing is stored";
    // The play scene's fader asks once more when it starts.
    ASSERT_TRUE(h.load(kPlaySceneNumber));
    h.step();
    untilAnswered();
    EXPECT_EQ(server.requests(), 2);
}

TEST_F(Fader, AnUnreachableAddressChangesNothing) {
    setAddress("http://127.0.0.1:1/knife/version.txt");
    engine::resetLogCounts();
    open(kHomeSceneNumber);
    std::string before = prefs().serialize();
    untilAnswered();
    EXPECT_TRUE(fader()->requestAnswered());
    h.wait(1.0f);
    EXPECT_EQ(prefs().serialize(), before);
    EXPECT_EQ(engine::logCounts().errors, 0);
    EXPECT_EQ(h.world().activeScene()->name(), kHomeSceneName);
    EXPECT_FALSE(h.find("FaderCanvas/Fade")->getComponent<engine::ImageView>()->enabled()) << "the fade-in ended";
}

TEST_F(Fader, WithoutAnAddressNothingIsSent) {
    open(kHomeSceneNumber);
    h.wait(0.5f);
    EXPECT_EQ(fader()->requestsSent(), 0);
    EXPECT_EQ(engine::http::pending(), 0);
}

TEST_F(Fader, ANonWebAddressIsRefused) {
    setAddress("file:///etc/passwd");
    open(kHomeSceneNumber);
    untilAnswered();
    EXPECT_TRUE(fader()->requestAnswered()) << "refused at once, reported as a failure";
}

}  // namespace

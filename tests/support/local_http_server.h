/*
 * Opens a loopback socket in the constructor and answers connections one at a time on its own
 * thread, while the test reads the results from another. The body and port are set before that
 * thread starts and don't change afterwards, so only the count and the first line need protection
 * between threads.
 */
#pragma once
// A small HTTP server on 127.0.0.1 for tests of outgoing requests: it answers every
// request with `body` and keeps count, plus the first request's first line.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace harness {

class LocalHttpServer {
public:
    explicit LocalHttpServer(std::string body = "ok") : body_(std::move(body)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        // The port was left at zero, which asks the system for a free one; getsockname then reads
        // back the port chosen.
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        ::listen(fd_, 8);
        // The thread starts last, once the socket is listening and the fields it reads are set.
        thread_ = std::thread([this] { serve(); });
    }
    ~LocalHttpServer() {
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int requests() const { return requests_; }
    std::string firstLine() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return firstLine_;
    }

private:
    void serve() {
        // Content-Length counts the body's bytes, 2 for the default "ok".
        const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body_.size()) +
                                  "\r\nConnection: close\r\n\r\n" + body_;
        for (;;) {
            int c = ::accept(fd_, nullptr, nullptr);
            // Shutting down the listening socket in the destructor makes accept fail on Linux,
            // which ends this loop and lets join() return.
            if (c < 0) return;
            char buf[2048];
            ssize_t n = ::read(c, buf, sizeof buf);
            if (n > 0) {
                std::lock_guard<std::mutex> lock(mutex_);
                if (firstLine_.empty()) {
                    std::string request(buf, static_cast<size_t>(n));
                    firstLine_ = request.substr(0, request.find("\r\n"));
                }
            }
            // Counted before the reply is sent, so a client that has its answer is already
            // included in requests().
            ++requests_;
            ssize_t w = ::write(c, reply.data(), reply.size());
            (void)w;
            ::close(c);
        }
    }

    std::string body_;
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::atomic<int> requests_{0};
    mutable std::mutex mutex_;
    std::string firstLine_;
};

}  // namespace harness

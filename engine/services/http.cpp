/*
 * Runs each accepted HTTP GET on its own worker thread and hands the answer back through a shared
 * list. get() adds a Request to g_requests and starts run(), which fetches without the lock, then
 * stores the response and sets finished under g_mutex. poll() takes finished requests out and runs
 * their callbacks on the calling thread. Workers are joined only with g_mutex released, because
 * each takes it before it ends.
 */
#include "engine/services/http.h"

#include <curl/curl.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::http {
namespace {

// Guards g_requests and the fields a running worker shares. Declared before g_requests so that it
// outlives the list, whose destructors lock it at exit.
std::mutex g_mutex;

struct Request {
    std::string url;
    long timeoutMs;
    std::function<void(const Response&)> done;
    Response response;
    bool finished = false;
    // Set when the app quits; the transfer loop wakes and gives up at once.
    std::atomic<bool> cancelled{false};
    CURLM* multi = nullptr;  // guarded by g_mutex while the worker runs
    std::thread worker;
    // One still running when its list goes (the process exiting) is stopped and waited
    // for: a joinable thread's destructor would end the process.
    ~Request() {
        // Set before the wake-up: if the worker has not published multi yet, there is nothing to
        // wake, and its loop sees the flag before the first transfer step.
        cancelled = true;
        {
            std::lock_guard<std::mutex> lock(g_mutex);
            if (multi) curl_multi_wakeup(multi);
        }
        if (worker.joinable()) worker.join();
    }
};

std::vector<std::unique_ptr<Request>> g_requests;

// Returning fewer bytes than offered makes libcurl end the transfer with a write error, so a body
// past 1 MiB fails the request.
size_t collect(char* data, size_t size, size_t n, void* user) {
    auto* body = static_cast<std::string*>(user);
    // Cap the body so a misbehaving server cannot fill memory.
    if (body->size() + size * n > (1u << 20)) return 0;
    body->append(data, size * n);
    return size * n;
}

// The transfer runs on a multi handle so that quitting can wake its wait and drop it at
// once (libcurl's progress callback comes only about once a second while nothing arrives).
CURLcode perform(Request* r, CURL* curl) {
    CURLM* multi = curl_multi_init();
    if (!multi) return CURLE_OUT_OF_MEMORY;
    curl_multi_add_handle(multi, curl);
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        r->multi = multi;
    }
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    int running = 1;
    while (!r->cancelled) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        if (!running) {
            int left = 0;
            CURLMsg* msg = curl_multi_info_read(multi, &left);
            result = msg && msg->msg == CURLMSG_DONE ? msg->data.result : CURLE_FAILED_INIT;
            break;
        }
        // Waits at most a second. A wake-up sent just before this call is not lost: it makes the
        // call return at once.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    {
        // Cleared before the clean-up below, so no other thread can wake a handle that has been
        // freed.
        std::lock_guard<std::mutex> lock(g_mutex);
        r->multi = nullptr;
    }
    curl_multi_remove_handle(multi, curl);
    curl_multi_cleanup(multi);
    return result;
}

void run(Request* r) {
    Response res;
    CURL* curl = curl_easy_init();
    if (!curl) {
        res.error = "curl init failed";
    } else {
        curl_easy_setopt(curl, CURLOPT_URL, r->url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, r->timeoutMs);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, r->timeoutMs);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &res.body);
        CURLcode code = perform(r, curl);
        if (code == CURLE_OK) {
            curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &res.status);
            res.ok = res.status >= 200 && res.status < 300;
        } else {
            res.error = r->cancelled ? "cancelled: the app is quitting" : curl_easy_strerror(code);
        }
        curl_easy_cleanup(curl);
    }
    std::lock_guard<std::mutex> lock(g_mutex);
    r->response = std::move(res);
    r->finished = true;
}

bool allowed(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

}  // namespace

void get(const std::string& url, std::function<void(const Response&)> done, long timeoutMs) {
    static bool initialised = (curl_global_init(CURL_GLOBAL_DEFAULT), true);
    (void)initialised;
    auto r = std::make_unique<Request>();
    r->url = url;
    r->timeoutMs = timeoutMs;
    r->done = std::move(done);
    Request* raw = r.get();
    // Held until the request is in the list, so neither the worker nor poll() can touch a
    // half-built entry.
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!allowed(url)) {
        raw->response.error = "only http and https addresses are fetched";
        raw->finished = true;
    } else {
        raw->worker = std::thread(run, raw);
    }
    g_requests.push_back(std::move(r));
}

// Callbacks run after the lock is released, so a callback may itself call get() or pending()
// without deadlock.
int poll() {
    std::vector<std::unique_ptr<Request>> ready;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        for (auto& r : g_requests)
            if (r->finished) ready.push_back(std::move(r));
        std::erase_if(g_requests, [](const auto& r) { return !r; });
    }
    for (auto& r : ready) {
        if (r->worker.joinable()) r->worker.join();
        if (r->done) r->done(r->response);
    }
    return static_cast<int>(ready.size());
}

int pending() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return static_cast<int>(g_requests.size());
}

// Loops because a callback run by poll() may start further requests. The raw pointers stay valid
// only while nothing else calls poll() or abandon() during the joins.
void drain() {
    for (;;) {
        std::vector<Request*> running;
        {
            std::lock_guard<std::mutex> lock(g_mutex);
            if (g_requests.empty()) return;
            for (auto& r : g_requests) running.push_back(r.get());
        }
        for (Request* r : running)
            if (r->worker.joinable()) r->worker.join();
        poll();
    }
}

}  // namespace engine::http

namespace engine::http {

void abandon() {
    std::vector<std::unique_ptr<Request>> all;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        all.swap(g_requests);
        // All are told to stop before the first join, so they wind down together instead of one
        // after another.
        for (auto& r : all) {
            r->cancelled = true;
            if (r->multi) curl_multi_wakeup(r->multi);
        }
    }
    for (auto& r : all)
        if (r->worker.joinable()) r->worker.join();
}

}  // namespace engine::http

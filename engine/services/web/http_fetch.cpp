// The HTTP GET in the browser: emscripten's fetch runs it on the page's own event loop,
// between frames, and poll() hands the answer over on the next frame as natively.
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/services/http.h"

namespace engine::http {
namespace {

struct Request {
    std::function<void(const Response&)> done;
    Response response;
    emscripten_fetch_t* fetch = nullptr;  // while it runs
    bool finished = false;
};

std::vector<std::unique_ptr<Request>> g_requests;

bool allowed(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

void finish(emscripten_fetch_t* fetch) {
    auto* r = static_cast<Request*>(fetch->userData);
    Response& res = r->response;
    res.status = fetch->status;
    res.ok = fetch->status >= 200 && fetch->status < 300;
    if (fetch->data && fetch->numBytes > 0) res.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
    if (!res.ok) res.error = fetch->status == 0 ? "the request failed or timed out" : std::string("HTTP ") + std::to_string(fetch->status);
    r->fetch = nullptr;
    r->finished = true;
    emscripten_fetch_close(fetch);
}

}  // namespace

void get(const std::string& url, std::function<void(const Response&)> done, long timeoutMs) {
    auto r = std::make_unique<Request>();
    r->done = std::move(done);
    if (!allowed(url)) {
        r->response.error = "only http and https addresses are fetched";
        r->finished = true;
    } else {
        emscripten_fetch_attr_t attr;
        emscripten_fetch_attr_init(&attr);
        std::strcpy(attr.requestMethod, "GET");
        attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        attr.timeoutMSecs = static_cast<unsigned long>(std::max(0L, timeoutMs));
        attr.userData = r.get();
        attr.onsuccess = finish;
        attr.onerror = finish;
        r->fetch = emscripten_fetch(&attr, url.c_str());
        if (!r->fetch) {
            r->response.error = "the browser refused the request";
            r->finished = true;
        }
    }
    g_requests.push_back(std::move(r));
}

int poll() {
    std::vector<std::unique_ptr<Request>> ready;
    for (auto& r : g_requests)
        if (r->finished) ready.push_back(std::move(r));
    std::erase_if(g_requests, [](const auto& r) { return !r; });
    for (auto& r : ready)
        if (r->done) r->done(r->response);
    return static_cast<int>(ready.size());
}

int pending() { return static_cast<int>(g_requests.size()); }

// Nothing can wait in a page: what has arrived is delivered, the rest comes by poll().
void drain() { poll(); }

void abandon() {
    std::vector<std::unique_ptr<Request>> all;
    all.swap(g_requests);
    for (auto& r : all)
        if (r->fetch) emscripten_fetch_close(r->fetch);  // aborts it; no callback follows
}

}  // namespace engine::http

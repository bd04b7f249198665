/*
 * Queues capture requests in one process-wide list; taking them swaps that list empty, so each
 * request is handed out once.
 */
#include "engine/services/screen_capture.h"

namespace engine::screenCapture {
namespace {
std::vector<Request> g_pending;
}  // namespace

void request(std::string path, Done done) { g_pending.push_back({std::move(path), std::move(done)}); }

std::vector<Request> takeRequests() {
    std::vector<Request> out;
    out.swap(g_pending);
    return out;
}

}  // namespace engine::screenCapture

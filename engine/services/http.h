#pragma once
// One-shot HTTP GET on a background thread with a timeout. The answer is handed back
// on the main thread by poll() (the runner calls it every frame); nothing blocks a frame.
#include <functional>
#include <string>

namespace engine::http {

struct Response {
    bool ok = false;     // a response arrived with a 2xx status
    long status = 0;     // HTTP status, 0 when the request failed
    std::string body;
    std::string error;   // why it failed
};

// Only http and https addresses are fetched; others fail at once (reported by poll()).
void get(const std::string& url, std::function<void(const Response&)> done = nullptr, long timeoutMs = 5000);
// Delivers finished requests' callbacks; returns how many were delivered.
int poll();
// Requests not yet delivered.
int pending();
// Waits for every request to finish and delivers them (tests).
void drain();
// Cancels every request still running, waits for their threads (which end at once) and
// drops their callbacks (quitting: the objects they would report to are gone).
void abandon();

}  // namespace engine::http

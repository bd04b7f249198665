/*
 * Checks an address, records it and, once launching is enabled, hands it to the platform. open()
 * refuses what isWebAddress() rejects, then updates the count and the last address that tests
 * read, and calls launch() only while g_launch is set. launch() is a window.open call in the
 * browser build and a spawned xdg-open process elsewhere.
 */
#include "engine/services/url_opener.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <cctype>
#include <thread>

#include "engine/core/log.h"

#ifndef __EMSCRIPTEN__
extern char** environ;
#endif

namespace engine::url {
namespace {

bool g_launch = false;
int g_count = 0;
std::string g_last;

bool startsWithNoCase(const std::string& s, const char* prefix) {
    size_t i = 0;
    for (; prefix[i]; ++i)
        if (i >= s.size() || std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

#ifdef __EMSCRIPTEN__
// In the browser a new tab, with no way back into this page.
void launch(const std::string& address) {
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener,noreferrer'); }, address.c_str());
}
#else
void launch(const std::string& address) {
    std::string program = "xdg-open";
    // argv takes writable char pointers, so the strings are copied into locals that outlive the
    // spawn call.
    std::string arg = address;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (rc != 0) {
        logWarning("url: could not start xdg-open for " + address);
        return;
    }
    // Reaped on the side so no zombie is left and no frame waits.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
}
#endif

}  // namespace

bool isWebAddress(const std::string& address) {
    size_t hostStart = 0;
    if (startsWithNoCase(address, "https://"))
        hostStart = 8;
    else if (startsWithNoCase(address, "http://"))
        hostStart = 7;
    else
        return false;
    if (hostStart >= address.size() || address[hostStart] == '/') return false;
    for (unsigned char c : address)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

bool open(const std::string& address) {
    if (!isWebAddress(address)) {
        logWarning("url: refused to open '" + address + "' (only http and https addresses are opened)");
        return false;
    }
    ++g_count;
    g_last = address;
    if (g_launch) launch(address);
    return true;
}

void setLaunchEnabled(bool enabled) { g_launch = enabled; }
int openCount() { return g_count; }
const std::string& lastOpened() { return g_last; }

}  // namespace engine::url

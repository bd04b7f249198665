/*
 * Counts each message by level, then hands it to the sink if one is set, or else writes it to
 * stderr. The verbose switch is tested before either output, while the quiet switch affects only
 * stderr. All state is in plain globals without locking.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

LogCounts g_counts;
LogSink g_sink;
bool g_quiet = false;

// Unset, empty and exactly "0" mean off; any other text, even "00", turns debug lines on.
bool verboseFromEnvironment() {
    const char* v = std::getenv("CALMBOX_VERBOSE");
    return v && *v && std::strcmp(v, "0") != 0;
}
bool g_verbose = verboseFromEnvironment();

}  // namespace

void log(LogLevel level, std::string_view message) {
    switch (level) {
        case LogLevel::Debug:
            // Counted before the verbose test, so hidden debug lines still show in the totals.
            ++g_counts.debug;
            if (!g_verbose) return;
            break;
        case LogLevel::Info: ++g_counts.info; break;
        case LogLevel::Warning: ++g_counts.warnings; break;
        case LogLevel::Error: ++g_counts.errors; break;
    }
    if (g_sink) {
        g_sink(level, message);
        return;
    }
    if (g_quiet) return;
    const char* prefix = level == LogLevel::Error     ? "error: "
                         : level == LogLevel::Warning ? "warning: "
                         : level == LogLevel::Debug   ? "debug: "
                                                      : "";
    // A string_view need not end in a zero byte, so the length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

LogCounts logCounts() { return g_counts; }
void resetLogCounts() { g_counts = {}; }
void setLogSink(LogSink sink) { g_sink = std::move(sink); }
void setLogQuiet(bool quiet) { g_quiet = quiet; }
void setLogVerbose(bool verbose) { g_verbose = verbose; }
bool logVerbose() { return g_verbose; }

}  // namespace engine

#pragma once
// One place every log line goes through: stderr by default, counted per level so
// that tests and the smoke run can assert that nothing logged an error.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Debug lines (per-frame detail) are printed only in a verbose run: --verbose, or the
// environment variable CALMBOX_VERBOSE set to anything but 0.
enum class LogLevel { Debug, Info, Warning, Error };

void log(LogLevel level, std::string_view message);
inline void logDebug(std::string_view m) { log(LogLevel::Debug, m); }
inline void logInfo(std::string_view m) { log(LogLevel::Info, m); }
inline void logWarning(std::string_view m) { log(LogLevel::Warning, m); }
inline void logError(std::string_view m) { log(LogLevel::Error, m); }

struct LogCounts {
    int debug = 0, info = 0, warnings = 0, errors = 0;
};
LogCounts logCounts();
void resetLogCounts();

// Replaces the stderr writer (tests capture lines); an empty function restores it.
using LogSink = std::function<void(LogLevel, std::string_view)>;
void setLogSink(LogSink sink);
// Silences stderr without losing the counts (benchmarks, noisy smoke runs).
void setLogQuiet(bool quiet);
// Debug lines reach the sink or stderr only while verbose.
void setLogVerbose(bool verbose);
bool logVerbose();

}  // namespace engine

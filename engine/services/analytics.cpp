/*
 * Appends one JSON object per event to a log in the data directory and counts events in memory.
 * The count rises before the path is looked at, so it also covers events that reach no file.
 */
#include "engine/services/analytics.h"

#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/services/data_dir.h"
#include "engine/services/files.h"

namespace engine::analytics {
namespace {
int g_count = 0;

std::string localTime() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    return buf;
}
}  // namespace

void customEvent(const std::string& name) {
    ++g_count;
    const std::string path = dataFile("analytics.jsonl");
    if (path.empty()) return;  // a run that keeps nothing
    nlohmann::json line{{"time", localTime()}, {"event", name}};
    // The replace handler writes U+FFFD for invalid UTF-8 in a name, where the default handler
    // would make dump() throw.
    if (!files::appendLine(path, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)))
        logWarning("analytics: could not append to " + path);
}

int eventCount() { return g_count; }

}  // namespace engine::analytics

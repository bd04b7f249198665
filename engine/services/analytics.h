#pragma once
// Custom analytics events: each one appends a JSON line {"time": local time, "event": name}
// to analytics.jsonl in the data directory. Nothing is sent anywhere.
#include <string>

namespace engine::analytics {

void customEvent(const std::string& name);
// Events sent in this process, for tests.
int eventCount();

}  // namespace engine::analytics

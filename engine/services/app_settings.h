#pragma once
// Settings of the build kept in settings.json beside the preference store: the web
// addresses the app opens or contacts, as {"key": "value"}. A key the file lacks (or
// holds as another type) reads as the caller's default; a damaged file is set aside with
// one log line and every key reads as its default.
#include <string>

namespace engine::settings {

std::string getString(const std::string& key, const std::string& fallback);

}  // namespace engine::settings

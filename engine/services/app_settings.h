#pragma once
// Settings of the build kept in settings.json beside the preference store: the web
// addresses the app opens or contacts, as {"key": "value"}. A key the file lacks (or
// holds as another type) reads as the caller's default; a damaged file, or one that is
// not a regular file or is too large, is set aside with one log line and every key reads
// as its default.
#include <string>

namespace engine::settings {

std::string getString(const std::string& key, const std::string& fallback);

// The lookup on the file's text: false when the text is not a JSON object.
bool lookupString(const std::string& text, const std::string& key, const std::string& fallback, std::string& out);

}  // namespace engine::settings

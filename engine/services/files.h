#pragma once
// File access for the whole app goes through here (the web build replaces it).
#include <string>

namespace engine::files {

bool exists(const std::string& path);
bool readText(const std::string& path, std::string& out);
// Writes a temporary file beside `path`, flushes it to disk and renames it over `path`,
// so a crash leaves either the old or the new content, never a mix.
bool writeAtomic(const std::string& path, const std::string& content);
// Appends one line (adding the newline).
bool appendLine(const std::string& path, const std::string& line);
bool makeDirectories(const std::string& path);
// Renames a damaged file aside as "<path>.damaged" (".damaged-2", ... if taken); returns the new name.
std::string setAside(const std::string& path);
std::string join(const std::string& dir, const std::string& name);
// A fresh, empty directory under the system's temporary folder (tests, benchmarks).
std::string makeTempDirectory(const std::string& prefix);
void removeAll(const std::string& path);
// $XDG_DATA_HOME/calmbox, else ~/.local/share/calmbox.
std::string defaultDataDirectory();

}  // namespace engine::files

#pragma once
// Where the preference store, save files, analytics and screenshots live.
#include <string>

namespace engine {

const std::string& dataDirectory();
void setDataDirectory(std::string dir);
// A file inside the data directory.
std::string dataFile(const std::string& name);

}  // namespace engine

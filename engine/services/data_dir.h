#pragma once
// Where the preference store, save files, analytics and screenshots live.
#include <string>

namespace engine {

// Empty when the run keeps nothing (its folder could not be made or locked).
const std::string& dataDirectory();
void setDataDirectory(std::string dir);
// A file inside the data directory; empty when there is none, so nothing is read or
// written in the working folder instead.
std::string dataFile(const std::string& name);

}  // namespace engine

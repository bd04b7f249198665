/*
 * One global string holds the data directory, "." until replaced; dataFile() builds on its current
 * value at each call.
 */
#include "engine/services/data_dir.h"

#include "engine/services/files.h"

namespace engine {
namespace {
std::string g_dir = ".";
}

const std::string& dataDirectory() { return g_dir; }
void setDataDirectory(std::string dir) { g_dir = std::move(dir); }
std::string dataFile(const std::string& name) { return g_dir.empty() ? std::string() : files::join(g_dir, name); }

}  // namespace engine

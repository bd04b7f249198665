#pragma once
// Small values by key (int, float, string), kept in one readable JSON file. Setting a
// key with another type replaces it. Changes are written atomically by save(), which
// the runner calls at the end of every frame that changed something and on quit.
#include <map>
#include <string>
#include <variant>

namespace engine {

class Preferences {
public:
    // Loads `path`; a file that does not parse is set aside with one log line and the
    // store starts empty. A missing file is simply an empty store.
    void open(const std::string& path);
    const std::string& path() const { return path_; }

    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0.0f) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const { return values_.count(key) != 0; }
    void deleteKey(const std::string& key);
    void deleteAll();

    bool dirty() const { return dirty_; }
    // Writes the file if something changed; false if the write failed (kept dirty).
    bool save();
    // The file's text as it would be written.
    std::string serialize() const;

private:
    using Value = std::variant<int, float, std::string>;
    std::map<std::string, Value> values_;
    std::string path_;
    bool dirty_ = false;
};

// The process's store (the one the runner opened in the data directory).
Preferences& preferences();

}  // namespace engine

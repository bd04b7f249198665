#pragma once
// Small values by key (int, float, string), kept in one readable JSON file. Setting a
// key with another type replaces it. Changes are written atomically by save(), which
// the runner calls at the end of every frame that changed something and on quit.
//
// Values are kept as the file holds them: a key the program never sets is written back
// exactly as it was read, whatever its JSON type. A number read as a narrower type
// saturates (one log line); if the program then changes it, the original is kept beside
// it under "<key>.original". A number beyond the double range (1e400) is kept as the text
// it was written as, and reads as the float's end.
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Preferences {
public:
    // Loads `path`. A file that does not parse, is not a regular file or is larger than
    // files::kMaxStoredFileBytes is set aside with one log line and the store starts
    // empty. A missing file is simply an empty store.
    void open(const std::string& path);
    // Loads the text of a preference file; false (and an empty store) when it is not a
    // JSON object.
    bool loadText(const std::string& text);
    const std::string& path() const { return path_; }

    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0.0f) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const { return values_.count(key) != 0; }
    bool holdsString(const std::string& key) const;
    // Moves the value of `from`, exactly as stored, to `to` (replacing what `to` held).
    void renameKey(const std::string& from, const std::string& to);
    void deleteKey(const std::string& key);
    void deleteAll();
    size_t size() const { return values_.size(); }

    bool dirty() const { return dirty_; }
    // Writes the file if something changed; false if the write failed (kept dirty). After
    // a failure (full disk, read-only folder) it logs once, then tries again when a value
    // changes or after a growing number of calls, and logs once when writing works again.
    // A value too large for the file is written once to a file of its own beside it and
    // leaves the store.
    bool save();
    // The same without waiting out the back-off (quitting).
    bool saveNow();
    // The file's text as it would be written.
    std::string serialize() const;

private:
    struct Entry {
        const std::string* key;
        std::string text;  // "key": value, as written
    };
    std::vector<Entry> entries() const;
    std::string assemble(const std::vector<Entry>& entries) const;
    void moveOutLargeValues(std::vector<Entry>& entries);
    bool write();
    void store(const std::string& key, nlohmann::json value);
    void noteNarrowed(const std::string& key, const nlohmann::json& value, const std::string& readAs) const;

    std::map<std::string, nlohmann::json> values_;
    std::string path_;
    bool dirty_ = false;
    // Keys whose stored number was read narrowed (logged once each).
    mutable std::set<std::string> narrowed_;
    bool failing_ = false;
    bool changedSinceFailure_ = false;
    int skipped_ = 0;
    int backoff_ = 0;
};

// The process's store (the one the runner opened in the data directory).
Preferences& preferences();

}  // namespace engine

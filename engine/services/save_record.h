#pragma once
// Save files of the arcade games: one class record each (nrbf.h) in the data directory.
//
// File names: each game saves under its record's class name, "Game_1.GameData.dat" and so
// on. The games' own names do not tell them apart: two give "GameInfo.dat" to different
// record classes, and "GameData.dat" serves two more once the name is properly joined to
// the directory, so with those names each would wipe the other's save.
//
// A save replaces the file atomically (a uniquely named temporary file beside it, flushed
// to disk, renamed over it, then the directory flushed), on a background writer, so a kill
// mid-save leaves either the old save or the new one and no frame waits for the disk. A file that does not read as the expected record is set
// aside as "<name>.damaged" with one log line, and the game starts from its defaults.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/nrbf.h"

namespace engine::saves {

// The settings key that names the code library written into new records.
inline constexpr const char* kLibrarySetting = "saveRecordLibrary";
// Far above any record the games keep; a larger file is not read at all.
inline constexpr std::size_t kMaxFileSize = 64 * 1024;
// A library name longer than this would make records the reader refuses (real ones are
// under a hundred bytes).
inline constexpr std::size_t kMaxLibraryNameBytes = 1024;

// The setting kLibrarySetting, else nrbf::kDefaultLibraryName (also when the setting is
// longer than kMaxLibraryNameBytes: one log line).
std::string libraryName();
// An empty record of `className` carrying libraryName(): the start of a game's defaults.
nrbf::Record newRecord(std::string className);

// "<data directory>/<class name>.dat" (empty without a data directory).
std::string pathFor(const std::string& className);

// The record saved at `path`, if it is of `shape`'s class and holds each of `shape`'s
// members with the same declaration. The result has `shape`'s members in its order with
// the file's values (extra members are dropped; a null or shorter array is completed from
// `shape`'s, so an index the game relies on is always there) and keeps the file's library
// name. No file: empty, without a log line. Anything else that fails: the file is set aside
// with one log line, and empty.
std::optional<nrbf::Record> load(const std::string& path, const nrbf::Record& shape);

// Queues `record` to be written to `path` atomically by a background writer, so the frame
// never waits on the disk; load() sees it at once. False, with one log line, only for a
// record that cannot be encoded. A write that fails (a full disk) keeps the record and
// tries again after a back-off or at the next save: one log line when writing fails, one
// when it works again. Without a data directory (`path` empty) nothing is written.
bool save(const std::string& path, const nrbf::Record& record);
// Writes every queued record now and waits for it (quitting; tests that read the files).
void flush();
// Logs, on the calling thread, what the writer has to say (the runner calls it every frame).
void poll();

// Replaces the file at `path` with `bytes` as described above, now; false (and why, when
// asked) if it could not: the old file is then untouched and no temporary file is left.
bool replaceAtomically(const std::string& path, std::string_view bytes, std::string* why = nullptr);

}  // namespace engine::saves

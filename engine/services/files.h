#pragma once
// File access for the whole app goes through here (the web build replaces it).
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace engine::files {

// The most a stored file the app reads back (preferences, settings) may hold.
inline constexpr size_t kMaxStoredFileBytes = size_t{4} << 20;

bool exists(const std::string& path);

enum class ReadResult { Ok, Missing, NotRegular, TooLarge, Failed };
// Reads a regular file of at most `maxBytes`. Anything else (a FIFO, a device, a
// directory, a link to one) is not opened for reading, so it can neither hang nor fill memory.
ReadResult readStoredFile(const std::string& path, std::string& out, size_t maxBytes = kMaxStoredFileBytes);
// Why a read was refused, for a log line ("is not a regular file").
std::string describe(ReadResult result, size_t maxBytes = kMaxStoredFileBytes);
// A regular file of any size, read whole (tests and tools; stored files use readStoredFile).
bool readText(const std::string& path, std::string& out);
// Calls `line` for each line of a regular file (without its newline), reading in blocks
// so a large file is never held whole; stops early when `line` returns false.
bool forEachLine(const std::string& path, const std::function<bool(const std::string&)>& line, std::string& error);

// Writes a temporary file of a name no other writer uses beside `path`, flushes it to
// disk and renames it over `path`, so a crash leaves either the old or the new content,
// never a mix. On failure `error` (when given) says why. Durable::No skips the flush, for
// caches: a file lost in a power cut is only work to redo, and readers still never see half.
enum class Durable { Yes, No };
bool writeAtomic(const std::string& path, const std::string& content, std::string* error = nullptr,
                 Durable durable = Durable::Yes);
// Appends one line (adding the newline) in one write; a line that does not fit whole is
// taken back, so the file never ends in half a line.
bool appendLine(const std::string& path, const std::string& line);
// Files the user names for output (a dump, a screenshot, a sound capture) replace only a
// regular file or take a new name in an existing folder: never a device, a FIFO, a
// directory or a symbolic link. False with the reason in `why` ("is not a regular file").
bool outputPathAllowed(const std::string& path, std::string& why);
// Opens such a file for writing from its start without blocking; -1 and `why` otherwise.
int openOutput(const std::string& path, std::string& why);
// Removes the temporary files writeAtomic() left in `dir` when a process was killed
// mid-write (call only while holding the directory's lock).
void removeStaleTemporaries(const std::string& dir);
bool makeDirectories(const std::string& path);
// Whether a file can be made in `dir` now (a read-only folder or disk says no, and why).
bool canWriteIn(const std::string& dir, std::string& why);
bool isDirectory(const std::string& path);
// Renames a damaged file aside as "<path>.damaged" (".damaged-2", ... if taken); returns the new name.
std::string setAside(const std::string& path);
// A name beside `path` that no file has yet: path + suffix, else path + suffix + "-2", ...
std::string freeName(const std::string& path, const std::string& suffix);
std::string join(const std::string& dir, const std::string& name);
// A fresh, empty directory under the system's temporary folder (tests, benchmarks).
std::string makeTempDirectory(const std::string& prefix);
void removeAll(const std::string& path);
// $XDG_DATA_HOME/calmbox, else ~/.local/share/calmbox.
std::string defaultDataDirectory();

// An exclusive hold on a directory for this process (a lock file inside it), released
// when the object goes or the process ends, also by a kill.
class DirectoryLock {
public:
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

    enum class Result { Locked, Busy, Failed };
    // Busy when another process (or another lock in this one) holds `dir`.
    static Result acquire(const std::string& dir, std::unique_ptr<DirectoryLock>& out, std::string& error);

private:
    explicit DirectoryLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace engine::files

/*
 * Does the services' file work on POSIX descriptors, with std::filesystem for names and folders.
 * Reads and appends go through openRegular(), which yields a descriptor only for a regular file.
 * Whole-file writes fill a temporary and rename it, and output files named by the user have an
 * opener of their own. Failures come back as results, flags or reason strings rather than as
 * exceptions of this code's own, and a successful write or append ends in persist().
 */
#include "engine/services/files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine::files {
namespace fs = std::filesystem;

namespace {

// In the browser the data folder lives in memory backed by IndexedDB: the page copies it
// there after every write (one copy at a time), so a closed tab loses nothing written.
void persist() {
#ifdef __EMSCRIPTEN__
    EM_ASM({ if (Module.calmboxPersist) Module.calmboxPersist(); });
#endif
}

// The one opener of files the app reads or appends to: it never blocks (a FIFO would wait
// for a writer or reader) and keeps the descriptor only when what it opened is a regular file.
ReadResult openRegular(const std::string& path, int flags, int& fd, struct stat& st) {
    // The mode counts only when a caller passes O_CREAT, as appendLine() does. O_NOCTTY keeps a
    // terminal opened by mistake from becoming the controlling one.
    fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        // A FIFO opened for writing with no reader answers ENXIO: it is not a file either.
        if (errno == ENXIO) return ReadResult::NotRegular;
        return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    }
    // Asking the descriptor rather than the path means a name swapped after open() cannot change
    // the answer. Callers also take the file size from st.
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return ReadResult::Failed;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return ReadResult::NotRegular;
    }
    return ReadResult::Ok;
}

ReadResult openRegular(const std::string& path, int& fd, struct stat& st) { return openRegular(path, O_RDONLY, fd, st); }

// Loops because write() may take only a part: if 4 of 10 bytes go out, done is 4 and the next call
// offers the other 6. After false, errno holds the reason.
bool writeAll(int fd, const char* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            // A return of zero sets no errno, so one is supplied for callers that turn it into
            // text.
            errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

// The link itself is looked at, not its target, so a dangling link counts as existing and
// freeName() passes over its name.
bool exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// Gathers the bytes in a local string and moves them out only at the end, so `out` is unchanged
// unless the result is Ok. The size from fstat only presizes the buffer; the bytes really read
// decide the length.
ReadResult readStoredFile(const std::string& path, std::string& out, size_t maxBytes) {
    int fd = -1;
    struct stat st {};
    ReadResult r = openRegular(path, fd, st);
    if (r != ReadResult::Ok) return r;
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        ::close(fd);
        return ReadResult::TooLarge;
    }
    std::string text;
    text.resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    // One byte more than allowed is asked for, so a file that grows meanwhile is caught.
    std::vector<char> block(64 * 1024);
    for (;;) {
        ssize_t n = ::read(fd, block.data(), block.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return ReadResult::Failed;
        }
        if (n == 0) break;
        // Checked on every block because the file may have grown since fstat: with a limit of 4 MB
        // and exactly 4 MB read, a single further byte gives TooLarge.
        if (done + static_cast<size_t>(n) > maxBytes) {
            ::close(fd);
            return ReadResult::TooLarge;
        }
        if (done + static_cast<size_t>(n) > text.size()) text.resize(done + static_cast<size_t>(n));
        std::memcpy(text.data() + done, block.data(), static_cast<size_t>(n));
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    // If the file shrank since fstat, `done` is below the presized length, and this drops the
    // unread zero bytes.
    text.resize(done);
    out = std::move(text);
    return ReadResult::Ok;
}

std::string describe(ReadResult result, size_t maxBytes) {
    switch (result) {
        case ReadResult::Ok: return "was read";
        case ReadResult::Missing: return "does not exist";
        case ReadResult::NotRegular: return "is not a regular file";
        // Integer division gives whole units: the default limit of 4 << 20 reads as "4 MB". Pass
        // the same limit that the read was given.
        case ReadResult::TooLarge: return "is larger than " + std::to_string(maxBytes / (1024 * 1024)) + " MB";
        case ReadResult::Failed: break;
    }
    return "cannot be read";
}

bool readText(const std::string& path, std::string& out) {
    // The conversion gives the largest size_t, which lifts the limit.
    return readStoredFile(path, out, static_cast<size_t>(-1)) == ReadResult::Ok;
}

// Lines handed out before a read error are not taken back, so a caller that gets false may already
// have acted on some.
bool forEachLine(const std::string& path, const std::function<bool(const std::string&)>& line, std::string& error) {
    int fd = -1;
    struct stat st {};
    ReadResult r = openRegular(path, fd, st);
    if (r != ReadResult::Ok) {
        error = path + " " + describe(r);
        return false;
    }
    std::vector<char> block(256 * 1024);
    // Carries an unfinished line from one block to the next: blocks "ab\ncd" and "ef\n" give the
    // lines "ab" and "cdef".
    std::string current;
    for (;;) {
        ssize_t n = ::read(fd, block.data(), block.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            error = path + " cannot be read";
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        const char* p = block.data();
        const char* end = p + n;
        while (p < end) {
            const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
            if (!nl) {
                current.append(p, end);
                break;
            }
            current.append(p, nl);
            if (!line(current)) {
                ::close(fd);
                // A stop asked for by the callback counts as success, and `error` is left alone.
                return true;
            }
            current.clear();
            p = nl + 1;
        }
    }
    ::close(fd);
    // Delivers a last line that lacks a newline: "a\nb" gives "a" and "b", while "a\n" gives just
    // "a".
    if (!current.empty()) line(current);
    return true;
}

bool writeAtomic(const std::string& path, const std::string& content, std::string* error, Durable durable) {
    // Takes errno before cleaning up, since close() and unlink() may overwrite it. A negative fd
    // or an empty name means there is nothing to close or delete.
    auto fail = [&](int fd, const std::string& tmp) {
        int saved = errno;
        if (fd >= 0) ::close(fd);
        if (!tmp.empty()) ::unlink(tmp.c_str());
        if (error) *error = std::strerror(saved);
        return false;
    };
    // mkstemp picks a name no one else has, so two writers never rename each other's
    // half-written copy into place.
    std::string pattern = path + ".tmp-XXXXXX";
    // mkostemp replaces the X characters in place, so it needs a writable, null-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return fail(-1, "");
    std::string tmp(name.data());
    // mkostemp creates the file for its owner alone, hence the fchmod. The flush has to come
    // before the rename, or the final name could point to content not yet on disk.
    if (::fchmod(fd, 0644) != 0 || !writeAll(fd, content.data(), content.size()) ||
        (durable == Durable::Yes && ::fsync(fd) != 0))
        return fail(fd, tmp);
    // Passes -1 because Linux releases the descriptor even when close() reports an error; a second
    // close could hit one that another thread has just been given.
    if (::close(fd) != 0) return fail(-1, tmp);
    if (std::rename(tmp.c_str(), path.c_str()) != 0) return fail(-1, tmp);
    persist();
    return true;
}

bool appendLine(const std::string& path, const std::string& line) {
    int fd = -1;
    struct stat st {};
    if (openRegular(path, O_WRONLY | O_APPEND | O_CREAT, fd, st) != ReadResult::Ok) return false;
    // The newline is joined on first so that line and ending go out together, and O_APPEND places
    // them at the file's current end.
    std::string whole = line + "\n";
    bool ok = writeAll(fd, whole.data(), whole.size());
    // Half a line would glue the next event onto it: cut the file back to where it was.
    if (!ok) {
        int saved = errno;
        bool cut = ::ftruncate(fd, st.st_size) == 0;
        (void)cut;
        errno = saved;
    }
    // close() stands first so that it also runs after a failed write; with the operands swapped,
    // the descriptor would leak.
    ok = ::close(fd) == 0 && ok;
    if (ok) persist();
    return ok;
}

// lstat does not follow links, so a link is refused even when it leads to a regular file. Only
// ENOENT goes on to the check of the parent folder.
bool outputPathAllowed(const std::string& path, std::string& why) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
        if (S_ISREG(st.st_mode)) return true;
        why = S_ISLNK(st.st_mode) ? "is a symbolic link" : "is not a regular file";
        return false;
    }
    if (errno != ENOENT) {
        why = std::strerror(errno);
        return false;
    }
    std::string parent = fs::path(path).parent_path().string();
    // A bare "shot.png" has an empty parent, meaning the working folder, and passes;
    // "out/shot.png" needs `out` to be a directory.
    if (!parent.empty() && !isDirectory(parent)) {
        why = "is in no existing folder";
        return false;
    }
    return true;
}

int openOutput(const std::string& path, std::string& why) {
    if (!outputPathAllowed(path, why)) return -1;
    // O_NOFOLLOW and the check of what was opened close the gap since the look above.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        why = std::strerror(errno);
        return -1;
    }
    struct stat st {};
    // The file is emptied here and not by O_TRUNC at open, so nothing is cut before it is known to
    // be a regular file.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::ftruncate(fd, 0) != 0) {
        why = S_ISREG(st.st_mode) ? std::strerror(errno) : "is not a regular file";
        ::close(fd);
        return -1;
    }
    // The caller owns this descriptor and must close it.
    return fd;
}

void removeStaleTemporaries(const std::string& dir) {
    std::error_code ec;
    std::vector<fs::path> stale;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        const std::string name = e.path().filename().string();
        size_t at = name.rfind(".tmp-");
        // ".tmp-" and mkostemp's six characters make 11: "a.json.tmp-x1Y2z3" matches, "a.tmp-old"
        // does not.
        if (at != std::string::npos && name.size() - at == 11 && e.is_regular_file(ec)) stale.push_back(e.path());
    }
    // Deleted after the walk, since it is unspecified whether a directory iterator notices changes
    // made while it runs.
    for (const auto& p : stale) fs::remove(p, ec);
}

bool makeDirectories(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories returns false for a folder that was already there, so success is judged
    // by what now exists.
    return fs::is_directory(path, ec);
}

// Tries it by really creating a file, as permission bits would not reveal a read-only disk.
bool canWriteIn(const std::string& dir, std::string& why) {
    // Named as writeAtomic's temporaries are, so one left by a kill is cleared at the next start.
    std::string pattern = join(dir, "write-check.tmp-XXXXXX");
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    ::close(fd);
    ::unlink(name.data());
    return true;
}

bool isDirectory(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::string freeName(const std::string& path, const std::string& suffix) {
    std::string target = path + suffix;
    // With "p.damaged" taken the next tries are "p.damaged-2", then "p.damaged-3".
    for (int i = 2; exists(target); ++i) target = path + suffix + "-" + std::to_string(i);
    return target;
}

// An empty result means the rename failed.
std::string setAside(const std::string& path) {
    std::string target = freeName(path, ".damaged");
    std::error_code ec;
    fs::rename(path, target, ec);
    return ec ? std::string() : target;
}

// Both "a" and "a/" joined with "b" give "a/b". An empty dir gives a name relative to the working
// folder, which is why dataFile() tests for that case first.
std::string join(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

// Returns an empty string when the directory cannot be made; otherwise mkdtemp has created it and
// removing it is left to the caller.
std::string makeTempDirectory(const std::string& prefix) {
    std::error_code ec;
    std::string base = fs::temp_directory_path(ec).string();
    if (ec) base = "/tmp";
    std::string pattern = join(base, prefix + "-XXXXXX");
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!::mkdtemp(buf.data())) return std::string();
    return std::string(buf.data());
}

// Takes the folder itself along with its contents, so the art cache's prepare() makes it again
// afterwards. Errors are dropped.
void removeAll(const std::string& path) {
    std::error_code ec;
    fs::remove_all(path, ec);
}

// Builds the path without creating anything. An empty variable counts as unset, and without HOME
// the result is "./.local/share/calmbox".
std::string defaultDataDirectory() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return join(xdg, "calmbox");
    const char* home = std::getenv("HOME");
    return join(join(home && *home ? home : ".", ".local/share"), "calmbox");
}

// Closing the descriptor gives up the lock. The lock file stays: were it deleted, two processes
// could each lock a different file of the same name.
DirectoryLock::~DirectoryLock() { ::close(fd_); }

DirectoryLock::Result DirectoryLock::acquire(const std::string& dir, std::unique_ptr<DirectoryLock>& out,
                                             std::string& error) {
    // flock belongs to the open file, so the kernel drops it when the process ends, and a
    // second lock taken in the same process is refused like another process's.
    std::string path = join(dir, "calmbox.lock");
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        error = path + ": " + std::strerror(errno);
        return Result::Failed;
    }
    // LOCK_NB makes a held lock answer EWOULDBLOCK at once instead of waiting. That becomes Busy,
    // with `error` left unset; a signal only leads to another try.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        int saved = errno;
        ::close(fd);
        if (saved == EWOULDBLOCK) return Result::Busy;
        error = path + ": " + std::strerror(saved);
        return Result::Failed;
    }
    // A lock already in `out` is released only now, after the new one is held. Asking again for
    // the directory it covers therefore gives Busy.
    out.reset(new DirectoryLock(fd));
    return Result::Locked;
}

}  // namespace engine::files

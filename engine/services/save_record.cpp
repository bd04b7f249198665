/*
 * Loads and stores one class record per file. Loading reads a bounded number of bytes, parses them
 * and fits the result to a shape record supplied by the caller, which provides both the expected
 * declarations and the values that fill short arrays; a failure at any of these steps, except a
 * missing file, moves the file aside. Saving encodes the record in memory first and then swaps the
 * file through a temporary one, so an encoding failure never reaches the disk.
 */
#include "engine/services/save_record.h"

#include <cerrno>
#include <cstdio>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/services/app_settings.h"
#include "engine/services/data_dir.h"
#include "engine/services/files.h"

namespace engine::saves {
namespace {

// Missing is kept apart from Failed because load() treats it as a normal first start and sets
// nothing aside.
enum class ReadStatus { Ok, Missing, Failed, TooLarge };

// `out` is assigned only on Ok; the other results leave it as it was.
ReadStatus readBounded(const std::string& path, std::string& out) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
    struct stat st {};
    // A directory can be opened read-only too, so the type is checked on the open descriptor.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return ReadStatus::Failed;
    }
    if (static_cast<unsigned long long>(st.st_size) > kMaxFileSize) {
        ::close(fd);
        return ReadStatus::TooLarge;
    }
    // Read one byte past the limit so a file that grew since fstat is still caught.
    std::vector<char> buf(kMaxFileSize + 1);
    std::size_t done = 0;
    // read() may return fewer bytes than asked for, so only a return of 0 means the end of the
    // file. A call interrupted by a signal is repeated.
    while (done < buf.size()) {
        ssize_t n = ::read(fd, buf.data() + done, buf.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return ReadStatus::Failed;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (done > kMaxFileSize) return ReadStatus::TooLarge;
    out.assign(buf.data(), done);
    return ReadStatus::Ok;
}

void setAside(const std::string& path, const std::string& why) {
    std::string aside = files::setAside(path);
    logWarning("save: " + path + " is damaged (" + why + "); kept it as " +
               (aside.empty() ? "(could not rename)" : aside) + " and started with defaults");
}

bool sameDeclaration(const nrbf::Member& a, const nrbf::Member& b) {
    if (a.kind != b.kind) return false;
    // Only these two kinds use the primitive type; for strings and objects the field means nothing
    // and a difference is ignored.
    bool typed = a.kind == nrbf::MemberKind::Primitive || a.kind == nrbf::MemberKind::PrimitiveArray;
    return !typed || a.primitive == b.primitive;
}

// The file's record in `shape`'s form, or why it does not fit.
std::optional<nrbf::Record> fitToShape(const nrbf::Record& stored, const nrbf::Record& shape, std::string& why) {
    if (stored.className != shape.className) {
        why = "holds " + stored.className + ", not " + shape.className;
        return std::nullopt;
    }
    nrbf::Record out;
    out.className = stored.className;
    out.libraryName = stored.libraryName;
    for (const nrbf::Member& want : shape.members) {
        const nrbf::Member* have = stored.find(want.name);
        if (!have || !sameDeclaration(*have, want)) {
            why = "member " + want.name + (have ? " has another type" : " is missing");
            return std::nullopt;
        }
        nrbf::Member m = *have;
        // With a shape array of 5 items and 3 in the file, items 3 and 4 come from the shape. A
        // null array becomes an empty one and is filled entirely, while a longer one keeps its
        // extra items. If the shape's own value is null, the stored value passes through as it is.
        const auto* fallback = std::get_if<nrbf::PrimitiveArray>(&want.value);
        if (fallback && m.kind == nrbf::MemberKind::PrimitiveArray) {
            if (!std::holds_alternative<nrbf::PrimitiveArray>(m.value)) m.value = nrbf::PrimitiveArray{fallback->type, {}};
            auto& items = std::get<nrbf::PrimitiveArray>(m.value).items;
            for (std::size_t i = items.size(); i < fallback->items.size(); ++i) items.push_back(fallback->items[i]);
        }
        out.members.push_back(std::move(m));
    }
    return out;
}

// "a.dat" gives ".", "/a.dat" gives "/" and "/x/a.dat" gives "/x".
std::string parentDirectory(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::string libraryName() { return settings::getString(kLibrarySetting, nrbf::kDefaultLibraryName); }

nrbf::Record newRecord(std::string className) {
    nrbf::Record r;
    r.className = std::move(className);
    r.libraryName = libraryName();
    return r;
}

std::string pathFor(const std::string& className) { return dataFile(className + ".dat"); }

std::optional<nrbf::Record> load(const std::string& path, const nrbf::Record& shape) {
    std::string bytes;
    switch (readBounded(path, bytes)) {
    case ReadStatus::Missing: return std::nullopt;
    case ReadStatus::Failed: setAside(path, "could not be read"); return std::nullopt;
    case ReadStatus::TooLarge: setAside(path, "larger than " + std::to_string(kMaxFileSize) + " bytes"); return std::nullopt;
    case ReadStatus::Ok: break;
    }
    nrbf::ReadResult read = nrbf::read(bytes);
    if (!read) {
        setAside(path, read.error);
        return std::nullopt;
    }
    std::string why;
    std::optional<nrbf::Record> fitted = fitToShape(*read.record, shape, why);
    if (!fitted) setAside(path, why);
    return fitted;
}

bool save(const std::string& path, const nrbf::Record& record) {
    std::optional<std::string> bytes = nrbf::write(record);
    if (!bytes) {
        logError("save: " + record.className + " has a value that does not fit its member; not written");
        return false;
    }
    if (!replaceAtomically(path, *bytes)) {
        logError("save: could not write " + path);
        return false;
    }
    return true;
}

bool replaceAtomically(const std::string& path, std::string_view bytes) {
    // The temporary file sits in the target's directory because rename() replaces atomically only
    // within one file system. mkstemp() writes the chosen name over the X's, hence the writable,
    // null-terminated copy.
    std::string pattern = path + ".tmp-XXXXXX";
    std::vector<char> tmp(pattern.begin(), pattern.end());
    tmp.push_back('\0');
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) return false;
    // mkstemp() creates the file readable by its owner only; this gives the save ordinary
    // permissions before it takes the final name.
    bool ok = ::fchmod(fd, 0644) == 0;
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write of 0 bytes counts as a failure, since repeating it could loop forever.
        if (n <= 0) ok = false;
        else done += static_cast<std::size_t>(n);
    }
    // The data must be on disk before the rename, or a power cut could leave the final name on an
    // incomplete file.
    ok = ok && ::fsync(fd) == 0;
    // close() stands first so that it runs even after an earlier failure; its own error counts as
    // a failed save.
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(tmp.data(), path.c_str()) != 0) {
        ::unlink(tmp.data());
        return false;
    }
    // The rename lives in the directory: flush it too, or a power cut may undo the save.
    int dir = ::open(parentDirectory(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place here, so failing to open the directory does not change the
    // result: false is kept for cases where the old file remains.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace engine::saves

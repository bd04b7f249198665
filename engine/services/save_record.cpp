#include "engine/services/save_record.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/services/app_settings.h"
#include "engine/services/data_dir.h"
#include "engine/services/files.h"

namespace engine::saves {
namespace {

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

// The page has no threads: there poll() writes the queue on the main thread instead.
#ifdef __EMSCRIPTEN__
constexpr bool kWriterThread = false;
#else
constexpr bool kWriterThread = true;
#endif

// Writes the queued records on a thread of its own, so no frame waits on the disk. A
// record stays queued until it is on disk: a later save of the same file replaces its
// bytes in place, so files are written in the order they were first saved and a file's
// newer bytes never lose to its older ones. After a failure it waits (1 s, doubling to a
// minute) unless a new save comes; lines for the log wait for the main thread's poll().
class Writer {
public:
    ~Writer() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
        // A process that never flushed (a test, a tool) still leaves its last records.
        for (const Job& j : queue_) replaceAtomically(j.path, j.bytes);
    }

    void put(const std::string& path, std::string bytes) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            auto it = std::find_if(queue_.begin(), queue_.end(), [&](const Job& j) { return j.path == path; });
            if (it != queue_.end()) {
                it->bytes = std::move(bytes);
                ++it->version;
            } else {
                queue_.push_back({path, std::move(bytes), 0});
            }
            changed_ = true;
            if (kWriterThread && !thread_.joinable()) thread_ = std::thread([this] { run(); });
        }
        wake_.notify_all();
    }

    // The bytes queued for `path`, if any: what a load must see, on disk or not yet.
    bool queued(const std::string& path, std::string& out) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const Job& j : queue_)
            if (j.path == path) {
                out = j.bytes;
                return true;
            }
        return false;
    }

    // Writes everything queued now, on this thread, each file once, without the back-off.
    void flush() {
        std::unique_lock<std::mutex> lock(mutex_);
        idle_.wait(lock, [&] { return !writing_; });
        flushing_ = true;
        std::vector<std::string> paths;
        for (const Job& j : queue_) paths.push_back(j.path);
        for (const std::string& path : paths) {
            auto it = std::find_if(queue_.begin(), queue_.end(), [&](const Job& j) { return j.path == path; });
            if (it != queue_.end()) attempt(lock, it - queue_.begin());
        }
        flushing_ = false;
        lock.unlock();
        wake_.notify_all();
    }

    std::vector<std::pair<bool, std::string>> takeNews() {
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<std::pair<bool, std::string>> out;
        out.swap(news_);
        return out;
    }

private:
    struct Job {
        std::string path, bytes;
        int version;
    };
    using Clock = std::chrono::steady_clock;

    void run() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!stop_) {
            bool ready = !queue_.empty() && !flushing_ && (!failing_ || changed_ || Clock::now() >= retryAt_);
            if (!ready) {
                if (failing_ && !queue_.empty() && !flushing_)
                    wake_.wait_until(lock, retryAt_);
                else
                    wake_.wait(lock);
                continue;
            }
            attempt(lock, 0);
        }
    }

    // Writes queue_[index] with the lock let go meanwhile; keeps it queued if that failed.
    void attempt(std::unique_lock<std::mutex>& lock, std::ptrdiff_t index) {
        Job job = queue_[static_cast<size_t>(index)];
        changed_ = false;
        writing_ = true;
        lock.unlock();
        std::string why;
        bool ok = replaceAtomically(job.path, job.bytes, &why);
        lock.lock();
        writing_ = false;
        idle_.notify_all();
        auto it = std::find_if(queue_.begin(), queue_.end(), [&](const Job& j) { return j.path == job.path; });
        if (ok) {
            if (it != queue_.end() && it->version == job.version) queue_.erase(it);
            if (failing_) news_.emplace_back(false, "save: " + job.path + " is written again");
            failing_ = false;
            return;
        }
        if (!failing_)
            news_.emplace_back(true, "save: could not write " + job.path + " (" + why +
                                         "); the record is kept and written once that works again");
        backoff_ = failing_ ? std::min(backoff_ * 2, kLongestBackoff) : kFirstBackoff;
        failing_ = true;
        retryAt_ = Clock::now() + backoff_;
        // The failed file goes to the back, so one bad file does not hold up the others.
        if (it != queue_.end() && queue_.size() > 1) {
            Job moved = std::move(*it);
            queue_.erase(it);
            queue_.push_back(std::move(moved));
        }
    }

    static constexpr std::chrono::milliseconds kFirstBackoff{1000};
    static constexpr std::chrono::milliseconds kLongestBackoff{60000};

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> queue_;
    std::vector<std::pair<bool, std::string>> news_;  // (is an error, line)
    std::thread thread_;
    bool stop_ = false, writing_ = false, flushing_ = false;
    bool failing_ = false, changed_ = false;
    std::chrono::milliseconds backoff_{0};
    Clock::time_point retryAt_;
};

Writer& writer() {
    static Writer w;
    return w;
}

// "a.dat" gives ".", "/a.dat" gives "/" and "/x/a.dat" gives "/x".
std::string parentDirectory(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::string libraryName() {
    std::string name = settings::getString(kLibrarySetting, nrbf::kDefaultLibraryName);
    if (name.size() <= kMaxLibraryNameBytes) return name;
    // Records carrying it would pass the reader's limit and be set aside at the next load.
    static std::string refused;
    if (name != refused) {
        refused = name;
        logWarning(std::string("save: the setting ") + kLibrarySetting + " is " + std::to_string(name.size()) +
                   " bytes long, more than " + std::to_string(kMaxLibraryNameBytes) + "; using " +
                   nrbf::kDefaultLibraryName);
    }
    return nrbf::kDefaultLibraryName;
}

nrbf::Record newRecord(std::string className) {
    nrbf::Record r;
    r.className = std::move(className);
    r.libraryName = libraryName();
    return r;
}

std::string pathFor(const std::string& className) { return dataFile(className + ".dat"); }

std::optional<nrbf::Record> load(const std::string& path, const nrbf::Record& shape) {
    if (path.empty()) return std::nullopt;
    std::string bytes;
    // A record still queued is what the file will hold: read it rather than the disk. It
    // was written by this program, so one that does not fit is not the file's fault.
    const bool queued = writer().queued(path, bytes);
    if (!queued) {
        files::ReadResult result = files::readStoredFile(path, bytes, kMaxFileSize);
        if (result == files::ReadResult::Missing) return std::nullopt;
        if (result == files::ReadResult::TooLarge) {
            setAside(path, "larger than " + std::to_string(kMaxFileSize) + " bytes");
            return std::nullopt;
        }
        if (result != files::ReadResult::Ok) {
            setAside(path, files::describe(result));
            return std::nullopt;
        }
    }
    nrbf::ReadResult read = nrbf::read(bytes);
    std::string why = read.error;
    std::optional<nrbf::Record> fitted;
    if (read) fitted = fitToShape(*read.record, shape, why);
    if (fitted) return fitted;
    if (queued)
        logWarning("save: the record queued for " + path + " does not read as " + shape.className + " (" + why + ")");
    else
        setAside(path, why);
    return std::nullopt;
}

bool save(const std::string& path, const nrbf::Record& record) {
    std::optional<std::string> bytes = nrbf::write(record);
    if (!bytes) {
        logError("save: " + record.className + " has a value that does not fit its member; not written");
        return false;
    }
    if (path.empty()) return true;  // a run that keeps nothing
    writer().put(path, std::move(*bytes));
    return true;
}

void flush() {
    writer().flush();
    poll();
}

void poll() {
    // Without a writer thread (the browser) the queue is written here, once a frame.
    if (!kWriterThread) writer().flush();
    for (auto& [isError, line] : writer().takeNews()) {
        if (isError)
            logError(line);
        else
            logInfo(line);
    }
}

bool replaceAtomically(const std::string& path, std::string_view bytes, std::string* why) {
    if (!files::writeAtomic(path, std::string(bytes), why)) return false;
    // The rename lives in the directory: flush it too, or a power cut may undo the save.
    int dir = ::open(parentDirectory(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace engine::saves

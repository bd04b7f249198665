/*
 * Keeps a sorted map of JSON values in memory and mirrors it to one file. open() reads the text,
 * swaps numbers too big for a double for marked strings so that the parser accepts them, and fills
 * the map; entries() turns the map back into lines and restores those numbers. The getters convert
 * without changing stored values, but note in narrowed_ the keys they had to clamp, which store()
 * consults before overwriting. Setters only raise dirty_ and changedSinceFailure_; save() and
 * saveNow() reach the disk through write(), which also runs the retry state.
 */
#include "engine/services/preferences.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numeric>

#include "engine/core/log.h"
#include "engine/services/files.h"

namespace engine {

namespace {
using Json = nlohmann::json;

constexpr int kFirstBackoff = 60;    // save() calls (about a second of frames)
// Waits double from 60 calls up to this cap: 60, 120, 240, 480, 960, 1920, then 3600 rather than
// 3840.
constexpr int kLongestBackoff = 3600;
constexpr int kMaxDepth = 256;

std::string dumpValue(const Json& value) {
    // Invalid UTF-8 in a key or value is replaced rather than failing the whole save.
    return value.dump(2, ' ', false, Json::error_handler_t::replace);
}

// Printable ASCII without quotes or backslashes is written as it is; anything else goes
// through the JSON library's escaping.
bool plainText(const std::string& s) {
    for (unsigned char c : s)
        if (c < 0x20 || c >= 0x7f || c == '"' || c == '\\') return false;
    return true;
}

void appendString(std::string& out, const std::string& s) {
    if (plainText(s)) {
        out += '"';
        out += s;
        out += '"';
    } else {
        out += dumpValue(Json(s));
    }
}

// A number beyond the double range (1e400) fails the whole parse. Such numbers are read as
// strings carrying this mark and written back as the text they were, so one of them costs
// neither the file nor itself.
constexpr const char kBigNumberMark[] = "\x01" "calmbox-number:";
// The mark as dump() prints it, with the opening quote and the control byte escaped. In the raw
// mark the literal is split after \x01 because the following "ca" would otherwise be read as more
// hex digits.
constexpr const char kBigNumberDumped[] = "\"\\u0001calmbox-number:";

bool bigNumberToken(const std::string& token);

bool isBigNumber(const Json& v) {
    if (!v.is_string()) return false;
    const std::string& s = v.get_ref<const std::string&>();
    // The mark alone is not enough: a string that merely starts with it but has no overflowing
    // number behind it remains an ordinary string. The -1 leaves out the literal's terminating
    // zero.
    return s.rfind(kBigNumberMark, 0) == 0 && bigNumberToken(s.substr(sizeof kBigNumberMark - 1));
}

// Call only after isBigNumber() said yes; on a value that is not a string get_ref throws.
std::string bigNumberText(const Json& v) { return v.get_ref<const std::string&>().substr(sizeof kBigNumberMark - 1); }

// The text with every number token that overflows a double turned into a marked string.
std::string markBigNumbers(const std::string& text) {
    std::string out;
    size_t copied = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character, so that \" does not end the string early.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
            continue;
        }
        if (c != '-' && (c < '0' || c > '9')) continue;
        size_t end = i + 1;
        while (end < text.size() && text[end] != '\0' && std::strchr("0123456789.eE+-", text[end])) ++end;
        std::string token = text.substr(i, end - i);
        char* stop = nullptr;
        double d = std::strtod(token.c_str(), &stop);
        // strtod must use up the whole token. A malformed one such as "1e400-" is left as it is
        // for the parser to reject, and a number too small for a double is finite, so it is not
        // marked.
        if (stop == token.c_str() + token.size() && !std::isfinite(d)) {
            out.append(text, copied, i - copied);
            out += dumpValue(Json(kBigNumberMark + token));
            copied = end;
        }
        // The loop's own ++i then lands on the first character after the token.
        i = end - 1;
    }
    if (copied == 0) return text;
    out.append(text, copied, std::string::npos);
    return out;
}

// Whether `token` is what markBigNumbers marks: a whole number token beyond the double range.
bool bigNumberToken(const std::string& token) {
    // strtod also accepts "inf", "nan", hex and leading spaces; the character check keeps those
    // out, since they are not JSON numbers.
    if (token.empty() || token.find_first_not_of("0123456789.eE+-") != std::string::npos) return false;
    char* stop = nullptr;
    const double d = std::strtod(token.c_str(), &stop);
    return stop == token.c_str() + token.size() && !std::isfinite(d);
}

// A dumped value with its marked numbers put back as they were written. Only a marked
// value holding such a number is one: the same text as a key, or around anything else,
// is a string the file held and stays one.
std::string unmarkBigNumbers(std::string dumped) {
    size_t at = dumped.find(kBigNumberDumped);
    while (at != std::string::npos) {
        const size_t from = at + sizeof kBigNumberDumped - 1;
        // A number holds no quote, so the first one closes a real marked value. If the string goes
        // on past an escaped quote, the token ends in a backslash and fails the check below.
        const size_t close = dumped.find('"', from);
        if (close == std::string::npos) break;
        const std::string token = dumped.substr(from, close - from);
        const size_t next = dumped.find_first_not_of(" \t\r\n", close + 1);
        const bool isKey = next != std::string::npos && dumped[next] == ':';
        if (!isKey && bigNumberToken(token)) {
            dumped.replace(at, close + 1 - at, token);
            // The text has become shorter, so the search goes on from the end of the number just
            // put in, not from the old closing quote.
            at = dumped.find(kBigNumberDumped, at + token.size());
        } else {
            at = dumped.find(kBigNumberDumped, close + 1);
        }
    }
    return dumped;
}

std::string sizeText(size_t bytes) {
    if (bytes >= (size_t{1} << 20)) return std::to_string(bytes >> 20) + " MB";
    return std::to_string(bytes >> 10) + " KB";
}
}  // namespace

Preferences& preferences() {
    static Preferences store;
    return store;
}

void Preferences::open(const std::string& path) {
    path_ = path;
    values_.clear();
    narrowed_.clear();
    dirty_ = false;
    failing_ = false;
    std::string text;
    files::ReadResult read = files::readStoredFile(path, text);
    if (read == files::ReadResult::Missing) return;
    std::string why;
    if (read != files::ReadResult::Ok)
        why = files::describe(read);
    else if (!loadText(text))
        why = "is damaged";
    else
        return;
    // Renaming comes before any save, which would otherwise write over the only copy of the
    // damaged file. path_ stays set, so later changes go to the usual name.
    std::string aside = files::setAside(path);
    logWarning("preferences: " + path + " " + why + "; kept it as " + (aside.empty() ? "(could not rename)" : aside) +
               " and started with defaults");
}

bool Preferences::loadText(const std::string& text) {
    values_.clear();
    // Writing a value back descends it recursively: a file nested deeper than any value
    // the app keeps is damaged, not a reason to run out of stack.
    bool tooDeep = false;
    Json doc = Json::parse(
        markBigNumbers(text),
        [&](int depth, Json::parse_event_t, Json&) {
            // Returning false here would only drop the deep value and let the rest load, so the
            // depth is noted and the whole file refused afterwards.
            if (depth > kMaxDepth) tooDeep = true;
            return true;
        },
        false);
    // With exceptions turned off, a syntax error or an empty text gives a discarded value. values_
    // is filled only past this check, so a refused text leaves it empty.
    if (tooDeep || doc.is_discarded() || !doc.is_object()) return false;
    for (auto it = doc.begin(); it != doc.end(); ++it) values_.emplace(it.key(), std::move(it.value()));
    return true;
}

void Preferences::noteNarrowed(const std::string& key, const Json& value, const std::string& readAs) const {
    // The set does two jobs: it limits the log to one line per key, and it tells store() that the
    // old value is worth keeping.
    if (!narrowed_.insert(key).second) return;
    logWarning("preferences: \"" + key + "\" holds " + dumpValue(value) + ", beyond what it is read as; it reads as " +
               readAs + " (the stored value is kept, as \"" + key + ".original\" once it changes)");
}

int Preferences::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !it->second.is_number_integer()) return fallback;
    const Json& v = it->second;
    // is_number_integer() is true for unsigned values too, so they are taken first: one above the
    // signed 64-bit range would turn negative below. A stored 3000000000 reads as 2147483647.
    if (v.is_number_unsigned()) {
        auto u = v.get<unsigned long long>();
        if (u <= static_cast<unsigned long long>(INT_MAX)) return static_cast<int>(u);
        noteNarrowed(key, v, std::to_string(INT_MAX));
        return INT_MAX;
    }
    long long s = v.get<long long>();
    int clamped = static_cast<int>(std::clamp<long long>(s, INT_MIN, INT_MAX));
    if (clamped != s) noteNarrowed(key, v, std::to_string(clamped));
    return clamped;
}

float Preferences::getFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it != values_.end() && isBigNumber(it->second)) {
        float clamped = bigNumberText(it->second)[0] == '-' ? -FLT_MAX : FLT_MAX;
        noteNarrowed(key, Json(bigNumberText(it->second)), std::to_string(clamped));
        return clamped;
    }
    // An integer is not converted: a stored 1 gives the fallback, while 1.0 is read. setFloat()
    // stores a floating-point value, which is dumped with its ".0", so it reads back as a float.
    if (it == values_.end() || !it->second.is_number_float()) return fallback;
    double d = it->second.get<double>();
    // Converting a double outside the float range is undefined, so the range is checked before the
    // cast; 1e39 reads as FLT_MAX.
    if (d > FLT_MAX || d < -FLT_MAX) {
        float clamped = d > 0 ? FLT_MAX : -FLT_MAX;
        noteNarrowed(key, it->second, std::to_string(clamped));
        return clamped;
    }
    return static_cast<float>(d);
}

std::string Preferences::getString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !it->second.is_string() || isBigNumber(it->second)) return fallback;
    return it->second.get<std::string>();
}

bool Preferences::holdsString(const std::string& key) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.is_string() && !isBigNumber(it->second);
}

void Preferences::store(const std::string& key, Json value) {
    auto it = values_.find(key);
    // Only a key that a getter had to clamp is in narrowed_. With "score" at 3000000000, a
    // getInt() and then setInt("score", 5) leave "score" at 5 and "score.original" at 3000000000.
    // An ".original" already there is not replaced.
    if (it != values_.end() && narrowed_.erase(key)) {
        std::string original = key + ".original";
        if (!values_.count(original)) values_.emplace(original, std::move(it->second));
        it = values_.find(key);
    }
    if (it == values_.end())
        values_.emplace(key, std::move(value));
    else
        it->second = std::move(value);
    dirty_ = true;
    changedSinceFailure_ = true;
}

void Preferences::setInt(const std::string& key, int value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second.is_number_integer() && !it->second.is_number_unsigned() &&
        it->second.get<long long>() == value)
        return;
    // The sign is checked before the cast, because -1 would become 18446744073709551615 and could
    // match a stored value of that size.
    if (it != values_.end() && it->second.is_number_unsigned() && value >= 0 &&
        it->second.get<unsigned long long>() == static_cast<unsigned long long>(value))
        return;
    store(key, value);
}

void Preferences::setFloat(const std::string& key, float value) {
    // A narrowed key is never treated as unchanged, even when set to the clamped value it read as,
    // so store() gets to keep the original.
    auto it = values_.find(key);
    // Compared as a float: a stored 0.1 read and written back unchanged keeps its digits.
    if (it != values_.end() && it->second.is_number_float() && !narrowed_.count(key) &&
        static_cast<float>(it->second.get<double>()) == value)
        return;
    store(key, value);
}

void Preferences::setString(const std::string& key, const std::string& value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second.is_string() && it->second.get_ref<const std::string&>() == value) return;
    store(key, value);
}

void Preferences::renameKey(const std::string& from, const std::string& to) {
    auto it = values_.find(from);
    if (it == values_.end() || from == to) return;
    // Moved out first, because erase() destroys the node that holds it.
    Json value = std::move(it->second);
    values_.erase(it);
    narrowed_.erase(from);
    values_[to] = std::move(value);
    dirty_ = true;
    changedSinceFailure_ = true;
}

void Preferences::deleteKey(const std::string& key) {
    if (values_.erase(key)) {
        narrowed_.erase(key);
        dirty_ = true;
        changedSinceFailure_ = true;
    }
}

void Preferences::deleteAll() {
    if (!values_.empty()) {
        dirty_ = true;
        changedSinceFailure_ = true;
    }
    values_.clear();
    narrowed_.clear();
}

// Each entry is dumped on its own and joined, so a save is linear in the file's size.
std::vector<Preferences::Entry> Preferences::entries() const {
    std::vector<Entry> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_) {
        std::string text;
        appendString(text, key);
        text += ": ";
        if (value.is_number_unsigned()) {
            text += std::to_string(value.get<unsigned long long>());
        } else if (value.is_number_integer()) {
            text += std::to_string(value.get<long long>());
        } else if (isBigNumber(value)) {
            text += bigNumberText(value);
        } else if (value.is_string()) {
            appendString(text, value.get_ref<const std::string&>());
        } else {
            std::string v = unmarkBigNumbers(dumpValue(value));
            // Nested arrays and objects are dumped from column 0; indent them as members.
            if (value.is_structured()) {
                std::string indented;
                indented.reserve(v.size() + v.size() / 8);
                for (char c : v) {
                    indented += c;
                    // Line breaks inside strings are escaped in a dump, so a raw one here is
                    // layout and can be indented.
                    if (c == '\n') indented += "  ";
                }
                v.swap(indented);
            }
            text += v;
        }
        // The pointer refers to the key inside the map node, so it holds only until that key is
        // erased.
        out.push_back({&key, std::move(text)});
    }
    return out;
}

std::string Preferences::assemble(const std::vector<Entry>& entries) const {
    if (entries.empty()) return "{}\n";
    // Four bytes for the braces and their line breaks, and four per entry for the indent, comma
    // and line break. The last entry has no comma, so the result is one byte shorter: an entry of
    // 6 bytes counts as 14 and gives 13.
    size_t total = 4;
    for (const auto& e : entries) total += e.text.size() + 4;
    std::string out;
    out.reserve(total);
    out += "{\n";
    for (size_t i = 0; i < entries.size(); ++i) {
        out += "  ";
        out += entries[i].text;
        out += i + 1 < entries.size() ? ",\n" : "\n";
    }
    out += "}\n";
    return out;
}

std::string Preferences::serialize() const { return assemble(entries()); }

void Preferences::moveOutLargeValues(std::vector<Entry>& list) {
    size_t total = 4;
    for (const auto& e : list) total += e.text.size() + 4;
    if (total <= files::kMaxStoredFileBytes) return;
    std::vector<size_t> order(list.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Largest first, so that few values have to leave the store.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return list[a].text.size() > list[b].text.size(); });
    std::vector<bool> gone(list.size(), false);
    for (size_t i : order) {
        if (total <= files::kMaxStoredFileBytes) break;
        const std::string key = *list[i].key;
        std::string side = files::freeName(path_ + ".large", "");
        std::string error;
        if (!files::writeAtomic(side, "{\n  " + list[i].text + "\n}\n", &error)) {
            logError("preferences: could not keep the large value of \"" + key + "\" in " + side + " (" + error + ")");
            // A value that could not be written elsewhere stays in the store, and the next largest
            // is tried instead.
            continue;
        }
        logWarning("preferences: the value of \"" + key + "\" (" + sizeText(list[i].text.size()) +
                   ") is too large for the store; wrote it once to " + side + " and dropped it from the store");
        total -= list[i].text.size() + 4;
        gone[i] = true;
    }
    std::vector<Entry> kept;
    kept.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i)
        if (!gone[i]) kept.push_back(std::move(list[i]));
        else {
            // This must precede the erase from values_, which destroys the string that the key
            // pointer refers to. The entries kept are unaffected, since erasing from a map leaves
            // its other nodes in place.
            narrowed_.erase(*list[i].key);
            values_.erase(*list[i].key);
        }
    list.swap(kept);
}

bool Preferences::write() {
    std::vector<Entry> list = entries();
    moveOutLargeValues(list);
    std::string error;
    if (!files::writeAtomic(path_, assemble(list), &error)) {
        if (!failing_)
            logError("preferences: could not write " + path_ + " (" + error +
                     "); the changes are kept and written once that works again");
        // Reads failing_ before it is set below: the first failure starts at 60 calls, and a
        // repeated one doubles the wait.
        backoff_ = failing_ ? std::min(backoff_ * 2, kLongestBackoff) : kFirstBackoff;
        failing_ = true;
        // From here only a change made after this failure makes save() try again at once.
        changedSinceFailure_ = false;
        skipped_ = 0;
        return false;
    }
    if (failing_) logInfo("preferences: " + path_ + " is written again");
    failing_ = false;
    dirty_ = false;
    return true;
}

bool Preferences::save() {
    if (!dirty_ || path_.empty()) return true;
    // The count goes up only while failing with nothing new to write. With a wait of 60, 59 calls
    // return false and the 60th writes.
    if (failing_ && !changedSinceFailure_ && ++skipped_ < backoff_) return false;
    return write();
}

bool Preferences::saveNow() {
    if (!dirty_ || path_.empty()) return true;
    return write();
}

}  // namespace engine

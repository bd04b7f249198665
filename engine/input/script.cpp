/*
 * Turns a text of timed input events into steps sorted by frame and replays them into an Input one
 * frame at a time. Both parse and load empty the object, pass lines through parseLine and end with
 * finish, which sorts. feed then finds a frame's steps by binary search, so it depends on that
 * sort. Key names and tilt z values sit in side tables, and a step holds an index into one of
 * them.
 */
#include "engine/input/script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/services/files.h"

namespace engine {

namespace {

// Splits at spaces and tabs; fills up to `max` tokens and returns how many there were.
size_t tokens(const std::string& line, std::string_view* out, size_t max) {
    // Counting goes on past max without writing, so the caller can tell that a line is too long:
    // seven words with max 6 fill six slots and return 7. The views point into line, which must
    // outlive them.
    size_t n = 0, i = 0;
    const size_t end = line.size();
    while (i < end) {
        while (i < end && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        // Trailing blanks end here; without this test they would count as an empty token.
        if (i >= end) break;
        size_t start = i;
        while (i < end && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (n < max) out[n] = std::string_view(line).substr(start, i - start);
        ++n;
    }
    return n;
}

// The number must fill the whole token: "12x" stops early and fails, and so does a value beyond 32
// bits.
bool toInt(std::string_view s, int32_t& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// strtof needs a terminated string, which a view into the line is not, hence the copy. Words such
// as "nan" and overflows such as "1e99" parse but are refused as not finite.
bool toFloat(std::string_view s, float& out) {
    std::string text(s);
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return !text.empty() && *end == '\0' && std::isfinite(out);
}

}  // namespace

void InputScript::clear() {
    steps_.clear();
    keys_.clear();
    keyIndex_.clear();
    tiltZ_.clear();
    lastFrame_ = 0;
}

// Checks one line and appends at most one step; a blank or comment-only line succeeds and adds
// nothing. A refused line adds no step, though it may already have added a key name or a tilt z.
bool InputScript::parseLine(const std::string& raw, int64_t lineNo, std::string& error) {
    std::string line = raw;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    // The longest event takes five tokens; the sixth slot keeps the first surplus one for the
    // error message.
    std::string_view t[6];
    size_t n = tokens(line, t, 6);
    if (n == 0) return true;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNo) + ": " + why;
        return false;
    };
    int64_t frame = 0;
    auto [p, ec] = std::from_chars(t[0].data(), t[0].data() + t[0].size(), frame);
    // On overflow from_chars still moves p past all the digits, so a huge number passes this test
    // and gets the range message below.
    if (p != t[0].data() + t[0].size() || (ec != std::errc() && ec != std::errc::result_out_of_range) ||
        t[0][0] == '-' || t[0][0] == '+')
        return fail("expected a frame number, got '" + std::string(t[0]) + "'");
    // An overflow leaves frame at 0, so the error code has to be tested as well as the value.
    if (ec == std::errc::result_out_of_range || frame > kLastFrame)
        return fail("frame " + std::string(t[0]) + " is out of range (0 to " + std::to_string(kLastFrame) + ")");
    if (n < 2) return fail("missing event");
    const std::string_view ev = t[1];
    Step s{frame, 0, 0, 0, Down};
    size_t want = 0;
    if (ev == "down" || ev == "move" || ev == "up") {
        if (n < 5 || !toInt(t[2], s.arg) || !toFloat(t[3], s.x) || !toFloat(t[4], s.y))
            return fail(std::string(ev) + " needs ID X Y");
        s.kind = ev == "down" ? Down : (ev == "move" ? Move : Up);
        want = 5;
    } else if (ev == "tap") {
        if (n < 4 || !toFloat(t[2], s.x) || !toFloat(t[3], s.y)) return fail("tap needs X Y");
        s.kind = Tap;
        want = 4;
    } else if (ev == "key") {
        if (n < 3) return fail("key needs a NAME");
        // Each distinct name is stored once: the first gets index 0, the next new one 1, and a
        // repeat reuses its index. The index is the table size before the name is appended.
        auto known = keyIndex_.find(t[2]);
        if (known == keyIndex_.end()) {
            known = keyIndex_.emplace(std::string(t[2]), static_cast<int32_t>(keys_.size())).first;
            keys_.emplace_back(t[2]);
        }
        s.arg = known->second;
        s.kind = Key;
        want = 3;
    } else if (ev == "tilt") {
        float z = 0;
        if (n < 5 || !toFloat(t[2], s.x) || !toFloat(t[3], s.y) || !toFloat(t[4], z)) return fail("tilt needs X Y Z");
        // A step has room for two floats only, so z goes to a side table; its index must be taken
        // before the push.
        s.arg = static_cast<int32_t>(tiltZ_.size());
        tiltZ_.push_back(z);
        s.kind = Tilt;
        want = 5;
    } else {
        return fail("unknown event '" + std::string(ev) + "'");
    }
    if (n > want) return fail("unexpected '" + std::string(t[want]) + "'");
    steps_.push_back(s);
    // A tap or key is released one frame later, so "10 tap 1 2" makes the last frame 11, while "10
    // up 0 1 2" leaves it at 10. The limit on frame keeps the addition from overflowing.
    lastFrame_ = std::max(lastFrame_, frame + (s.kind == Tap || s.kind == Key ? 1 : 0));
    return true;
}

void InputScript::finish() {
    auto byFrame = [](const Step& a, const Step& b) { return a.frame < b.frame; };
    // The sort must be stable, because events of one frame are replayed in file order.
    if (!std::is_sorted(steps_.begin(), steps_.end(), byFrame)) std::stable_sort(steps_.begin(), steps_.end(), byFrame);
    steps_.shrink_to_fit();
    keyIndex_.clear();
}

bool InputScript::parse(const std::string& text, std::string& error) {
    clear();
    int64_t lineNo = 0;
    size_t begin = 0;
    while (begin < text.size()) {
        size_t nl = text.find('\n', begin);
        // The last line may lack a newline; it then runs to the end of the text, and begin lands
        // past the end and stops the loop.
        size_t end = nl == std::string::npos ? text.size() : nl;
        if (!parseLine(text.substr(begin, end - begin), ++lineNo, error)) {
            clear();
            return false;
        }
        begin = end + 1;
    }
    finish();
    return true;
}

bool InputScript::load(const std::string& path, std::string& error) {
    clear();
    int64_t lineNo = 0;
    // A bad line is reported here and a read failure in error, so the two get different messages.
    std::string lineError;
    bool ok = files::forEachLine(
        path, [&](const std::string& line) { return parseLine(line, ++lineNo, lineError); }, error);
    if (!ok) {
        error = "cannot read input file: " + error;
        return false;
    }
    if (!lineError.empty()) {
        error = path + ": " + lineError;
        clear();
        return false;
    }
    finish();
    return true;
}

// Returns a half-open index range; a frame without steps gives two equal indices.
std::pair<size_t, size_t> InputScript::range(int64_t frame) const {
    auto lo = std::lower_bound(steps_.begin(), steps_.end(), frame,
                               [](const Step& s, int64_t f) { return s.frame < f; });
    auto hi = std::upper_bound(lo, steps_.end(), frame, [](int64_t f, const Step& s) { return f < s.frame; });
    return {static_cast<size_t>(lo - steps_.begin()), static_cast<size_t>(hi - steps_.begin())};
}

// Keeps no position between calls, so frames must be fed one after another: skipping the frame
// after a tap loses its release. With taps on frames 5 and 6, feed(6) lifts pointer 0 before
// pressing it again.
void InputScript::feed(int64_t frame, Input& input) const {
    if (frame > 0) {
        auto [from, to] = range(frame - 1);
        for (size_t i = from; i < to; ++i) {
            const Step& s = steps_[i];
            if (s.kind == Tap) input.pointerUp(0, s.x, s.y);
            if (s.kind == Key) input.keyUp(keys_[static_cast<size_t>(s.arg)]);
        }
    }
    auto [from, to] = range(frame);
    for (size_t i = from; i < to; ++i) {
        const Step& s = steps_[i];
        switch (s.kind) {
            case Down: input.pointerDown(s.arg, s.x, s.y); break;
            case Move: input.pointerMove(s.arg, s.x, s.y); break;
            case Up: input.pointerUp(s.arg, s.x, s.y); break;
            case Tap: input.pointerDown(0, s.x, s.y); break;
            case Key: input.keyDown(keys_[static_cast<size_t>(s.arg)]); break;
            case Tilt: input.setTilt({s.x, s.y, tiltZ_[static_cast<size_t>(s.arg)]}); break;
        }
    }
}

int64_t InputScript::lastFrame() const { return lastFrame_; }

}  // namespace engine

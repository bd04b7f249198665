#include "engine/input/script.h"

#include <algorithm>
#include <sstream>

#include "engine/services/files.h"

namespace engine {

bool InputScript::parse(const std::string& text, std::string& error) {
    steps_.clear();
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream ls(line);
        std::string first;
        if (!(ls >> first)) continue;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNo) + ": " + why;
            return false;
        };
        char* end = nullptr;
        long long frame = std::strtoll(first.c_str(), &end, 10);
        if (*end != '\0' || frame < 0) return fail("expected a frame number, got '" + first + "'");
        std::string ev;
        if (!(ls >> ev)) return fail("missing event");
        Step s{frame, Step::Down, 0, 0, 0, 0, {}};
        if (ev == "down" || ev == "move" || ev == "up") {
            if (!(ls >> s.id >> s.x >> s.y)) return fail(ev + " needs ID X Y");
            s.kind = ev == "down" ? Step::Down : (ev == "move" ? Step::Move : Step::Up);
            steps_.push_back(s);
        } else if (ev == "tap") {
            if (!(ls >> s.x >> s.y)) return fail("tap needs X Y");
            s.kind = Step::Down;
            steps_.push_back(s);
            s.kind = Step::Up;
            s.frame = frame + 1;
            steps_.push_back(s);
        } else if (ev == "key") {
            if (!(ls >> s.key)) return fail("key needs a NAME");
            s.kind = Step::KeyDown;
            steps_.push_back(s);
            s.kind = Step::KeyUp;
            s.frame = frame + 1;
            steps_.push_back(s);
        } else if (ev == "tilt") {
            if (!(ls >> s.x >> s.y >> s.z)) return fail("tilt needs X Y Z");
            s.kind = Step::Tilt;
            steps_.push_back(s);
        } else {
            return fail("unknown event '" + ev + "'");
        }
        std::string extra;
        if (ls >> extra) return fail("unexpected '" + extra + "'");
    }
    std::stable_sort(steps_.begin(), steps_.end(), [](const Step& a, const Step& b) { return a.frame < b.frame; });
    return true;
}

bool InputScript::load(const std::string& path, std::string& error) {
    std::string text;
    if (!files::readText(path, text)) {
        error = "cannot read input file " + path;
        return false;
    }
    if (!parse(text, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

void InputScript::feed(int64_t frame, Input& input) const {
    for (const auto& s : steps_) {
        if (s.frame != frame) continue;
        switch (s.kind) {
            case Step::Down: input.pointerDown(s.id, s.x, s.y); break;
            case Step::Move: input.pointerMove(s.id, s.x, s.y); break;
            case Step::Up: input.pointerUp(s.id, s.x, s.y); break;
            case Step::KeyDown: input.keyDown(s.key); break;
            case Step::KeyUp: input.keyUp(s.key); break;
            case Step::Tilt: input.setTilt({s.x, s.y, s.z}); break;
        }
    }
}

int64_t InputScript::lastFrame() const { return steps_.empty() ? 0 : steps_.back().frame; }

}  // namespace engine

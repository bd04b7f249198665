#pragma once
// Scripted input (--input FILE): one event a line, "FRAME EVENT ARGS", '#' comments.
//   down ID X Y | move ID X Y | up ID X Y | tap X Y | key NAME | tilt X Y Z
// X and Y are window pixels from the top-left corner. A tap goes down on FRAME and up on
// the next frame, before that frame's own events; a key the same.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/input/input.h"

namespace engine {

class InputScript {
public:
    // The largest frame a line may name (its tap or key still has a next frame).
    static constexpr int64_t kLastFrame = INT64_MAX - 1;

    // Parses the text; on failure returns false with "line N: reason" in `error`.
    bool parse(const std::string& text, std::string& error);
    // Reads the file a block at a time; the events take about as much memory as the file.
    bool load(const std::string& path, std::string& error);
    // Pushes the events of `frame` (1 is the first frame) into `input`.
    void feed(int64_t frame, Input& input) const;
    int64_t lastFrame() const;
    size_t eventCount() const { return steps_.size(); }

private:
    enum Kind : uint8_t { Down, Move, Up, Tap, Key, Tilt };
    // Kept small: a script of millions of lines is held as these alone.
    struct Step {
        int64_t frame;
        float x, y;
        int32_t arg;  // finger id, or the index of a key name or a tilt's z
        Kind kind;
    };
    static_assert(sizeof(Step) <= 24);

    void clear();
    bool parseLine(const std::string& line, int64_t lineNo, std::string& error);
    void finish();
    // The steps of one frame, in file order.
    std::pair<size_t, size_t> range(int64_t frame) const;

    std::vector<Step> steps_;
    std::vector<std::string> keys_;
    std::map<std::string, int32_t, std::less<>> keyIndex_;  // while parsing
    std::vector<float> tiltZ_;
    int64_t lastFrame_ = 0;
};

}  // namespace engine

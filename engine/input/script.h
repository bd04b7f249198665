#pragma once
// Scripted input (--input FILE): one event a line, "FRAME EVENT ARGS", '#' comments.
//   down ID X Y | move ID X Y | up ID X Y | tap X Y | key NAME | tilt X Y Z
// X and Y are window pixels from the top-left corner. A tap goes down on FRAME and up on
// the next frame; a key goes down on FRAME and up on the next frame.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/input.h"

namespace engine {

class InputScript {
public:
    // Parses the text; on failure returns false with "line N: reason" in `error`.
    bool parse(const std::string& text, std::string& error);
    bool load(const std::string& path, std::string& error);
    // Pushes the events of `frame` (1 is the first frame) into `input`.
    void feed(int64_t frame, Input& input) const;
    int64_t lastFrame() const;

private:
    struct Step {
        int64_t frame;
        enum Kind { Down, Move, Up, KeyDown, KeyUp, Tilt } kind;
        int id;
        float x, y, z;
        std::string key;
    };
    std::vector<Step> steps_;
};

}  // namespace engine

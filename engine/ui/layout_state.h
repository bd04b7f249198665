#pragma once
// The values a layout pass reads, written down in order so two passes can be compared
// exactly (floats by their bits, text by its characters): equal lists mean the same
// pass would place everything the same.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"
#include "engine/math/vec.h"

namespace engine {

class LayoutState {
public:
    void clear() { words_.clear(); }
    void add(float v) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        words_.push_back(bits);
    }
    void add(int v) { words_.push_back(static_cast<std::uint32_t>(v)); }
    void add(bool v) { words_.push_back(v ? 1u : 0u); }
    void add(const void* p) { words_.push_back(reinterpret_cast<std::uintptr_t>(p)); }
    void add(Vec2 v) {
        add(v.x);
        add(v.y);
    }
    void add(const Rect& r) {
        add(r.x);
        add(r.y);
        add(r.width);
        add(r.height);
    }
    void add(std::string_view s) {
        words_.push_back(s.size());
        for (size_t i = 0; i < s.size(); i += 8) {
            std::uint64_t w = 0;
            std::memcpy(&w, s.data() + i, s.size() - i < 8 ? s.size() - i : 8);
            words_.push_back(w);
        }
    }
    bool operator==(const LayoutState&) const = default;

private:
    std::vector<std::uint64_t> words_;
};

}  // namespace engine

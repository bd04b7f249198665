#pragma once
// A uniform pick from a list. An empty list has nothing to pick: the answer is empty
// (no index, a null pointer), never a read past the end.
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/random.h"

namespace engine {

// An index from 0 up to but not including `count`; none when `count` is 0.
inline std::optional<size_t> pickIndex(Random& random, size_t count) {
    if (count == 0) return std::nullopt;
    return static_cast<size_t>(random.intExclusive(0, static_cast<int>(count)));
}

// One of `items`, each as likely; null when the list is empty.
template <class T>
const T* pick(Random& random, const std::vector<T>& items) {
    std::optional<size_t> i = pickIndex(random, items.size());
    return i ? &items[*i] : nullptr;
}

}  // namespace engine

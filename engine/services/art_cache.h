#pragma once
// Painted pictures kept between runs in the data directory's cache/art folder, so that
// art that takes long to paint is painted once per build of the program rather than at
// every start. The folder is emptied whenever the program changes (its version or its
// executable), so a picture never outlives the code that painted it. Without a data
// directory (unit tests), art is simply painted.
#include <functional>
#include <string>

#include "engine/art/image.h"

namespace engine {

// The picture stored under `name` (letters, digits, '-' and '_'), or `paint()` stored
// there for next time. A missing or damaged file is painted again.
Image cachedArt(const std::string& name, const std::function<Image()>& paint);

// Where the cache lives for the current data directory; empty when there is none.
std::string artCacheDirectory();

}  // namespace engine

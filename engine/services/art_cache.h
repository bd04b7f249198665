#pragma once
// Painted pictures kept between runs in the data directory's cache/art folder, so that
// art that takes long to paint is painted once per build of the program rather than at
// every start. The folder is emptied whenever the program changes (its version or its
// executable), so a picture never outlives the code that painted it. Without a data
// directory (unit tests), art is simply painted.
//
// Several programs may share one cache (the test programs of a build tree, so each test
// process need not paint the same art again): the environment variable CALMBOX_ART_CACHE
// names a folder in which each program keeps a subfolder of its own, emptied when that
// program changes. Files are renamed into place whole, so processes running side by side
// never read half a picture.
#include <functional>
#include <string>

#include "engine/art/image.h"
#include "engine/art/sprite_art.h"

namespace engine {

// The picture stored under `name` (letters, digits, '-' and '_'), or `paint()` stored
// there for next time. A missing or damaged file is painted again.
Image cachedArt(const std::string& name, const std::function<Image()>& paint);
// The same for sprite art: its body and nine-slice border are kept with the pixels.
SpriteArt cachedSpriteArt(const std::string& name, const std::function<SpriteArt()>& paint);

// The bytes of a stored picture, and back. Decoding fails unless the bytes are one whole,
// unchanged picture whose body and border fit it; encoding gives nothing for art that does not fit.
std::string encodeArt(const SpriteArt& art);
bool decodeArt(const std::string& bytes, SpriteArt& out);

// Where the cache lives: the shared folder's subfolder for this program, else the data
// directory's; empty when there is neither.
std::string artCacheDirectory();

// The shared folder (empty: none). Read from CALMBOX_ART_CACHE until set here.
void setSharedArtCache(std::string folder);

}  // namespace engine

#pragma once
// The keys' pictures, painted at the very pixel size they are drawn so that they stay sharp
// at every zoom and window size. Painting takes milliseconds, so the last two sizes
// are kept and the keyboard asks for a new one only once the zoom comes to rest.
#include "engine/render/texture.h"

namespace Game_17::art {

struct KeySize {
    int width = 0;        // of a white key
    int blackWidth = 0;   // of a black key: a piano's are about 0.6 of a white key
    int whiteHeight = 0;
    int blackHeight = 0;
    bool operator==(const KeySize&) const = default;
};

struct KeyArt {
    KeySize size;
    engine::TexturePtr whiteKey, whiteKeyDown, blackKey, blackKeyDown;
    // Drawn under a black key and larger than it, top edges together and centred across:
    // the soft shadow the key casts on the white keys, fading out to nothing at its edges.
    engine::TexturePtr blackShadow;
};

// The keys painted at `size` (each side at least one pixel).
KeyArt keyArt(KeySize size);

}  // namespace Game_17::art

#pragma once
// Ready-made sprites in the app's look (soft shadow, rounded body, rim light,
// gloss), so toys that need a tile, a button or a bubble all match. Each is
// painted at the pixel size asked for; paint at the size it is shown for crisp edges.
#include <cstdint>

#include "engine/art/image.h"
#include "engine/art/nine_slice.h"
#include "engine/art/palette.h"
#include "engine/math/rect.h"

namespace engine {

struct SpriteArt {
    Image image;
    Rect body;          // the object itself inside the image (pixels, top-left), without the shadow margin
    NineSlice border;   // non-empty for art that stretches (panels, tiles)
};

// Transparent margin a sprite of this body size keeps around itself for its shadow.
int shadowMargin(int bodySize);

// A raised rounded tile with gloss: hub tiles, keys, cards. Stretchable.
SpriteArt glossyTile(int width, int height, Color base, float cornerRadius);
// A flat card with a soft shadow and a faint rim: dialogs, panels. Stretchable.
SpriteArt panel(int width, int height, Color base, float cornerRadius);
// A round glossy button face.
SpriteArt roundButton(int diameter, Color base);
// A clear plastic bubble with a rim and highlights (packing sheets, soap bubbles).
SpriteArt bubble(int diameter, Color tint = palette::glass);
// A cut wooden disc: bark rim, growth rings and grain, a little varnish.
SpriteArt woodDisc(int diameter, uint32_t seed = 1);
// Icons: glossy, with a soft shadow.
SpriteArt heartIcon(int size, Color color = palette::coral);
SpriteArt starIcon(int size, Color color = palette::sun);

}  // namespace engine

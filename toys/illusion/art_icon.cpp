#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "toys/illusion/art.h"

namespace Game_43::art {

using namespace engine;

// A disc of the rotating snakes, on a rounded card.
void paintIcon(Image& img) {
    const int size = img.width();
    const float z = static_cast<float>(size);
    Shape card = Shape::circle({z * 0.5f, z * 0.5f}, z * 0.42f);
    dropShadow(img, card, ShadowStyle{{0, z * 0.02f}, z * 0.025f, 0, palette::shadow, false});
    // The gallery's first picture holds four discs; the icon shows its top-left one.
    Image picture = paintIllusion(0, size * 2);
    const int inset = static_cast<int>(z * 0.04f);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = card.distance({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            const float cover = coverageAt(d);
            if (cover <= 0) continue;
            Color c = picture.getColor(x + inset, y + inset);
            img.blend(x, y, c, cover);
        }
    strokeShape(img, card, z * 0.012f, palette::outline);
}

}  // namespace Game_43::art

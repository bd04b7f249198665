/*
 * Draws the game's icon into an image the caller supplies, reusing the climber's own painting.
 * Every measure is a fraction of the image's width, so the layout expects a square.
 */
#include <cmath>

#include "engine/art/paint.h"
#include "engine/art/shape.h"
#include "games/platform-climber/art.h"

namespace Game_3::art {

// Two slabs, red below and green above, with the climber leaping between them.
void paintIcon(engine::Image& img) {
    using namespace engine;
    const float z = static_cast<float>(img.width());
    for (int i = 0; i < 2; ++i) {
        const float y = z * (i == 0 ? 0.78f : 0.36f);
        Shape slab = Shape::roundedRect({z * 0.08f, y, z * 0.84f, z * 0.1f}, z * 0.05f);
        fillShape(img, slab, Color::hex(i == 0 ? 0xE0526A : 0x6CC36A));
        strokeShape(img, slab, z * 0.012f, Color::hex(0x3A3A3A).withAlpha(0.7f));
    }
    Image climber = paintClimber(static_cast<int>(z * 0.46f));
    // Blended last, so the climber covers parts of both slabs.
    img.blendImage(climber, static_cast<int>(z * 0.3f), static_cast<int>(z * 0.36f));
}

}  // namespace Game_3::art

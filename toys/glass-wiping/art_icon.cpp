/*
 * Paints the icon back to front, with every measure a share of the image's width, so the picture
 * scales with a square image.
 */
#include "engine/art/paint.h"
#include "engine/art/shape.h"
#include "kit/icons.h"
#include "toys/glass-wiping/art.h"

namespace Game_29::art {

using namespace engine;

// A small window: sunset behind misted glass with one clean swipe across it.
void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    const Rect outer(z * 0.16f, z * 0.12f, z * 0.68f, z * 0.76f);
    const Rect pane(outer.x + z * 0.06f, outer.y + z * 0.06f, outer.width - z * 0.12f, outer.height - z * 0.12f);
    kit::iconShape(img, Shape::roundedRect(outer, z * 0.05f), Color::hex(0xF3ECE0), z * 0.03f);
    // The stops at 0.55 and 0.56 nearly touch, which makes a hard horizon instead of a blend.
    fillShape(img, Shape::rect(pane),
              Paint::vertical(pane.y, pane.yMax(),
                              Gradient({{0.0f, Color::hex(0x3F5B92)}, {0.55f, Color::hex(0xF0A58C)},
                                        {0.56f, Color::hex(0x5E557F)}, {1.0f, Color::hex(0x2A4A68)}})));
    // The sun's lower edge lies about 0.344z below the pane's top and the horizon at 0.352z, so it
    // hangs just clear of the line.
    fillShape(img, Shape::circle({pane.x + pane.width * 0.62f, pane.y + pane.height * 0.46f}, z * 0.05f),
              Color::hex(0xFFF1CF));
    // The mist, and the clean swipe through it.
    Shape swipe = Shape::capsule({pane.x + pane.width * 0.1f, pane.y + pane.height * 0.62f},
                                 {pane.x + pane.width * 0.9f, pane.y + pane.height * 0.38f}, z * 0.07f);
    // The swipe is cut out of the mist's shape, so the sunset already painted there shows at full
    // strength.
    fillShape(img, Shape::rect(pane).subtract(swipe), Color::hex(0xE6EAEE).withAlpha(0.82f));
    strokeShape(img, Shape::rect(pane), z * 0.012f, Color::hex(0xCBBBA5));
}

}  // namespace Game_29::art

/*
 * Paints the hub icon back to front: shadow, three faces, the gadgets on them, then one outline
 * round the whole. Coordinates are fractions of the image's width with y running down, so the
 * drawing scales with a square image. The front, dark and cream colours repeat the hex values of
 * body(), dark() and cream(), so a recolour has to touch both places.
 */
#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "toys/fidget-cube/art.h"

namespace Game_46::art {

using namespace engine;

// A cube seen corner-on: a slider on the front, three buttons on the side, a dial on top.
void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    auto P = [z](float x, float y) { return Vec2{x * z, y * z}; };
    const Color front = Color::hex(0x8EC5EA), side = Color::hex(0x6FAAD3), top = Color::hex(0xB5DCF5);
    Shape topFace = Shape::polygon({P(0.5f, 0.12f), P(0.86f, 0.3f), P(0.5f, 0.48f), P(0.14f, 0.3f)});
    Shape leftFace = Shape::polygon({P(0.14f, 0.3f), P(0.5f, 0.48f), P(0.5f, 0.9f), P(0.14f, 0.72f)});
    Shape rightFace = Shape::polygon({P(0.5f, 0.48f), P(0.86f, 0.3f), P(0.86f, 0.72f), P(0.5f, 0.9f)});
    // The united silhouette gives one shadow and one outline, with no strokes along the inner
    // edges.
    Shape cube = topFace.unite(leftFace).unite(rightFace);
    dropShadow(img, cube, ShadowStyle{{z * 0.02f, z * 0.03f}, z * 0.03f, 0, palette::shadow, false});
    fillShape(img, topFace, top);
    fillShape(img, leftFace, front);
    fillShape(img, rightFace, side);
    fillShape(img, Shape::ellipse(P(0.5f, 0.3f), P(0.17f, 0.085f)), Color::hex(0x394265));
    fillShape(img, Shape::ellipse(P(0.5f, 0.3f), P(0.05f, 0.025f)), palette::sun);
    fillShape(img, Shape::polygon({P(0.2f, 0.45f), P(0.44f, 0.57f), P(0.44f, 0.65f), P(0.2f, 0.53f)}), Color::hex(0x394265));
    fillShape(img, Shape::polygon({P(0.24f, 0.47f), P(0.32f, 0.51f), P(0.32f, 0.59f), P(0.24f, 0.55f)}), palette::coral);
    for (int i = 0; i < 3; ++i) {
        const float t = 0.58f + 0.1f * static_cast<float>(i);
        // Each button is 0.1 further right and 0.05 higher, the same slope as the side face's top
        // edge (0.18 over 0.36), so the row follows the perspective.
        fillShape(img, Shape::ellipse(P(t, 0.62f - 0.05f * static_cast<float>(i) + 0.0f), P(0.035f, 0.05f)), Color::hex(0xFFF7EA));
    }
    strokeShape(img, cube, z * 0.006f, palette::outline);
}

}  // namespace Game_46::art

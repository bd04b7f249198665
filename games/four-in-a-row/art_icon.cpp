/*
 * Paints the icon in layers from back to front: the shadow, the pieces, then the board's face with
 * its holes cut out. All measures are fractions of the image's width, so the drawing scales with a
 * square image.
 */
#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "games/four-in-a-row/art.h"

namespace Game_7::art {

using namespace engine;

// A yellow board of four by four holes with a blue diagonal of four among red pieces.
void paintIcon(Image& img) {
    const float z = static_cast<float>(img.width());
    const Rect board(z * 0.1f, z * 0.12f, z * 0.8f, z * 0.76f);
    const float cell = board.width / 4.0f, rowH = board.height / 4.0f;
    Shape face = Shape::roundedRect(board, z * 0.07f);
    // Cuts the sixteen holes out of the shape before anything is filled with it.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            face = face.subtract(Shape::circle({board.x + (c + 0.5f) * cell, board.y + (r + 0.5f) * rowH}, cell * 0.36f));
    dropShadow(img, Shape::roundedRect(board, z * 0.07f), ShadowStyle{{0, z * 0.025f}, z * 0.035f, 0, palette::shadow, false});
    // Four characters per row from the top, read at r * 4 + c: b is blue, r is red and a dot is an
    // empty hole. The b at index 3 is the top right corner.
    const char* pieces = ".r.b"
                         "r.b."
                         ".br."
                         "brr.";
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            const char p = pieces[r * 4 + c];
            const Vec2 at{board.x + (c + 0.5f) * cell, board.y + (r + 0.5f) * rowH};
            // Slightly larger than the cut hole, 0.37 against 0.36 of a cell, so the face covers
            // the rim and no gap shows.
            const Shape hole = Shape::circle(at, cell * 0.37f);
            fillShape(img, hole, p == '.' ? Color::hex(0x9A6A18) : p == 'b' ? Color::hex(0x3C7FE0) : Color::hex(0xE2473F));
            if (p != '.') fillShape(img, Shape::ellipse(at + Vec2{-cell * 0.1f, -cell * 0.12f}, {cell * 0.12f, cell * 0.07f}),
                                    palette::highlight);
        }
    // Drawn after the pieces, so they appear to sit behind the board.
    fillShape(img, face, Color::hex(0xF2B83A));
    strokeShape(img, Shape::roundedRect(board, z * 0.07f), z * 0.01f, Color::hex(0xB9801C), StrokeAlign::Inside);
}

}  // namespace Game_7::art

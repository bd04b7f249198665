/*
 * Paints the table's pictures with vector shapes and wraps them as sprites. The paint functions
 * fill an Image in pixel coordinates, y down, and the sprite functions at the end turn the result
 * into a sprite at a chosen number of pixels per world unit. Each sprite is kept in a
 * function-local static, so it is painted on first use and shared afterwards. Sizes that must
 * agree with the colliders come from the same table constants the scene uses, so a change there
 * moves picture and physics together.
 */
#include "games/pinball/art.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/art/gradient.h"
#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/patterns.h"
#include "engine/art/shape.h"
#include "engine/services/art_cache.h"
#include "games/pinball/table.h"
#include "kit/icons.h"
#include "kit/kit.h"

namespace Game_49::art {

using namespace engine;

namespace {

// Lengths need this factor just as points need px: a radius of 0.5 units is 40 pixels at 80 per
// unit.
constexpr float kPpu = kPlayfieldPixelsPerUnit;
const Color kFieldTop = Color::hex(0x2B3A8C);
const Color kFieldBottom = Color::hex(0x111845);
const Color kRubber = Color::hex(0xF4F1EA);
const Color kRed = Color::hex(0xE0384B);
const Color kAmber = Color::hex(0xFFA32B);

// A world point on the playfield image (y down).
Vec2 px(Vec2 w) { return {(w.x + table::kHalfWidth) * kPpu, (table::kHalfHeight - w.y) * kPpu}; }

// Polished steel: a sky reflection above, the dark floor below, a sharp window highlight.
void chrome(Image& img, const Shape& s, Vec2 c, float r) {
    // The gradient runs from c.y - r to c.y + r whatever the shape is, so the caller picks c and r
    // to place the dark band, which lies just below the middle at 0.52.
    fillShape(img, s, Paint::linear({c.x, c.y - r}, {c.x, c.y + r},
                                    Gradient({{0.0f, Color::hex(0xFFFFFF)},
                                              {0.38f, Color::hex(0xC9D0DC)},
                                              {0.52f, Color::hex(0x5E6678)},
                                              {0.70f, Color::hex(0x9AA3B4)},
                                              {1.0f, Color::hex(0xE4E8F0)}})));
}

// A lamp insert: a round lens, lit or dim.
void lamp(Image& img, Vec2 c, float r, Color color, float lit) {
    // lit fades the halo and darkens the lens. At 1 the halo's alpha is 0.35 and the lens edge is
    // darkened by 0.35; at 0 the halo vanishes and the edge is darkened by 0.65.
    fillShape(img, Shape::circle(c, r * 1.9f), Paint::radial(c, r * 1.9f, Gradient(color.withAlpha(0.35f * lit), color.withAlpha(0))));
    fillShape(img, Shape::circle(c, r), Paint::radial({c.x - r * 0.3f, c.y - r * 0.3f}, r * 1.2f,
                                                       Gradient(palette::lighten(color, 0.6f), palette::darken(color, 0.35f + 0.3f * (1 - lit)))));
    strokeShape(img, Shape::circle(c, r), 2.0f, Color::hex(0x0B0F2A).withAlpha(0.7f));
}

// An arrow insert pointing up, at `c`.
void arrow(Image& img, Vec2 c, float size, Color color) {
    // Seven corners, clockwise from the tip. size is half the arrow's height: at 20 the head is 28
    // wide and 24 tall, and the shaft below it is 12 wide and 16 tall.
    Shape a = Shape::polygon({{c.x, c.y - size}, {c.x + size * 0.7f, c.y + size * 0.2f}, {c.x + size * 0.3f, c.y + size * 0.2f},
                              {c.x + size * 0.3f, c.y + size}, {c.x - size * 0.3f, c.y + size}, {c.x - size * 0.3f, c.y + size * 0.2f},
                              {c.x - size * 0.7f, c.y + size * 0.2f}});
    fillShape(img, a, Paint::vertical(c.y - size, c.y + size, Gradient(palette::lighten(color, 0.35f), palette::darken(color, 0.3f))));
    strokeShape(img, a, 2.0f, Color::hex(0x0B0F2A).withAlpha(0.6f));
}

// The order of painting is the stacking order: field, light, inserts, then the wood, rails and
// slingshots that cover them, and last the apron's fade over the bottom.
Image paintPlayfield() {
    const int w = static_cast<int>(table::kHalfWidth * 2 * kPpu), h = static_cast<int>(table::kHalfHeight * 2 * kPpu);
    Image img(w, h);
    verticalGradient(img, kFieldTop, kFieldBottom);
    // A soft pool of light under the bumpers, and faint rays from the top.
    const Vec2 pool = px({0, 1.9f});
    fillShape(img, Shape::circle(pool, 330), Paint::radial(pool, 330, Gradient(Color::hex(0x5A6CD6).withAlpha(0.45f), Color::hex(0x5A6CD6).withAlpha(0))));
    for (int i = 0; i < 9; ++i) {
        // Nine rays from -60 to 60 degrees in steps of 15, where 0 is straight up. They start low
        // on the table and fan upward, so the cosine is subtracted because y grows downward.
        const float a = -60.0f + 15.0f * static_cast<float>(i);
        const float rad = a * 3.14159265f / 180.0f;
        const Vec2 from = px({0, -4.5f});
        const Vec2 to{from.x + std::sin(rad) * 900, from.y - std::cos(rad) * 900};
        fillShape(img, Shape::capsule(from, to, 10), Color::hex(0x8FA0FF).withAlpha(0.06f));
    }
    // Rings of lamps around each bumper.
    for (Vec2 b : table::kBumpers) {
        const Vec2 c = px(b);
        fillShape(img, Shape::circle(c, table::kBumperRadius * kPpu * 1.7f), Color::hex(0x0E1336).withAlpha(0.55f));
        for (int k = 0; k < 10; ++k) {
            // 0.6283185 is a tenth of a full turn, which spaces ten lamps evenly. Ten is even, so
            // the two colours still alternate where the last lamp meets the first.
            const float a = static_cast<float>(k) * 0.6283185f;
            lamp(img, {c.x + std::cos(a) * 66, c.y + std::sin(a) * 66}, 5.5f, k % 2 ? kAmber : Color::hex(0x7DE3FF), 0.7f);
        }
    }
    // Star inserts where the stars appear, dim until one lands there.
    for (Vec2 s : table::kStarSpots) {
        // The scene gives these same spots to the star generator, so a star lands exactly on its
        // insert.
        const Vec2 c = px(s);
        Shape star = Shape::star(c, 26, 11, 5);
        fillShape(img, star, Color::hex(0xF5C542).withAlpha(0.22f));
        strokeShape(img, star, 2.0f, Color::hex(0xF5C542).withAlpha(0.35f));
    }
    // Arrows up the middle and the lamps of the lower field.
    arrow(img, px({0, -4.3f}), 22, kRed);
    arrow(img, px({0, -3.55f}), 18, kAmber);
    arrow(img, px({-2.75f, -0.2f}), 16, Color::hex(0x6CD98C));
    arrow(img, px({2.75f, -0.2f}), 16, Color::hex(0x6CD98C));
    // Five unlit lamps in a row, centred on the table: x runs from -1.2 to 1.2 in steps of 0.6.
    for (int k = 0; k < 5; ++k) lamp(img, px({-1.2f + 0.6f * static_cast<float>(k), -5.0f}), 8, Color::hex(0x7DE3FF), 0.0f);

    // The cabinet's wood outside the walls, with a chrome rail along them.
    const Vec2 archC = px({0, table::kArchCentreY});
    const float archR = table::kWallX * kPpu;
    // The play area is a rectangle from the arch's centre line down, joined to a full circle whose
    // upper half makes the arch. The rectangle runs 40 pixels past the bottom so that no edge of
    // it shows there.
    Shape inside = Shape::rect({px({-table::kWallX, 0}).x, archC.y, 2 * archR, static_cast<float>(h) - archC.y + 40})
                       .unite(Shape::circle(archC, archR));
    // The sheet is 20 pixels larger than the image on each side, which keeps its own outer edge
    // and that edge's shadow out of the picture.
    Shape outside = Shape::rect({-20, -20, static_cast<float>(w) + 40, static_cast<float>(h) + 40}).subtract(inside);
    WoodStyle wood;
    wood.light = Color::hex(0x8A5A34);
    wood.dark = Color::hex(0x5E3A20);
    wood.ringSpacing = 7;
    // The shadow goes down before the wood, which then covers it outside the walls and leaves the
    // part that falls inward on the field.
    dropShadow(img, outside, {{0, 0}, 10, 4, Color(0, 0, 0.05f, 0.65f), false});
    fillShape(img, outside, woodGrain(wood, 90));
    strokeShape(img, inside.outline(1), 9, Color::hex(0xD9DEE8));
    strokeShape(img, inside.outline(1).offset(-3), 2, Color::hex(0x6E7688));

    // The guides down to the flippers: chrome rails.
    for (float side : {-1.0f, 1.0f}) {
        // The rail is drawn between the two points that the scene's edge collider uses, so the
        // ball rolls along the visible chrome.
        const Vec2 a = px({side * table::kGuideTop.x, table::kGuideTop.y});
        const Vec2 b = px({side * table::kGuideBottom.x, table::kGuideBottom.y});
        Shape rail = Shape::capsule(a, b, 7);
        dropShadow(img, rail, {{3, 5}, 4, 0, Color(0, 0, 0.05f, 0.5f), false});
        chrome(img, rail, {(a.x + b.x) / 2, (a.y + b.y) / 2}, 7);
        // The slingshot: red with white rubber round its edge.
        std::vector<Vec2> pts;
        // The table holds the left slingshot and the right one is its mirror image. A corner at x
        // = -2 stays at -2 for side -1 and becomes 2 for side 1; addWalls applies the same rule to
        // the colliders.
        for (Vec2 p : table::kSlingshot) pts.push_back(px({side * -p.x, p.y}));
        // Growing the shape by 4 pixels puts the painted edge 0.05 units outside the collider's
        // polygon.
        Shape sling = Shape::polygon(pts).offset(4);
        dropShadow(img, sling, {{4, 7}, 6, 0, Color(0, 0, 0.05f, 0.55f), false});
        fillShape(img, sling, Paint::vertical(pts[0].y, pts[2].y, Gradient(Color::hex(0xFF6272), Color::hex(0xA81E34))));
        strokeShape(img, sling, 7, kRubber);
        // The mean of the three corners is the triangle's centroid, so the lamp sits inside it on
        // both sides.
        lamp(img, {(pts[0].x + pts[1].x + pts[2].x) / 3, (pts[0].y + pts[1].y + pts[2].y) / 3}, 9, kAmber, 1.0f);
    }
    // The drain's apron.
    fillShape(img, Shape::rect({0, px({0, -7.2f}).y, static_cast<float>(w), 200}),
              Paint::vertical(px({0, -7.2f}).y, static_cast<float>(h), Gradient(Color::hex(0x0B0F2A).withAlpha(0), Color::hex(0x05071A))));
    return img;
}

Image paintBall() {
    Image img(72, 72);
    const Vec2 c{36, 36};
    const float r = 32;
    dropShadow(img, Shape::circle(c, r), {{0, 3}, 2.5f, 0, Color(0, 0, 0.05f, 0.5f), false});
    // The highlight's centre is up and left of the ball's. The farthest rim point is about 13.4 +
    // 32 = 45.4 pixels from it, so a radius of 46 just brings the last, darkest colour to the
    // lower right rim.
    fillShape(img, Shape::circle(c, r), Paint::radial({30, 24}, 46,
                                                      Gradient({{0.0f, Color::hex(0xFFFFFF)},
                                                                {0.35f, Color::hex(0xCDD3DE)},
                                                                {0.62f, Color::hex(0x6A7284)},
                                                                {0.80f, Color::hex(0xA7AFBF)},
                                                                {1.0f, Color::hex(0x3E4455)}})));
    // The room's window mirrored on the steel, and a rim of light from below.
    fillShape(img, Shape::roundedRect({18, 12, 20, 12}, 5).rotated(-25, {28, 18}), Color::white().withAlpha(0.9f), 0, 1.0f);
    fillShape(img, Shape::ellipse({40, 57}, {14, 4}), Color::hex(0xAFC4FF).withAlpha(0.45f), 0, 2.0f);
    strokeShape(img, Shape::circle(c, r), 1.5f, Color::hex(0x2A2F3C).withAlpha(0.7f));
    return img;
}

Image paintBumper() {
    // At 100 pixels per unit the image is 1.12 units wide. The bumper's radius must stay below
    // 0.56 units, with some room left for the shadow, or the skirt is cut off at the border.
    const int n = 112;
    Image img(n, n);
    const Vec2 c{56, 56};
    const float r = table::kBumperRadius * 100;
    dropShadow(img, Shape::circle(c, r), {{3, 6}, 5, 0, Color(0, 0, 0.05f, 0.6f), false});
    // The red skirt, the chrome ring, the white cap with its star.
    fillShape(img, Shape::circle(c, r), Paint::radial({48, 46}, r * 1.3f, Gradient(Color::hex(0xFF7A86), Color::hex(0x9E1730))));
    // The parts are fractions of r and are nested: ring at 0.72, cap at 0.6, star tips at 0.42. A
    // new bumper radius therefore scales the whole design, except the ring's fixed width of 6.
    Shape ring = Shape::ring(c, r * 0.72f, 6);
    chrome(img, ring, c, r * 0.75f);
    Shape cap = Shape::circle(c, r * 0.6f);
    fillShape(img, cap, Paint::radial({50, 48}, r * 0.8f, Gradient(Color::hex(0xFFFFFF), Color::hex(0xDCD7CC))));
    fillShape(img, Shape::star(c, r * 0.42f, r * 0.18f, 5), Paint::vertical(c.y - r * 0.42f, c.y + r * 0.42f, Gradient(Color::hex(0xFFCC4A), Color::hex(0xE0862A))));
    glossHighlight(img, cap, {0.5f, 0.45f, 3, 2});
    return img;
}

Image paintGlow(int n, Color color) {
    Image img(n, n);
    const float h = static_cast<float>(n) / 2;
    // The alpha reaches zero exactly at the circle's radius, which is half the image, so the halo
    // has no visible rim or square border.
    fillShape(img, Shape::circle({h, h}, h), Paint::radial({h, h}, h, Gradient({{0.0f, color}, {0.5f, color.withAlpha(0.75f)}, {1.0f, color.withAlpha(0)}})));
    return img;
}

Image paintStar() {
    Image img(96, 96);
    const Vec2 c{48, 50};
    Shape star = Shape::star(c, 38, 17, 5);
    dropShadow(img, star, {{2, 4}, 3, 0, Color(0, 0, 0.05f, 0.5f), false});
    // The fill, the bevel and the outline share one shape and must keep this order: the bevel
    // shades the fill, and the outline covers the seam at the edge.
    fillShape(img, star, Paint::vertical(14, 86, Gradient(Color::hex(0xFFF1A0), Color::hex(0xF09A1C))));
    bevel(img, star, {5, {-0.45f, -0.9f}, Color(1, 1, 1, 0.6f), Color(0.4f, 0.2f, 0, 0.3f)});
    strokeShape(img, star, 2.0f, Color::hex(0x9A5A10).withAlpha(0.8f));
    return img;
}

Image paintFlipper() {
    // The factor 100 must equal the pixels per unit that flipperSprite passes, or the bat no
    // longer has the length of its collider.
    const float len = table::kFlipperLength * 100;
    const float hingeX = 22;
    // The hinge is 22 pixels from the left and 16 are spare past the bat's length, so the centre
    // lies (len + 38) / 2 - 22 = len / 2 - 3 pixels from the hinge. An offset of 0.74 units thus
    // goes with a length of about 1.54.
    Image img(static_cast<int>(len + hingeX + 16), 48);
    // The offset of the sprite's centre from the hinge must match kFlipperSpriteOffset.
    Shape bat = Shape::capsule({hingeX, 24}, {hingeX + len - 6, 26}, 6).unite(Shape::circle({hingeX, 24}, 16));
    // The bat tapers from 32 pixels tall at the hinge to 12 at the tip, with round ends added by
    // the circle and the capsule.
    Shape hull = Shape::polygon({{hingeX, 8}, {hingeX + len - 6, 20}, {hingeX + len - 6, 32}, {hingeX, 40}}).unite(Shape::circle({hingeX, 24}, 16)).unite(bat);
    dropShadow(img, hull, {{3, 5}, 3, 0, Color(0, 0, 0.05f, 0.55f), false});
    fillShape(img, hull, kRed);
    // Shrinking the hull by 4 leaves the red fill showing as a rim of rubber around the white.
    fillShape(img, hull.offset(-4), Paint::vertical(8, 40, Gradient(Color::hex(0xFFFFFF), Color::hex(0xD6D2C8))));
    chrome(img, Shape::circle({hingeX, 24}, 7), {hingeX, 24}, 7);
    return img;
}

Image paintScorePanel() {
    // The dot pitch below is 11 pixels, the same as in paintGlyph, and both sprites use 100 pixels
    // per unit, so lit and unlit dots have equal spacing.
    Image img(480, 116);
    Shape s = Shape::roundedRect({6, 6, 468, 104}, 14);
    dropShadow(img, s, {{0, 4}, 4, 0, Color(0, 0, 0, 0.6f), false});
    fillShape(img, s, Color::hex(0x4A3A22));
    Shape glass = Shape::roundedRect({14, 14, 452, 88}, 9);
    fillShape(img, glass, Color::hex(0x120A04));
    // The unlit dots of the whole matrix, so the lit digits sit on a grid.
    for (float y = 20; y < 100; y += 11)
        for (float x = 20; x < 462; x += 11) fillShape(img, Shape::circle({x + 1, y + 1}, 3.2f), Color::hex(0x3A2208));
    glossHighlight(img, glass, {0.10f, 0.4f, 2, 2});
    return img;
}

// 5 x 7 dot glyphs, a row a byte (bit 4 leftmost).
constexpr std::array<std::array<unsigned char, 7>, 10> kDigits = {{
    {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E},  // 0
    {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E},  // 1
    {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F},  // 2
    {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E},  // 3
    {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02},  // 4
    {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E},  // 5
    {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E},  // 6
    {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},  // 7
    {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E},  // 8
    {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C},  // 9
}};

Image paintGlyph(int glyph) {
    Image img(55, 77);
    // Any value outside 0 to 9 gives a fully transparent image of the usual size; this is how
    // glyph 10 becomes the blank.
    if (glyph < 0 || glyph > 9) return img;
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col) {
            // The mask moves from bit 4 to bit 0 as col goes from 0 to 4. The top row of digit 1
            // is 0x04, which matches only 0x10 >> 2, so one dot is lit at x = 5.5 + 22 = 27.5.
            if (!(kDigits[static_cast<size_t>(glyph)][static_cast<size_t>(row)] & (0x10 >> col))) continue;
            const Vec2 c{5.5f + 11.0f * static_cast<float>(col), 5.5f + 11.0f * static_cast<float>(row)};
            // The halo's radius of 7.5 is wider than the 5.5 half cell, so the glow of
            // neighbouring dots runs together.
            fillShape(img, Shape::circle(c, 7.5f), Color(1.0f, 0.55f, 0.1f, 0.25f), 0, 2.0f);
            fillShape(img, Shape::circle(c, 4.2f), Paint::radial({c.x - 1, c.y - 1}, 5, Gradient(Color::hex(0xFFE2A0), kAmber)));
        }
    return img;
}

// paint is a plain function pointer without parameters, so a painter that takes arguments, such as
// paintGlow, does not fit here. The name serves both the art cache and the sprite.
SpritePtr cached(const char* name, float ppu, Image (*paint)()) {
    return kit::spriteFromImage(cachedArt(name, paint), name, ppu);
}

}  // namespace

SpritePtr playfieldSprite() {
    static SpritePtr s = cached("pinball-playfield-1", kPpu, paintPlayfield);
    return s;
}
SpritePtr ballSprite() {
    // The ball is 64 of the image's 72 pixels wide, and 72 / 64 = 1.125. The scale therefore makes
    // the ball itself exactly two radii wide and leaves the 4-pixel margin outside it for the
    // shadow.
    static SpritePtr s = kit::spriteFromImage(paintBall(), "pinball-ball", 72.0f / (2 * table::kBallRadius * 1.125f));
    return s;
}
SpritePtr bumperSprite() {
    static SpritePtr s = kit::spriteFromImage(paintBumper(), "pinball-bumper", 100);
    return s;
}
SpritePtr bumperGlowSprite() {
    // 96 pixels at 36 per unit make a halo about 2.67 units across, much wider than the bumper it
    // surrounds.
    static SpritePtr s = kit::spriteFromImage(paintGlow(96, Color::hex(0xFFC85A)), "pinball-bumper-glow", 36);
    return s;
}
SpritePtr starSprite() {
    static SpritePtr s = kit::spriteFromImage(paintStar(), "pinball-star", 100);
    return s;
}
SpritePtr starGlowSprite() {
    static SpritePtr s = kit::spriteFromImage(paintGlow(64, Color::hex(0xFFE89A)), "pinball-star-glow", 40);
    return s;
}
SpritePtr flipperSprite() {
    static SpritePtr s = kit::spriteFromImage(paintFlipper(), "pinball-flipper", 100);
    return s;
}
SpritePtr scorePanelSprite() {
    static SpritePtr s = kit::spriteFromImage(paintScorePanel(), "pinball-score-panel", 100);
    return s;
}
SpritePtr dotGlyphSprite(int glyph) {
    static std::array<SpritePtr, 11> glyphs;
    // Out-of-range values are clamped: -3 shows digit 0 and 25 shows the blank. The result is also
    // what keeps the array index valid.
    const int g = std::clamp(glyph, 0, 10);
    SpritePtr& s = glyphs[static_cast<size_t>(g)];
    // Slots are filled on first use, so a digit that is not asked for is not painted.
    if (!s) s = kit::spriteFromImage(paintGlyph(g), "pinball-dot-" + std::to_string(g), 100);
    return s;
}

SpritePtr menuPicture() {
    static SpritePtr s = [] {
        Image img(512, 512);
        // The menu shows the same drawing as the scene's tile icon, here at 512 pixels.
        paintIcon(img);
        return kit::spriteFromImage(img, "pinball-menu-picture", 100);
    }();
    return s;
}

}  // namespace Game_49::art

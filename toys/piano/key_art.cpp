#include "toys/piano/key_art.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/art/paint.h"
#include "engine/art/shape.h"
#include "kit/kit.h"

namespace Game_17::art {

namespace {

using engine::Color;
using engine::Gradient;
using engine::Image;
using engine::Paint;
using engine::Rect;
using engine::Shape;
using engine::Vec2;

const Color kIvory = Color::hex(0xFBF7EE);
const Color kIvoryShade = Color::hex(0xE6DFD0);

// The art was drawn for a white key of 96 by 560 pixels and a black key of 96 by 300 (drawn
// narrower, a black key's details shrink with it): its
// details across the key grow with the width, those along it with the length, corners with
// the lesser; the seams between keys and the hairline strokes stay thin, as on a real keyboard.
struct Units {
    float x, y, corner;
};
Units unitsOf(int width, int height, float designHeight) {
    const float x = static_cast<float>(width) / 96.0f, y = static_cast<float>(height) / designHeight;
    return {x, y, std::min(x, y)};
}
float seamOf(int width) { return std::clamp(static_cast<float>(width) * 0.03f, 1.5f, 4.0f); }
float blackSideOf(int width) { return std::clamp(static_cast<float>(width) * 0.02f, 1.0f, 2.5f); }

// How much of the span [from, to] a gaussian blur of `sigma` brings to x: the blurred
// edge of a shape, worked out exactly, row by row or column by column.
float blurredSpan(float x, float from, float to, float sigma) {
    const float k = 1.0f / (sigma * std::sqrt(2.0f));
    return 0.5f * (std::erfc((from - x) * k) - std::erfc((to - x) * k));
}

// One value per pixel centre along a side.
template <class F>
std::vector<float> profile(int n, F f) {
    std::vector<float> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) v[static_cast<size_t>(i)] = f(static_cast<float>(i) + 0.5f);
    return v;
}

size_t cell(float p, int n) { return static_cast<size_t>(std::clamp(static_cast<int>(p), 0, n - 1)); }

Color mixed(const Color& c, const Color& over, float a) {
    return Color(c.r + (over.r - c.r) * a, c.g + (over.g - c.g) * a, c.b + (over.b - c.b) * a, c.a);
}

// A white key as seen from above: ivory that dims toward the player, dark seams at its sides
// so neighbours read apart, a rounded front edge, and the shade of the fallboard at the top.
// Pressed, the key sinks: the fallboard's shade reaches further and the front lip hides.
// A key is painted at up to a million pixels, so its body is one pass: a colour per row,
// shading per column, and the rim's inner shadow as the product of the two blurred spans
// of the key's face (a rectangle blurred is the product of its sides blurred).
Image whiteKey(int w, int h, bool down) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h), seam = seamOf(w);
    const Units u = unitsOf(w, h, 560.0f);
    Image img(w, h, Color::hex(0x2A2530));
    Rect face(seam, -20.0f * u.y, fw - 2.0f * seam, fh + 20.0f * u.y - seam);
    Shape key = Shape::roundedRect(face, 9.0f * u.corner);
    const Color top = down ? Color::hex(0xE9E3D6) : kIvory;
    const Color bottom = down ? Color::hex(0xD6CEBE) : Color::hex(0xF1EBDF);
    const Gradient along({{0.0f, top}, {0.75f, bottom}, {1.0f, kIvoryShade}});
    std::vector<Color> rows(static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) rows[static_cast<size_t>(y)] = along.at((static_cast<float>(y) + 0.5f) / fh);
    // Cylinder-like shading across the key.
    const Color shade(0.30f, 0.26f, 0.22f, 1.0f);
    std::vector<float> across = profile(w, [fw](float x) {
        const float t = x / fw * 2.0f - 1.0f;
        return 0.10f * t * t * t * t;
    });
    // The fallboard's and the neighbours' shade: what lies outside the face moved down.
    const float fall = (down ? 26.0f : 12.0f) * u.y, sigma = std::max((down ? 22.0f : 12.0f) * u.corner, 0.5f);
    const Color fallboard(0.12f, 0.08f, 0.14f, down ? 0.55f : 0.40f);
    std::vector<float> inX = profile(w, [&](float x) { return blurredSpan(x, face.x, face.xMax(), sigma); });
    std::vector<float> inY = profile(h, [&](float y) { return blurredSpan(y, face.y + fall, face.yMax() + fall, sigma); });
    Paint ivory([&](Vec2 p) {
        const size_t x = cell(p.x, w), y = cell(p.y, h);
        const Color c = mixed(rows[y], shade, across[x]);
        return mixed(c, fallboard, fallboard.a * (1.0f - inX[x] * inY[y]));
    });
    fillShape(img, key, ivory);
    if (!down) {
        // The rounded lip at the front catches the light.
        Rect lip(face.x, fh - seam - 30.0f * u.y, face.width, 26.0f * u.y);
        fillShape(img, Shape::roundedRect(lip, 8.0f * u.corner).intersect(key),
                  Paint::vertical(lip.y, lip.yMax(), Gradient(Color(1, 1, 1, 0.0f), Color(1, 1, 1, 0.55f))));
        fillShape(img,
                  Shape::rect(Rect(face.x + 4.0f * u.x, fh - seam - 3.0f * u.y, face.width - 8.0f * u.x,
                                   std::max(2.0f * u.y, 1.0f))),
                  Color(0.5f, 0.42f, 0.36f, 0.35f));
    }
    strokeShape(img, key, 1.2f, Color(0.35f, 0.30f, 0.28f, 0.35f), engine::StrokeAlign::Inside);
    return img;
}

// The black key's body: the whole picture but for a hairline at each side, so what looks
// like a black key is exactly where a press strikes it. Its shadow is a picture of its own.
Shape blackBody(int w, int h, float dx) {
    const float side = blackSideOf(w);
    const Units u = unitsOf(w, h, 300.0f);
    return Shape::roundedRect(Rect(dx + side, -16.0f * u.y, static_cast<float>(w) - 2.0f * side,
                                   static_cast<float>(h) + 16.0f * u.y - 1.0f),
                              7.0f * u.corner);
}

// A black key: lacquered, its top face lit from above with a glossy streak, and a slanted
// front that shows as a lighter band.
Image blackKey(int w, int h, bool down) {
    const Units u = unitsOf(w, h, 300.0f);
    Image img(w, h);
    Shape key = blackBody(w, h, 0.0f);
    const Rect body = key.bounds();
    const Gradient along({{0.0f, Color::hex(0x0C0A10)},
                          {0.8f, down ? Color::hex(0x1E1B24) : Color::hex(0x2A2632)},
                          {1.0f, Color::hex(0x121016)}});
    std::vector<Color> rows(static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) rows[static_cast<size_t>(y)] = along.at((static_cast<float>(y) + 0.5f) / static_cast<float>(h));
    fillShape(img, key, Paint([&](Vec2 p) { return rows[cell(p.y, h)]; }));
    // The slanted front.
    const float frontHeight = (down ? 14.0f : 34.0f) * u.y;
    Rect front(body.x + 3.0f * u.x, body.yMax() - frontHeight - 3.0f * u.y, body.width - 6.0f * u.x, frontHeight);
    fillShape(img, Shape::roundedRect(front, 5.0f * u.corner),
              Paint::vertical(front.y, front.yMax(),
                              Gradient(Color::hex(0x4A4654).withAlpha(0.9f), Color::hex(0x24212A).withAlpha(0.9f))));
    // Gloss along the top face.
    Rect streak(body.x + 8.0f * u.x, 10.0f * u.y, 9.0f * u.x, front.y - 24.0f * u.y);
    if (streak.height > 0)
        fillShape(img, Shape::roundedRect(streak, 4.5f * u.corner),
                  Paint::vertical(streak.y, streak.yMax(),
                                  Gradient({{0.0f, Color(1, 1, 1, 0.0f)}, {0.5f, Color(1, 1, 1, down ? 0.10f : 0.22f)},
                                            {1.0f, Color(1, 1, 1, 0.04f)}})),
                  1.0f, 2.0f * u.corner);
    strokeShape(img, key, 1.5f, Color(1, 1, 1, 0.10f), engine::StrokeAlign::Inside);
    return img;
}

// What a black key casts on the white keys toward the player and to its sides: its
// silhouette, shifted a little and blurred, in a picture wide enough for it to fade out.
// The silhouette runs on above the top edge, so the shade stays even up to the fallboard;
// its corners are small beside the blur, so it is blurred as a rectangle.
Image blackShadow(int w, int h) {
    const float sigma = std::max(1.0f, static_cast<float>(w) * 0.05f);
    const Vec2 offset{static_cast<float>(w) * 0.015f, static_cast<float>(w) * 0.04f};
    const int padX = static_cast<int>(std::ceil(offset.x + 3.0f * sigma));
    const int padBottom = static_cast<int>(std::ceil(offset.y + 3.0f * sigma));
    Image img(w + 2 * padX, h + padBottom);
    const Rect b = blackBody(w, h, static_cast<float>(padX)).bounds();
    const std::vector<float> across =
        profile(img.width(), [&](float x) { return blurredSpan(x, b.x + offset.x, b.xMax() + offset.x, sigma); });
    const std::vector<float> down = profile(
        img.height(), [&](float y) { return blurredSpan(y, -1e6f, b.yMax() + offset.y, sigma); });
    const Color tint(0.10f, 0.07f, 0.12f, 0.5f);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setColor(x, y, tint.withAlpha(tint.a * across[static_cast<size_t>(x)] * down[static_cast<size_t>(y)]));
    return img;
}

KeyArt paint(KeySize size) {
    KeyArt a;
    a.size = size;
    a.whiteKey = kit::textureFromImage(whiteKey(size.width, size.whiteHeight, false), "WhiteKey");
    a.whiteKeyDown = kit::textureFromImage(whiteKey(size.width, size.whiteHeight, true), "WhiteKeyDown");
    a.blackKey = kit::textureFromImage(blackKey(size.blackWidth, size.blackHeight, false), "BlackKey");
    a.blackKeyDown = kit::textureFromImage(blackKey(size.blackWidth, size.blackHeight, true), "BlackKeyDown");
    a.blackShadow = kit::textureFromImage(blackShadow(size.blackWidth, size.blackHeight), "BlackKeyShadow");
    return a;
}

}  // namespace

KeyArt keyArt(KeySize size) {
    size.width = std::max(size.width, 1);
    size.blackWidth = std::max(size.blackWidth, 1);
    size.whiteHeight = std::max(size.whiteHeight, 1);
    size.blackHeight = std::max(size.blackHeight, 1);
    // Most recent first. A set is about 4 MB at five keys across 1920x1080 (and as much again
    // once uploaded), so two are kept: enough for the start's size and the zoom last rested at.
    static std::vector<KeyArt> recent;
    constexpr size_t kKept = 2;
    auto found = std::find_if(recent.begin(), recent.end(), [&](const KeyArt& a) { return a.size == size; });
    KeyArt art = found != recent.end() ? *found : paint(size);
    if (found != recent.end()) recent.erase(found);
    recent.insert(recent.begin(), art);
    if (recent.size() > kKept) recent.resize(kKept);
    return art;
}

}  // namespace Game_17::art

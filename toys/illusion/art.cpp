#include "toys/illusion/art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "engine/art/sprite_art.h"
#include "engine/audio/synth.h"

namespace Game_43::art {

namespace {

using engine::Color;
using engine::Image;
using engine::kPi;
using engine::Vec2;

// A picture as a colour at each point of the unit square (y down), sampled 2 x 2 per pixel.
using Picture = std::function<Color(float, float)>;

Image sample(int size, const Picture& picture) {
    Image img(size, size);
    const float inv = 1.0f / static_cast<float>(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float r = 0, g = 0, b = 0;
            for (int sy = 0; sy < 2; ++sy)
                for (int sx = 0; sx < 2; ++sx) {
                    Color c = picture((static_cast<float>(x) + 0.25f + 0.5f * static_cast<float>(sx)) * inv,
                                      (static_cast<float>(y) + 0.25f + 0.5f * static_cast<float>(sy)) * inv);
                    r += c.r;
                    g += c.g;
                    b += c.b;
                }
            img.setColor(x, y, Color(r * 0.25f, g * 0.25f, b * 0.25f, 1.0f));
        }
    return img;
}

float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a, ap = p - a;
    const float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
    const Vec2 d = ap - ab * t;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

float length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

const Color kBlack = Color::hex(0x1A1A22);
const Color kWhite = Color::hex(0xFAFAF5);

// Peripheral drift: rings of repeating black, blue, white and yellow steps; the eye reads
// each step of luminance as a nudge, so the discs seem to turn when you look away.
Color rotatingSnakes(float x, float y) {
    const Color steps[4] = {kBlack, Color::hex(0x2E50B8), kWhite, Color::hex(0xF2D230)};
    const float fractions[4] = {0.36f, 0.14f, 0.36f, 0.14f};
    const Vec2 centres[4] = {{0.27f, 0.27f}, {0.73f, 0.27f}, {0.27f, 0.73f}, {0.73f, 0.73f}};
    for (int d = 0; d < 4; ++d) {
        const Vec2 v = Vec2{x, y} - centres[d];
        const float r = length(v) / 0.225f;
        if (r >= 1.0f) continue;
        const int ring = static_cast<int>(r * 5.0f);
        const int count = 5 + ring * 5;
        float a = (std::atan2(v.y, v.x) + kPi) / (2.0f * kPi);
        a += static_cast<float>(ring) * 0.13f;
        float u = a * static_cast<float>(count);
        u -= std::floor(u);
        // Neighbouring discs and alternate rings drift in opposite senses.
        if ((d + ring) % 2 == 1) u = 1.0f - u;
        float edge = 0;
        for (int k = 0; k < 4; ++k) {
            edge += fractions[k];
            if (u < edge) return steps[k];
        }
        return steps[3];
    }
    return Color::hex(0x7FA36B);
}

// Rows of black and white tiles, each row shifted, between thin grey mortar lines: the
// straight lines of mortar look wedged.
Color cafeWall(float x, float y) {
    const int rows = 10;
    const float rowHeight = 1.0f / rows;
    const int row = static_cast<int>(y / rowHeight);
    const float inRow = y - static_cast<float>(row) * rowHeight;
    if (inRow < rowHeight * 0.07f) return Color::hex(0x8A8A8A);
    const float shifts[4] = {0.0f, 0.3f, 0.6f, 0.3f};
    const float tile = 1.0f / 7.0f;
    const float u = x / tile + shifts[row % 4];
    return static_cast<int>(std::floor(u)) % 2 == 0 ? kBlack : kWhite;
}

// Rays from a centre make two straight, parallel red lines bow outwards.
Color heringLines(float x, float y) {
    const Vec2 p{x, y}, c{0.5f, 0.5f};
    if (std::abs(x - 0.33f) < 0.007f || std::abs(x - 0.67f) < 0.007f) return Color::hex(0xD8322E);
    const Vec2 v = p - c;
    const float a = std::atan2(v.y, v.x) / (2.0f * kPi) * 36.0f;
    const float f = a - std::floor(a);
    const float halfWidth = 0.0025f / std::max(length(v), 0.02f) * 36.0f / (2.0f * kPi);
    return (f < halfWidth || f > 1.0f - halfWidth) ? Color::hex(0x2A2A35) : kWhite;
}

// Two equal orange circles: one ringed by large circles looks smaller than one ringed by
// small ones.
Color ebbinghaus(float x, float y) {
    const Vec2 p{x, y};
    const Vec2 left{0.29f, 0.5f}, right{0.76f, 0.5f};
    const float core = 0.065f;
    if (length(p - left) < core || length(p - right) < core) return Color::hex(0xF08A3C);
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) / 6.0f * 2.0f * kPi;
        if (length(p - (left + Vec2{std::cos(a), std::sin(a)} * 0.175f)) < 0.085f) return Color::hex(0x8096B8);
    }
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) / 8.0f * 2.0f * kPi;
        if (length(p - (right + Vec2{std::cos(a), std::sin(a)} * 0.105f)) < 0.026f) return Color::hex(0x8096B8);
    }
    return kWhite;
}

// Two shafts of one length: the one with fins turned out looks longer.
Color mullerLyer(float x, float y) {
    const Vec2 p{x, y};
    const float w = 0.012f;
    const float l = 0.27f, r = 0.73f;
    for (int k = 0; k < 2; ++k) {
        const float yy = k == 0 ? 0.32f : 0.68f;
        const float fin = k == 0 ? -0.09f : 0.09f;  // fins in (arrow heads) on top, out below
        if (segmentDistance(p, {l, yy}, {r, yy}) < w) return kBlack;
        for (int s = -1; s <= 1; s += 2) {
            if (segmentDistance(p, {l, yy}, {l - fin, yy + 0.09f * static_cast<float>(s)}) < w) return kBlack;
            if (segmentDistance(p, {r, yy}, {r + fin, yy + 0.09f * static_cast<float>(s)}) < w) return kBlack;
        }
    }
    return kWhite;
}

// Grey lines on black with white dots at the crossings: dark spots flicker in the dots
// you are not looking at.
Color scintillatingGrid(float x, float y) {
    const float cell = 1.0f / 8.0f;
    const float gx = std::round(x / cell) * cell, gy = std::round(y / cell) * cell;
    if (length(Vec2{x - gx, y - gy}) < cell * 0.13f) return kWhite;
    if (std::abs(x - gx) < cell * 0.08f || std::abs(y - gy) < cell * 0.08f) return Color::hex(0x8C8C8C);
    return kBlack;
}

// Three notched discs and three open corners: a bright white triangle appears that is not
// drawn.
Color kanizsa(float x, float y) {
    const Vec2 p{x, y};
    const Vec2 up{0.5f, 0.2f}, leftFoot{0.2f, 0.72f}, rightFoot{0.8f, 0.72f};
    const Vec2 corners[3] = {up, leftFoot, rightFoot};
    // The inverted triangle's corners, for the outline drawn in black strokes.
    const Vec2 down{0.5f, 0.86f}, leftTop{0.2f, 0.34f}, rightTop{0.8f, 0.34f};
    auto insideTriangle = [](Vec2 q, Vec2 a, Vec2 b, Vec2 c) {
        auto side = [](Vec2 u, Vec2 v, Vec2 w) { return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x); };
        const float d1 = side(a, b, q), d2 = side(b, c, q), d3 = side(c, a, q);
        return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
    };
    const bool inIllusory = insideTriangle(p, up, leftFoot, rightFoot);
    for (const Vec2& c : corners)
        if (length(p - c) < 0.11f && !inIllusory) return kBlack;
    // Strokes of the second triangle, broken where the illusory one covers them.
    const float w = 0.006f;
    const Vec2 lines[3][2] = {{leftTop, rightTop}, {rightTop, down}, {down, leftTop}};
    for (const auto& line : lines)
        if (segmentDistance(p, line[0], line[1]) < w && !inIllusory)
            return kBlack;
    return kWhite;
}

const Picture kPictures[] = {rotatingSnakes, cafeWall, heringLines, ebbinghaus, mullerLyer, scintillatingGrid, kanizsa};

engine::SpritePtr spriteOf(Image image, const std::string& name) {
    auto texture = std::make_shared<engine::Texture>(std::move(image));
    texture->name = name;
    auto sprite = engine::Sprite::whole(texture, 100.0f);
    sprite->name = name;
    return sprite;
}

}  // namespace

Image paintIllusion(int index, int size) {
    const int count = static_cast<int>(std::size(kPictures));
    return sample(size, kPictures[((index % count) + count) % count]);
}

const std::vector<Illusion>& illusions() {
    static const std::vector<Illusion> all = [] {
        const char* names[][2] = {
            {"Rotating Snakes", "Let your eyes wander: the discs turn."},
            {"Caf\u00e9 Wall", "Every grey line is straight and level."},
            {"Hering Lines", "The red lines are straight and parallel."},
            {"Ebbinghaus", "Both orange circles are the same size."},
            {"M\u00fcller-Lyer", "Both lines are the same length."},
            {"Scintillating Grid", "Count the black dots, if you can."},
            {"Kanizsa Triangle", "No white triangle is drawn."},
        };
        std::vector<Illusion> out;
        for (int i = 0; i < static_cast<int>(std::size(kPictures)); ++i)
            out.push_back({names[i][0], names[i][1], spriteOf(paintIllusion(i, 720), names[i][0])});
        return out;
    }();
    return all;
}

engine::SpritePtr card() {
    static const engine::SpritePtr sprite = [] {
        engine::SpriteArt art = engine::panel(700, 700, engine::palette::surface, 28);
        auto texture = std::make_shared<engine::Texture>(std::move(art.image));
        texture->name = "card";
        auto s = engine::Sprite::whole(texture, 100.0f);
        s->name = "card";
        return s;
    }();
    return sprite;
}

engine::SpritePtr arrow(bool right) {
    static const std::vector<engine::SpritePtr> sprites = [] {
        std::vector<engine::SpritePtr> out;
        for (int k = 0; k < 2; ++k) {
            Image img(128, 128);
            const float d = k == 1 ? 1.0f : -1.0f;
            const Vec2 c{64, 64};
            engine::Shape chevron = engine::Shape::capsule(c + Vec2{-12 * d, -30}, c + Vec2{16 * d, 0}, 9)
                                        .unite(engine::Shape::capsule(c + Vec2{16 * d, 0}, c + Vec2{-12 * d, 30}, 9));
            engine::fillShape(img, chevron, engine::palette::ink);
            out.push_back(spriteOf(std::move(img), k == 1 ? "arrow right" : "arrow left"));
        }
        return out;
    }();
    return sprites[right ? 1 : 0];
}

engine::ClipPtr stepSound() {
    static const engine::ClipPtr clip = engine::synth::click(engine::synth::ClickStyle::PushButton, 2);
    return clip;
}

}  // namespace Game_43::art

/*
 * Paints the memory table's surfaces in code and gathers them in one Looks. The felt, the shadow,
 * the back and each front are painted as images, turned into textures and put on materials, beside
 * the meshes they cover. looks() drives all this on its first call and hands out the same object
 * afterwards. paintPicture() takes its scale from the image it is given, so it also works apart
 * from the cards; frontImage() uses it to set a picture on a card.
 */
#include "games/memory-cards/art.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/art/noise.h"
#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "engine/audio/synth.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/primitives.h"
#include "engine/render/texture.h"
#include "kit/kit.h"

namespace Game_38::art {

namespace {

using engine::Color;
using engine::Gradient;
using engine::Image;
using engine::Paint;
using engine::Rect;
using engine::Shape;
using engine::Vec2;
namespace palette = engine::palette;

// 320 by 448 has the ratio 1.4, as has the 2.5 by 3.5 card, so the texture lies unstretched on the
// card's quad. Changing one pair of sizes alone would turn painted circles into ovals.
constexpr int kFaceWidth = 320;
constexpr int kFaceHeight = 448;
// Shared by the painted outline and the slab's mesh: 32 pixels of 320 and 0.25 of 2.5 units are
// the same curve, so the paint ends where the slab does.
constexpr float kCornerFraction = 0.1f;  // of the card's width

engine::MaterialPtr cardSide(Image image, const std::string& name) {
    auto m = engine::Material::lit(Color::white());
    m->name = name;
    // The quad is a full rectangle but the paint stays inside a rounded outline, so blending is
    // what lets the unpainted corners vanish.
    m->blend = engine::BlendMode::Transparent;
    m->texture = kit::textureFromImage(std::move(image), name);
    m->specular = Color(0.18f, 0.18f, 0.18f, 1);
    m->shininess = 24;
    return m;
}

// The radius shrinks by the inset, which keeps an inner outline concentric with the card's edge:
// an inset of 22.4 pixels leaves a radius of 32 - 22.4 = 9.6. An inset above 32 would make the
// radius negative.
Shape cardOutline(float inset = 0) {
    const float w = kFaceWidth, h = kFaceHeight;
    return Shape::roundedRect(Rect(inset, inset, w - 2 * inset, h - 2 * inset), w * kCornerFraction - inset);
}

// A picture's body: a soft light from the upper left over its own colour, a darker rim.
void paintBody(Image& img, const Shape& s, Color base, float z) {
    engine::dropShadow(img, s, engine::ShadowStyle{{0, z * 0.025f}, z * 0.02f, 0, palette::shadow, false});
    Gradient g({{0.0f, palette::lighten(base, 0.35f)}, {0.55f, base}, {1.0f, palette::darken(base, 0.18f)}});
    engine::fillShape(img, s, Paint::radial({z * 0.38f, z * 0.32f}, z * 0.55f, g));
    // The rim scales with the picture but keeps at least one pixel: a 64 pixel image would get
    // 0.77 and is raised to 1.
    engine::strokeShape(img, s, std::max(1.0f, z * 0.012f), palette::darken(base, 0.35f).withAlpha(0.7f),
                        engine::StrokeAlign::Inside);
}

void gloss(Image& img, Vec2 at, Vec2 radii, float z) {
    engine::fillShape(img, Shape::ellipse(at, radii).rotated(-30.0f, at), Color(1, 1, 1, 0.55f), 1.0f, z * 0.01f);
}

Image feltImage() {
    const int w = 256, h = 456;
    Image img(w, h);
    engine::verticalGradient(img, Color::hex(0x3C7D74), Color::hex(0x24524F));
    engine::ValueNoise noise(7);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // One grain value goes to all three channels, so it varies the brightness and not the
            // tint. The fine hash gives single-pixel speckle, the slower noise gives broad
            // patches.
            const float grain = (engine::hashUnit(x, y, 3) - 0.5f) * 0.05f + (noise.fbm(x * 0.05f, y * 0.05f, 3) - 0.5f) * 0.05f;
            const float dx = (x + 0.5f) / w - 0.5f, dy = (y + 0.5f) / h - 0.45f;
            // Darkens with the squared distance from a point 45% down the image. The cap of 0.3
            // keeps the corners at 70% brightness; a lower corner would otherwise lose about 0.39.
            const float shade = 1.0f - std::min(0.3f, (dx * dx + dy * dy) * 0.7f);
            Color c = img.getColor(x, y);
            img.setColor(x, y, Color(std::clamp((c.r + grain) * shade, 0.0f, 1.0f), std::clamp((c.g + grain) * shade, 0.0f, 1.0f),
                                     std::clamp((c.b + grain) * shade, 0.0f, 1.0f), 1));
        }
    return img;
}

Image shadowImage() {
    const int w = 200, h = 264;
    Image img(w, h);
    // The margin is wider than the 16 pixel softness, so the blur fades out before the image's
    // border. On its quad the 156 by 220 shape comes to about 2.44 by 3.5 units, close to the card
    // itself.
    const float pad = 22;
    engine::fillShape(img, Shape::roundedRect(Rect(pad, pad, w - 2 * pad, h - 2 * pad), 16), Color(0.05f, 0.10f, 0.12f, 0.5f),
                      1.0f, 16.0f);
    return img;
}

Image backImage() {
    Image img(kFaceWidth, kFaceHeight);
    const float w = kFaceWidth, h = kFaceHeight;
    const Shape card = cardOutline();
    engine::fillShape(img, card, palette::surface);
    const Shape field = cardOutline(w * 0.07f);
    engine::fillShape(img, field, Paint::vertical(0, h, Gradient({{0.0f, Color::hex(0xE0737F)}, {1.0f, Color::hex(0xB54F6E)}})));
    // A lattice of fine cream diamonds over the field.
    Image lattice(kFaceWidth, kFaceHeight);
    // 44.8 pixels, and the height of 448 is exactly ten steps, so both directions of stroke meet
    // the top and bottom edges at the same points and the diamonds stay symmetrical.
    const float step = w * 0.14f;
    // Each stroke moves sideways by the full height, hence 45 degrees. Starting at -h brings in
    // the strokes that begin left of the image and cross it lower down.
    for (float d = -h; d < w + h; d += step) {
        engine::fillShape(lattice, Shape::capsule({d, 0}, {d + h, h}, 1.6f), Color(1, 0.95f, 0.9f, 0.35f));
        engine::fillShape(lattice, Shape::capsule({d, h}, {d + h, 0}, 1.6f), Color(1, 0.95f, 0.9f, 0.35f));
    }
    for (int y = 0; y < kFaceHeight; ++y)
        for (int x = 0; x < kFaceWidth; ++x) {
            // The distance is negative inside the shape, so the sign is turned to get the depth in
            // pixels, measured at the pixel's centre. The lattice has its own image so that it can
            // be clipped here; a depth of 0.5 halves its strength, which smooths the cut.
            const float inside = -field.distance({x + 0.5f, y + 0.5f});
            if (inside <= 0) continue;
            Color l = lattice.getColor(x, y);
            // The lattice's alpha goes in as the weight and the colour is made opaque, so the
            // alpha counts once.
            img.blend(x, y, Color(l.r, l.g, l.b, 1), l.a * std::min(1.0f, inside));
        }
    engine::strokeShape(img, field, 3.0f, Color(1, 0.96f, 0.9f, 0.9f), engine::StrokeAlign::Inside);
    // The medallion: a cream disc with a small gold star.
    const Vec2 c{w * 0.5f, h * 0.5f};
    engine::dropShadow(img, Shape::circle(c, w * 0.2f), engine::ShadowStyle{{0, 4}, 5, 0, palette::shadow, false});
    engine::fillShape(img, Shape::circle(c, w * 0.2f), palette::surface);
    engine::strokeShape(img, Shape::circle(c, w * 0.165f), 2.5f, Color::hex(0xC45C8E).withAlpha(0.8f));
    engine::fillShape(img, Shape::star(c, w * 0.12f, w * 0.05f, 5), palette::sun);
    engine::strokeShape(img, card, 2.0f, palette::outline.withAlpha(0.3f), engine::StrokeAlign::Inside);
    return img;
}

// The picture's colour, also used for the face's thin frame.
Color pictureColor(int id) {
    switch (id) {
        case 1: return Color::hex(0xF5B030);  // sun
        case 2: return Color::hex(0xE8505B);  // heart
        case 3: return Color::hex(0x4FAE6B);  // leaf
        case 4: return Color::hex(0x3C8BDC);  // drop
        case 5: return Color::hex(0x7E68D0);  // moon
        // Id 6 lands here, as does an id outside the range; paintPicture() falls back to the
        // flower in the same way, so colour and picture agree.
        default: return Color::hex(0xE06AAE);  // flower
    }
}

Image frontImage(int id) {
    Image img(kFaceWidth, kFaceHeight);
    const float w = kFaceWidth, h = kFaceHeight;
    const Shape card = cardOutline();
    engine::fillShape(img, card, Paint::vertical(0, h, Gradient({{0.0f, Color::hex(0xFFFDF8)}, {1.0f, Color::hex(0xF6EEE2)}})));
    const Color tone = pictureColor(id);
    engine::strokeShape(img, cardOutline(w * 0.055f), 3.0f, tone.withAlpha(0.55f), engine::StrokeAlign::Inside);
    // 275 pixels, placed at 22, 86. The frame's inner edge lies at 17.6 + 3 = 20.6, so the
    // picture's square clears it.
    const int side = static_cast<int>(w * 0.86f);
    Image picture(side, side);
    paintPicture(picture, id);
    img.blendImage(picture, static_cast<int>((w - side) * 0.5f), static_cast<int>((h - side) * 0.5f));
    engine::strokeShape(img, card, 2.0f, palette::outline.withAlpha(0.3f), engine::StrokeAlign::Inside);
    return img;
}

}  // namespace

void paintPicture(Image& img, int id) {
    // Every length below is a fraction of the width, which is why the image must be square: a
    // different height would leave the picture off centre.
    const float z = static_cast<float>(img.width());
    const Vec2 c{z * 0.5f, z * 0.5f};
    const Color tone = pictureColor(id);
    switch (id) {
        case 1: {  // a sun: a round face in a ring of rays
            // A one pixel dot gives the unions something to start from; the face painted later
            // hides it. Joining the rays into one shape gives them a single shadow and gradient.
            Shape rays = Shape::circle(c, 1);
            for (int i = 0; i < 12; ++i) {
                const float a = static_cast<float>(i) / 12.0f * 2.0f * engine::kPi;
                const Vec2 d{std::cos(a), std::sin(a)};
                rays = rays.unite(Shape::capsule(c + d * (z * 0.3f), c + d * (z * 0.42f), z * 0.035f));
            }
            paintBody(img, rays, palette::lighten(tone, 0.1f), z);
            paintBody(img, Shape::circle(c, z * 0.24f), tone, z);
            gloss(img, c + Vec2{-z * 0.08f, -z * 0.1f}, {z * 0.07f, z * 0.04f}, z);
            break;
        }
        case 2: {  // a heart
            const Shape heart = Shape::heart(c + Vec2{0, z * 0.02f}, z * 0.7f);
            paintBody(img, heart, tone, z);
            gloss(img, c + Vec2{-z * 0.15f, -z * 0.12f}, {z * 0.07f, z * 0.04f}, z);
            break;
        }
        case 3: {  // a leaf on a short stem, its vein and side veins
            // Two circles overlap in a lens 0.36z wide and about 0.7z long, then turned 40
            // degrees. The vein's end points follow that same slant, so a new angle here needs new
            // points there.
            const Shape blade = Shape::circle(c + Vec2{-z * 0.25f, 0}, z * 0.43f)
                                    .intersect(Shape::circle(c + Vec2{z * 0.25f, 0}, z * 0.43f))
                                    .rotated(40.0f, c);
            const Color stem = palette::darken(tone, 0.35f);
            // Painted before the blade, which covers the stem's upper end and hides the joint.
            engine::fillShape(img, Shape::capsule(c + Vec2{-z * 0.17f, z * 0.2f}, c + Vec2{-z * 0.28f, z * 0.33f}, z * 0.02f), stem);
            paintBody(img, blade, tone, z);
            const Vec2 a = c + Vec2{-z * 0.2f, z * 0.24f}, b = c + Vec2{z * 0.2f, -z * 0.24f};
            engine::fillShape(img, Shape::capsule(a, b, z * 0.012f), palette::lighten(tone, 0.45f));
            for (int i = 1; i <= 3; ++i) {
                const Vec2 p = a + (b - a) * (0.22f * i);
                engine::fillShape(img, Shape::capsule(p, p + Vec2{z * 0.1f, z * 0.02f}, z * 0.008f), palette::lighten(tone, 0.4f));
                engine::fillShape(img, Shape::capsule(p, p + Vec2{-z * 0.02f, -z * 0.1f}, z * 0.008f), palette::lighten(tone, 0.4f));
            }
            break;
        }
        case 4: {  // a water drop
            const Vec2 bottom = c + Vec2{0, z * 0.1f};
            const float r = z * 0.27f;
            // The triangle's lower corners lie on the circle's rim, as 0.94² + 0.34² is about 1,
            // so the union shows no ledge where they meet.
            const Shape drop = Shape::circle(bottom, r).unite(
                Shape::polygon({c + Vec2{0, -z * 0.42f}, bottom + Vec2{-r * 0.94f, -r * 0.34f}, bottom + Vec2{r * 0.94f, -r * 0.34f}}));
            paintBody(img, drop, tone, z);
            gloss(img, bottom + Vec2{-r * 0.45f, -r * 0.35f}, {z * 0.05f, z * 0.09f}, z);
            break;
        }
        case 5: {  // a crescent moon with a small star
            // The second circle reaches about 0.41z from the moon's centre, past its radius of
            // 0.3z, so it cuts the side open and leaves a crescent, not a ring.
            const Shape moon = Shape::circle(c + Vec2{-z * 0.04f, 0}, z * 0.3f).subtract(Shape::circle(c + Vec2{z * 0.1f, -z * 0.07f}, z * 0.25f));
            paintBody(img, moon, tone, z);
            paintBody(img, Shape::star(c + Vec2{z * 0.2f, z * 0.14f}, z * 0.09f, z * 0.04f, 5), Color::hex(0xF5C84A), z);
            break;
        }
        default: {  // a flower: five round petals round a golden heart
            Shape petals = Shape::circle(c, 1);
            for (int i = 0; i < 5; ++i) {
                // The quarter turn taken off puts the first petal straight up, since y grows
                // downward in the image.
                const float a = (static_cast<float>(i) / 5.0f - 0.25f) * 2.0f * engine::kPi;
                const Vec2 d{std::cos(a), std::sin(a)};
                petals = petals.unite(Shape::circle(c + d * (z * 0.2f), z * 0.15f));
            }
            paintBody(img, petals, tone, z);
            // The petals stop 0.05z short of the centre. This disc of 0.1z covers that gap and the
            // starting dot, so it has to come last.
            paintBody(img, Shape::circle(c, z * 0.1f), Color::hex(0xF5C84A), z);
            break;
        }
    }
}

// The local static is filled once, on the first call, which therefore bears the cost of all the
// painting. The meshes and materials are shared by their users: altering a material through one
// card changes it on the others too.
const Looks& looks() {
    static const Looks cached = [] {
        Looks l;
        l.body = engine::meshes::extrude(engine::outlines::roundedRect(kCardWidth, kCardHeight, kCardWidth * kCornerFraction, 6),
                                         kCardDepth, {kCardDepth * 0.3f, 0});
        l.face = engine::meshes::quad(kCardWidth, kCardHeight);
        l.shadow = engine::meshes::quad(kCardWidth * 1.25f, kCardHeight * 1.2f);
        l.edge = engine::Material::lit(Color::hex(0xEFE6D6));
        l.edge->name = "card edge";
        l.edge->specular = Color(0.1f, 0.1f, 0.1f, 1);
        l.back = cardSide(backImage(), "card back");
        // Pushed in id order, which is what makes index id - 1 the right front.
        for (int id = 1; id <= kPictures; ++id) l.fronts.push_back(cardSide(frontImage(id), "card " + std::to_string(id)));
        l.shadowLook = engine::Material::unlit(Color::white(), kit::textureFromImage(shadowImage(), "card shadow"));
        l.shadowLook->blend = engine::BlendMode::Transparent;
        l.felt = engine::Material::unlit(Color::white(), kit::textureFromImage(feltImage(), "felt"));
        return l;
    }();
    return cached;
}

engine::ClipPtr flipSound() { return engine::synth::puzzleSound(engine::synth::PuzzleSound::CardFlip); }

std::vector<engine::ClipPtr> matchSounds() {
    std::vector<engine::ClipPtr> out;
    // Six chimes for six pairs; the index selects the step. The count is written out, so it has to
    // follow kPictures if that changes.
    for (std::uint32_t i = 0; i < 6; ++i) out.push_back(engine::synth::puzzleSound(engine::synth::PuzzleSound::PairChime, i));
    return out;
}

}  // namespace Game_38::art

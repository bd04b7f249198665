#include "toys/bubble-wrap/art.h"

#include <cmath>
#include <map>
#include <memory>

#include "engine/art/noise.h"
#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "engine/art/sprite_art.h"
#include "engine/audio/synth.h"

namespace Game_11::art {

namespace {

using engine::Color;
using engine::Gradient;
using engine::Image;
using engine::Paint;
using engine::Rect;
using engine::Shape;
using engine::Vec2;
namespace palette = engine::palette;

engine::SpritePtr spriteOf(Image image, std::string name, float pixelsPerUnit) {
    auto texture = std::make_shared<engine::Texture>(std::move(image));
    texture->name = name;
    auto sprite = engine::Sprite::whole(texture, pixelsPerUnit);
    sprite->name = std::move(name);
    return sprite;
}

// Where the bubble is welded to the film: a faint flat ring round its foot.
void seam(Image& img, Vec2 centre, float r) {
    strokeShape(img, Shape::circle(centre, r * 1.02f), std::max(1.0f, r * 0.05f), Color(1, 1, 1, 0.35f),
                engine::StrokeAlign::Outside);
}

// An intact bubble: the kit's glossy bubble in one of a few tints, with its own glints so
// neighbours do not look stamped.
Image intactBubble(int diameter, Color tint, uint32_t seed) {
    engine::SpriteArt art = engine::bubble(diameter, tint);
    Image& img = art.image;
    const float r = static_cast<float>(diameter) * 0.5f;
    const Vec2 centre = art.body.center();
    seam(img, centre, r);
    for (int i = 0; i < 2; ++i) {
        float a = -2.4f + 0.9f * engine::hashUnit(i, 1, seed);
        float d = r * (0.55f + 0.2f * engine::hashUnit(i, 2, seed));
        Vec2 p = centre + Vec2{std::cos(a), std::sin(a)} * d;
        fillShape(img, Shape::circle(p, r * (0.03f + 0.03f * engine::hashUnit(i, 3, seed))), Color(1, 1, 1, 0.7f),
                  1.0f, r * 0.03f);
    }
    // A soft caustic low in the bubble, where light gathers through the dome.
    Vec2 caustic = centre + Vec2{0.18f * r, 0.42f * r};
    fillShape(img, Shape::ellipse(caustic, {0.34f * r, 0.16f * r}), Color(1, 1, 1, 0.16f + 0.08f * engine::hashUnit(4, 4, seed)),
              1.0f, 0.12f * r);
    return std::move(art.image);
}

// A burst bubble: the dome collapsed into flat, crumpled film with soft folds, a pale seam
// where it burst and a faint glint.
Image poppedBubble(int diameter, uint32_t seed) {
    const int margin = engine::shadowMargin(diameter);
    const int size = diameter + 2 * margin;
    Image img(size, size);
    const float r = static_cast<float>(diameter) * 0.5f;
    const Vec2 centre{static_cast<float>(size) * 0.5f, static_cast<float>(size) * 0.5f};
    engine::ValueNoise wobble(seed);

    std::vector<Vec2> outline;
    const int points = 28;
    for (int i = 0; i < points; ++i) {
        float a = static_cast<float>(i) / points * 2.0f * engine::kPi;
        float k = 0.86f + 0.12f * wobble.at(std::cos(a) * 2.0f + 5.0f, std::sin(a) * 2.0f + 5.0f);
        outline.push_back(centre + Vec2{std::cos(a), std::sin(a)} * (r * k));
    }
    Shape film = Shape::polygon(outline);
    engine::ShadowStyle lowShadow;
    lowShadow.offset = {0, r * 0.04f};
    lowShadow.blur = r * 0.05f;
    lowShadow.color = palette::shadow.withAlpha(0.16f);
    lowShadow.knockout = true;
    dropShadow(img, film, lowShadow);
    Gradient haze({{0.0f, Color(1, 1, 1, 0.22f)}, {0.8f, palette::glass.withAlpha(0.30f)}, {1.0f, Color(0.75f, 0.82f, 0.95f, 0.45f)}});
    fillShape(img, film, Paint::radial(centre, r, haze));
    strokeShape(img, film, std::max(1.0f, r * 0.035f), Color(1, 1, 1, 0.55f), engine::StrokeAlign::Inside);

    // Crumpled plastic: short soft folds lying every which way, each a faint lit ridge
    // beside a fainter shade, none of them running out from the middle.
    const int folds = 9 + static_cast<int>(engine::hashUnit(1, 1, seed) * 4.0f);
    for (int i = 0; i < folds; ++i) {
        float d = r * 0.62f * std::sqrt(engine::hashUnit(i, 6, seed));
        float at = engine::hashUnit(i, 5, seed) * 2.0f * engine::kPi;
        Vec2 mid = centre + Vec2{std::cos(at), std::sin(at)} * d;
        float a = engine::hashUnit(i, 7, seed) * engine::kPi;
        float len = r * (0.16f + 0.18f * engine::hashUnit(i, 8, seed));
        float bend = (engine::hashUnit(i, 9, seed) - 0.5f) * 0.9f;
        Vec2 dirA{std::cos(a), std::sin(a)}, dirB{std::cos(a + bend), std::sin(a + bend)};
        Vec2 p0 = mid - dirA * (len * 0.5f), p2 = mid + dirB * (len * 0.5f);
        Vec2 side{-dirA.y, dirA.x};
        float w = std::max(0.8f, r * 0.022f);
        fillShape(img, Shape::capsule(p0, mid, w).unite(Shape::capsule(mid, p2, w * 0.8f)).intersect(film), Color(1, 1, 1, 0.22f),
                  1.0f, w * 1.2f);
        fillShape(img, Shape::capsule(p0 + side * (w * 1.8f), mid + side * (w * 1.8f), w)
                           .unite(Shape::capsule(mid + side * (w * 1.8f), p2 + side * (w * 1.6f), w * 0.8f))
                           .intersect(film),
                  Color(0.30f, 0.36f, 0.52f, 0.07f), 1.0f, w * 1.5f);
    }
    // Where it burst, the film lies folded flat: a soft pale seam, not a hole.
    float tilt = engine::hashUnit(2, 9, seed) * engine::kPi;
    Vec2 along{std::cos(tilt), std::sin(tilt)}, across{-along.y, along.x};
    std::vector<Vec2> seam;
    const int steps = 9;
    for (int i = 0; i <= steps; ++i) {
        float t = static_cast<float>(i) / steps * 2.0f - 1.0f;
        float open = (1.0f - t * t) * r * (0.035f + 0.02f * engine::hashUnit(i, 10, seed));
        seam.push_back(centre + along * (t * r * 0.34f) + across * open);
    }
    for (int i = steps; i >= 0; --i) {
        float t = static_cast<float>(i) / steps * 2.0f - 1.0f;
        float open = (1.0f - t * t) * r * (0.025f + 0.02f * engine::hashUnit(i, 11, seed));
        seam.push_back(centre + along * (t * r * 0.34f) - across * open);
    }
    Shape fold = Shape::polygon(seam);
    fillShape(img, fold, Color(0.30f, 0.36f, 0.55f, 0.10f), 1.0f, r * 0.02f);
    strokeShape(img, fold, std::max(1.0f, r * 0.02f), Color(1, 1, 1, 0.35f), engine::StrokeAlign::Outside);
    // One glint left on a crumpled ridge.
    fillShape(img, Shape::ellipse(centre + Vec2{-0.35f * r, -0.38f * r}, {0.14f * r, 0.05f * r}).rotated(-40.0f, centre + Vec2{-0.35f * r, -0.38f * r}),
              Color(1, 1, 1, 0.35f), 1.0f, r * 0.06f);
    return img;
}

// The table under the sheet: a soft lilac-blue paper, lighter where the window's light falls,
// seen through the film's faint diagonal sheen.
Image film(int width, int height) {
    Image img(width, height);
    verticalGradient(img, Color::hex(0xD9E4F7), Color::hex(0xB7C6EA));
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    Paint sheen([w, h](Vec2 p) {
        float u = (p.x / w + p.y / h * 0.6f);
        float band = std::exp(-std::pow((u - 0.45f) * 5.0f, 2.0f)) * 0.22f + std::exp(-std::pow((u - 0.95f) * 9.0f, 2.0f)) * 0.12f;
        return Color(1, 1, 1, band);
    });
    fillShape(img, Shape::rect(Rect(0, 0, w, h)), sheen);
    Paint vignette([w, h](Vec2 p) {
        float dx = p.x / w - 0.5f, dy = p.y / h - 0.5f;
        return Color(0.25f, 0.22f, 0.45f, std::min(0.25f, (dx * dx + dy * dy) * 0.5f));
    });
    fillShape(img, Shape::rect(Rect(0, 0, w, h)), vignette);
    return img;
}

}  // namespace

const Sheet& sheet(int bubblePixels) {
    static std::map<int, Sheet> cache;
    auto it = cache.find(bubblePixels);
    if (it != cache.end()) return it->second;
    Sheet s;
    // The sprite's body is one world unit across; the shadow margin is extra.
    const float ppu = static_cast<float>(bubblePixels);
    const Color tints[] = {palette::glass, Color::lerp(palette::glass, palette::sky, 0.5f),
                           Color::lerp(palette::glass, palette::mint, 0.35f), Color::lerp(palette::glass, palette::lavender, 0.4f)};
    for (uint32_t i = 0; i < 4; ++i)
        s.intact.push_back(spriteOf(intactBubble(bubblePixels, tints[i], 11 + i), "bubble " + std::to_string(i + 1), ppu));
    for (uint32_t i = 0; i < 4; ++i)
        s.popped.push_back(spriteOf(poppedBubble(bubblePixels, 31 + i), "popped " + std::to_string(i + 1), ppu));
    s.film = spriteOf(film(270, 480), "film", 1.0f);
    return cache.emplace(bubblePixels, std::move(s)).first->second;
}

const std::vector<engine::ClipPtr>& popSounds() {
    static const std::vector<engine::ClipPtr> clips = [] {
        std::vector<engine::ClipPtr> out;
        for (uint32_t v = 0; v < 8; ++v) out.push_back(engine::synth::bubblePop(v));
        return out;
    }();
    return clips;
}

engine::ClipPtr refillSound() {
    static const engine::ClipPtr clip = engine::synth::swoosh(0.3);
    return clip;
}

}  // namespace Game_11::art

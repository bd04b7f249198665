/*
 * Paints the spinner's pictures and makes its sounds in code. Each image function lays its shapes
 * down back to front in pixels, and spriteOf() wraps the result as a sprite with a size in world
 * units. looks() and sounds() do this on their first call and hand out the same objects
 * afterwards, while swatch() paints a new picture at each call. The body and the bearings are
 * separate pictures of equal size and centre, so they line up when laid over each other.
 */
#include "toys/spinner/art.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "engine/audio/synth.h"

namespace Game_12::art {

using namespace engine;

namespace {

SpritePtr spriteOf(Image image, std::string name, float pixelsPerUnit = kPixelsPerUnit) {
    auto texture = std::make_shared<Texture>(std::move(image));
    // Copied here and moved into the sprite below; the other way round the texture would be left
    // without its name.
    texture->name = name;
    auto sprite = Sprite::whole(texture, pixelsPerUnit);
    sprite->name = std::move(name);
    return sprite;
}

// Image y runs downwards, so 90 degrees is the lobe straight below the centre and the other two
// sit upper left and upper right. The scene's colliders are placed to match, so turning the
// picture means turning them too.
Vec2 lobeCentre(Vec2 c, int i, float distance) {
    const float a = (90.0f + 120.0f * static_cast<float>(i)) * kDeg2Rad;
    return c + Vec2{std::cos(a), std::sin(a)} * distance;
}

// The frame: three round lobes on a hub, joined by waisted webs.
Shape frameShape(Vec2 c, float ppu) {
    // Sizes are in world units times ppu, so the same outline can be drawn at another resolution.
    Shape s = Shape::circle(c, kHubRadius * 1.25f * ppu);
    for (int i = 0; i < 3; ++i) {
        s = s.unite(Shape::circle(lobeCentre(c, i, kArmDistance * ppu), kLobeRadius * ppu));
        s = s.unite(Shape::capsule(c, lobeCentre(c, i, kArmDistance * ppu), 0.42f * ppu));
    }
    // Scallops between the lobes keep the silhouette a spinner's, not a blob.
    for (int i = 0; i < 3; ++i) {
        const float a = (150.0f + 120.0f * static_cast<float>(i)) * kDeg2Rad;
        s = s.subtract(Shape::circle(c + Vec2{std::cos(a), std::sin(a)} * (1.42f * ppu), 0.62f * ppu));
    }
    return s;
}

Image bodyImage() {
    const float ppu = kPixelsPerUnit;
    // 2 * (1.45 + 0.8 + 0.1) * 128 is 601.6, cut to 601 pixels. The 0.1 leaves a margin for the
    // soft edge. bearingsImage() must keep the same sum, or the rings would slip off the lobes.
    const int size = static_cast<int>(2 * (kArmDistance + kLobeRadius + 0.1f) * ppu);
    Image img(size, size);
    const Vec2 c{size * 0.5f, size * 0.5f};
    const Shape frame = frameShape(c, ppu);
    // The light sits up and to the left. The farthest lobe edge is about 3.1 units from it, so the
    // 3.4 radius spans the frame without quite reaching the darkest grey.
    fillShape(img, frame, Paint::radial(c + Vec2{-0.6f * ppu, -0.8f * ppu}, 3.4f * ppu,
                                        Gradient(Color::hex(0xFFFFFF), Color::hex(0xB9BDC8))));
    bevel(img, frame, BevelStyle{0.14f * ppu});
    strokeShape(img, frame, 0.035f * ppu, Color(0.2f, 0.2f, 0.28f, 0.45f));
    // A groove round each lobe and the hub where the bearings sit.
    for (int i = 0; i < 3; ++i)
        strokeShape(img, Shape::circle(lobeCentre(c, i, kArmDistance * ppu), 0.58f * ppu), 0.05f * ppu,
                    Color(0.25f, 0.25f, 0.32f, 0.35f));
    return img;
}

// Each measure is a share of r, so the bearing keeps its look at another size. Later shapes cover
// earlier ones, which is why the highlight comes last.
void paintBearing(Image& img, Vec2 p, float r) {
    fillShape(img, Shape::circle(p, r), Paint::radial(p + Vec2{-0.3f * r, -0.35f * r}, 1.4f * r,
                                                      Gradient(Color::hex(0xF4F6FA), Color::hex(0x6F7684))));
    strokeShape(img, Shape::circle(p, r), 0.06f * r, Color(0.15f, 0.16f, 0.22f, 0.7f));
    fillShape(img, Shape::ring(p, r * 0.72f, r * 0.14f), Color(0.22f, 0.24f, 0.3f, 0.55f));
    // Balls in the race.
    for (int k = 0; k < 8; ++k) {
        // Eight steps of 45 degrees; k stops at 7, since 8 would land on the first ball again.
        const float a = static_cast<float>(k) / 8.0f * 2.0f * kPi;
        const Vec2 b = p + Vec2{std::cos(a), std::sin(a)} * (r * 0.72f);
        fillShape(img, Shape::circle(b, r * 0.11f), Paint::radial(b - Vec2{r * 0.03f, r * 0.03f}, r * 0.12f,
                                                                   Gradient(Color::hex(0xFFFFFF), Color::hex(0x8D93A0))));
    }
    // This disc ends at 0.5 r and the balls begin at 0.61 r, so the race stays visible between
    // them.
    fillShape(img, Shape::circle(p, r * 0.5f), Paint::radial(p + Vec2{-0.15f * r, -0.2f * r}, 0.7f * r,
                                                            Gradient(Color::hex(0xE8EBF1), Color::hex(0x9198A6))));
    fillShape(img, Shape::ellipse(p + Vec2{-0.25f * r, -0.3f * r}, {0.22f * r, 0.12f * r}), palette::highlight, 1.0f,
              0.08f * r);
}

Image bearingsImage() {
    const float ppu = kPixelsPerUnit;
    const int size = static_cast<int>(2 * (kArmDistance + kLobeRadius + 0.1f) * ppu);
    Image img(size, size);
    const Vec2 c{size * 0.5f, size * 0.5f};
    // Slightly smaller than the 0.58 groove drawn on the body, so the groove shows as a rim round
    // each bearing.
    for (int i = 0; i < 3; ++i) paintBearing(img, lobeCentre(c, i, kArmDistance * ppu), 0.52f * ppu);
    // The centre cap: a bright disc with a ring, where the fingers hold it.
    const float r = kHubRadius * ppu;
    dropShadow(img, Shape::circle(c, r), ShadowStyle{{0, 0.05f * ppu}, 0.08f * ppu, 0, palette::shadow, true});
    fillShape(img, Shape::circle(c, r), Paint::radial(c + Vec2{-0.25f * r, -0.3f * r}, 1.5f * r,
                                                      Gradient(Color::hex(0xFFFFFF), Color::hex(0x8C93A3))));
    strokeShape(img, Shape::circle(c, r), 0.05f * r, Color(0.15f, 0.16f, 0.22f, 0.7f));
    fillShape(img, Shape::ring(c, r * 0.68f, r * 0.06f), Color(0.3f, 0.32f, 0.4f, 0.45f));
    fillShape(img, Shape::ellipse(c + Vec2{-0.3f * r, -0.35f * r}, {0.3f * r, 0.16f * r}), palette::highlight, 1.0f,
              0.1f * r);
    return img;
}

Image shadowImage() {
    // Half the resolution is enough for a blurred shape and takes a quarter of the pixels. looks()
    // must pass the same halved figure, or the shadow would come out at the wrong size.
    const float ppu = kPixelsPerUnit * 0.5f;
    const int size = static_cast<int>(2 * (kArmDistance + kLobeRadius + 0.5f) * ppu);
    Image img(size, size);
    const Vec2 c{size * 0.5f, size * 0.5f};
    // The disc's 2.15 units and the 0.45 blur reach 2.6, inside the picture's half width of 2.75,
    // so the soft edge is not cut off.
    fillShape(img, Shape::circle(c, (kArmDistance + kLobeRadius - 0.1f) * ppu), Color(0.05f, 0.04f, 0.12f, 0.45f),
              1.0f, 0.45f * ppu);
    return img;
}

Image backdropImage() {
    // The pool's centre, row 120, is 8 rows above the middle. Stretched to the scene's 10.5 units
    // that is about 0.33 up, close to the spinner's 0.35.
    Image img(64, 256);
    verticalGradient(img, Color::hex(0x3E4A7A), Color::hex(0x1A2038));
    // A soft pool of light where the spinner lies.
    fillShape(img, Shape::ellipse({32, 120}, {40, 60}), Color(0.55f, 0.62f, 0.9f, 0.22f), 1.0f, 30.0f);
    return img;
}

}  // namespace

const Looks& looks() {
    // A function-local static is built once, even with several threads calling, so the returned
    // reference stays good for the process.
    static const Looks l = [] {
        Looks m;
        m.body = spriteOf(bodyImage(), "SpinnerBody");
        m.bearings = spriteOf(bearingsImage(), "SpinnerBearings");
        m.shadow = spriteOf(shadowImage(), "SpinnerShadow", kPixelsPerUnit * 0.5f);
        m.backdrop = spriteOf(backdropImage(), "SpinnerBackdrop", 16.0f);
        return m;
    }();
    return l;
}

SpritePtr swatch(Color color) {
    const int n = 120;
    Image img(n, n);
    const Vec2 c{n * 0.5f, n * 0.5f};
    // The radius is 48 of the 60 available; shadow offset and blur add 8.4, so the shadow still
    // fits.
    const Shape disc = Shape::circle(c, n * 0.4f);
    dropShadow(img, disc, ShadowStyle{{0, n * 0.03f}, n * 0.04f, 0, palette::shadow, true});
    fillShape(img, disc, color);
    strokeShape(img, disc, n * 0.05f, Color(1, 1, 1, 0.85f));
    fillShape(img, Shape::ellipse(c + Vec2{-n * 0.1f, -n * 0.14f}, {n * 0.12f, n * 0.07f}), Color(1, 1, 1, 0.35f), 1.0f,
              n * 0.04f);
    return spriteOf(std::move(img), "Swatch", 100.0f);
}

const Sounds& sounds() {
    static const Sounds s = [] {
        Sounds m;
        m.grab = synth::click(synth::ClickStyle::PushButton, 1);
        m.release = synth::swoosh(0.45, 2);
        m.colour = synth::click(synth::ClickStyle::PushButton, 4);
        return m;
    }();
    return s;
}

}  // namespace Game_12::art

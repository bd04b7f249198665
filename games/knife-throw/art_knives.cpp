// The shop's knives: each one drawn from a blade outline, a blade finish, a guard and a
// handle, so that no two look alike.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/art/noise.h"
#include "engine/art/paint.h"
#include "engine/art/patterns.h"
#include "engine/services/art_cache.h"
#include "games/knife-throw/art.h"
#include "games/knife-throw/knife_geometry.h"

namespace Knife::art {

namespace {

using engine::Color;
using engine::Gradient;
using engine::Image;
using engine::Paint;
using engine::Shape;
using engine::Vec2;

constexpr float kCx = geometry::kImageWidth * 0.5f;
constexpr float kTipRow = 3.0f;
constexpr float kGuardRow = geometry::kGuardRow;
constexpr float kHandleEnd = geometry::kHandleEndRow;
constexpr float kHalfWidth = 20.0f;

// Blade outlines in blade units: u across (-1 left .. 1 right), v down (0 tip .. 1 guard).
using Outline = std::vector<Vec2>;

// Maps v = 0 to row 3 and v = 1 to two rows below kGuardRow, so the blade's lower end runs in
// under the guard, which is painted later. With u = -0.5 the point lies 10 pixels left of kCx.
Vec2 toPixels(Vec2 uv) { return {kCx + uv.x * kHalfWidth, kTipRow + uv.y * (kGuardRow + 2 - kTipRow)}; }

// Joins the points in the order given, so an outline must walk once round the blade without
// crossing itself; the last point is joined to the first.
Shape bladeShape(const Outline& outline) {
    std::vector<Vec2> points;
    for (Vec2 uv : outline) points.push_back(toPixels(uv));
    return Shape::polygon(points);
}

// A curve from a to b bulging toward `control` (quadratic), without its first point.
void curveTo(Outline& o, Vec2 control, Vec2 to, int steps = 10) {
    // Held by value, as push_back below may move the vector's storage. The outline must already
    // have a point, since back() on an empty vector is undefined.
    Vec2 from = o.back();
    // Starts at 1 because t = 0 would repeat the point already there. At i = steps the weights are
    // 0, 0 and 1, so the curve ends on `to`; halfway they are 0.25, 0.5 and 0.25.
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / steps;
        float a = (1 - t) * (1 - t), b = 2 * (1 - t) * t, c = t * t;
        o.push_back(from * a + control * b + to * c);
    }
}

Outline chef() {
    Outline o{{-0.55f, 1.0f}, {-0.55f, 0.1f}, {-0.45f, 0.0f}};
    curveTo(o, {0.75f, 0.05f}, {0.75f, 0.45f});
    o.push_back({0.75f, 1.0f});
    return o;
}
Outline dagger(float width = 0.7f) {
    return {{0, 0}, {width, 0.3f}, {width * 0.85f, 1.0f}, {-width * 0.85f, 1.0f}, {-width, 0.3f}};
}
Outline kunai() { return {{0, 0}, {0.85f, 0.42f}, {0.38f, 0.86f}, {0.3f, 1.0f}, {-0.3f, 1.0f}, {-0.38f, 0.86f}, {-0.85f, 0.42f}}; }
Outline tanto() { return {{-0.6f, 1.0f}, {-0.6f, 0.0f}, {0.7f, 0.2f}, {0.7f, 1.0f}}; }
Outline bread() {
    Outline o{{-0.5f, 1.0f}, {-0.5f, 0.04f}, {-0.3f, 0.0f}, {0.55f, 0.1f}};
    // Serrations down the edge.
    for (int i = 0; i < 14; ++i) {
        // The last tooth, i = 13, has v = 0.926 and its notch at 0.957, just above the closing
        // point at 1.0. One tooth more would put a notch at 1.019 and fold the outline back.
        float v = 0.12f + i * 0.062f;
        o.push_back({0.72f, v});
        o.push_back({0.55f, v + 0.031f});
    }
    o.push_back({0.62f, 1.0f});
    return o;
}
Outline bowie() {
    Outline o{{-0.6f, 1.0f}, {-0.6f, 0.38f}};
    curveTo(o, {-0.1f, 0.3f}, {0.15f, 0.0f}, 8);
    curveTo(o, {0.85f, 0.1f}, {0.8f, 0.5f}, 8);
    o.push_back({0.7f, 1.0f});
    return o;
}
Outline kris() {
    Outline right, left;
    for (int i = 0; i <= 24; ++i) {
        float v = i / 24.0f;
        // Half-width: a root that opens fast near the tip, plus three full sine waves along the
        // blade. It ends at 0.63 and stays below 1.
        float w = 0.08f + 0.55f * std::sqrt(v) + 0.14f * std::sin(v * 6.0f * 3.14159f);
        right.push_back({w, v});
    }
    Outline o{{0, 0}};
    // Index 0 is left out on both sides, since the tip is already in at {0, 0}. The right side
    // goes down and its mirror comes back up, which keeps the outline one loop.
    for (size_t i = 1; i < right.size(); ++i) o.push_back(right[i]);
    for (size_t i = right.size() - 1; i >= 1; --i) o.push_back({-right[i].x, right[i].y});
    return o;
}
Outline stiletto() { return {{0, 0}, {0.32f, 0.9f}, {0.32f, 1.0f}, {-0.32f, 1.0f}, {-0.32f, 0.9f}}; }
Outline sabre() {
    Outline o{{-0.5f, 1.0f}};
    curveTo(o, {-0.55f, 0.3f}, {0.2f, 0.0f}, 10);
    curveTo(o, {0.3f, 0.35f}, {0.75f, 1.0f}, 10);
    return o;
}
Outline broad() { return {{-0.3f, 0.0f}, {0.9f, 0.12f}, {0.9f, 1.0f}, {-0.9f, 1.0f}, {-0.9f, 0.06f}}; }
Outline jagged() {
    Outline o{{0, 0}};
    float right[] = {0.45f, 0.62f, 0.5f, 0.75f, 0.6f, 0.8f, 0.62f};
    for (int i = 0; i < 7; ++i) o.push_back({right[i], 0.14f + i * 0.14f});
    o.push_back({0.55f, 1.0f});
    o.push_back({-0.55f, 1.0f});
    float left[] = {0.7f, 0.55f, 0.78f, 0.5f, 0.7f, 0.42f, 0.5f};
    // Counted down, so that the left side climbs from v = 0.94 to 0.1 and closes the loop. Its
    // teeth sit 0.04 higher than the right ones.
    for (int i = 6; i >= 0; --i) o.push_back({-left[i], 0.1f + i * 0.14f});
    return o;
}
Outline rounded() {
    Outline o{{-0.6f, 1.0f}, {-0.6f, 0.25f}};
    curveTo(o, {-0.6f, 0.0f}, {0.0f, 0.0f}, 8);
    curveTo(o, {0.6f, 0.0f}, {0.6f, 0.25f}, 8);
    o.push_back({0.6f, 1.0f});
    return o;
}

enum class Finish { Steel, DarkSteel, Gold, Crystal, Obsidian, Candy, Copper, Damascus };
// None still gets a small collar, 28 pixels wide, in paintGuard. Ring is a collar too, and
// together with a Wrapped grip it turns the pommel into a ring.
enum class Guard { Bar, Round, Wings, None, Ring };
// Wood and Bone change what the handle is filled with; Wrapped, Riveted and Rings draw pieces on
// top of a gradient; Plain is that gradient alone.
enum class Grip { Wood, Wrapped, Riveted, Bone, Rings, Plain };

struct Design {
    std::string name;
    std::function<Outline()> outline;
    Finish finish;
    Guard guard;
    // Also colours the pommel.
    Color guardColor;
    Grip grip;
    Color handle;
    // Used by the Wrapped, Rings and Riveted grips only.
    Color accent;
};

// Light and dark sides of a finish, and its edge shine.
struct Metal {
    Color light, dark, edge;
};
// Crystal alone has light and dark sides with an alpha below 1. Candy's red is not here:
// bladePaint adds its stripes.
Metal metalOf(Finish f) {
    switch (f) {
        case Finish::Steel: return {Color::hex(0xF1F4FA), Color::hex(0x8D97AA), Color::hex(0xFFFFFF)};
        case Finish::DarkSteel: return {Color::hex(0x8E96A8), Color::hex(0x3A3F4E), Color::hex(0xD9E0EE)};
        case Finish::Gold: return {Color::hex(0xFFE9A0), Color::hex(0xB98324), Color::hex(0xFFF6D5)};
        case Finish::Crystal: return {Color(0.85f, 0.97f, 1.0f, 0.85f), Color(0.35f, 0.68f, 0.9f, 0.85f), Color::hex(0xFFFFFF)};
        case Finish::Obsidian: return {Color::hex(0x5E5274), Color::hex(0x17121F), Color::hex(0xB7A6D6)};
        case Finish::Candy: return {Color::hex(0xFFFFFF), Color::hex(0xE8DDE3), Color::hex(0xFFFFFF)};
        case Finish::Copper: return {Color::hex(0xF7C29A), Color::hex(0x9A5330), Color::hex(0xFFE3CC)};
        case Finish::Damascus: return {Color::hex(0xD5DBE6), Color::hex(0x6C7486), Color::hex(0xF6F8FC)};
    }
    return {Color::white(), Color::black(), Color::white()};
}

// The seed feeds the noise, which only Damascus reads. The lambda copies what it uses, as the
// Paint is run after this function has returned.
Paint bladePaint(Finish finish, uint32_t seed) {
    Metal m = metalOf(finish);
    float left = kCx - kHalfWidth, width = 2 * kHalfWidth;
    engine::ValueNoise noise(seed);
    return Paint([=](Vec2 p) {
        float t = std::clamp((p.x - left) / width, 0.0f, 1.0f);
        // A bright bevel to the left of the middle, a darker flat beyond it.
        float shade = t < 0.45f ? 0.25f * t / 0.45f : 0.25f + 0.75f * (t - 0.45f) / 0.55f;
        // shade is 0 at the left, 0.25 at t = 0.45 and 1 at the right; both slopes meet at 0.25,
        // so there is no seam. In the middle, t = 0.5 gives about 0.32.
        Color c = engine::mixPremultiplied(m.light, m.dark, shade);
        if (finish == Finish::Damascus) {
            float wave = std::sin((p.y * 0.18f + p.x * 0.35f) + 6.0f * noise.fbm(p.x * 0.05f, p.y * 0.02f, 3));
            c = engine::mixPremultiplied(c, engine::palette::darken(c, 0.35f), 0.5f + 0.5f * wave > 0.7f ? 0.6f : 0.0f);
        }
        if (finish == Finish::Candy) {
            // Diagonal bands that repeat every 28 pixels, 12 of them red. The red is mixed by the
            // same shade, so the bevel runs on through the stripes.
            float stripe = std::fmod(p.y + p.x * 0.8f, 28.0f);
            if (stripe < 12.0f) c = engine::mixPremultiplied(Color::hex(0xF0566A), Color::hex(0xC43450), shade);
        }
        return c;
    });
}

// Lies over the blade's lower end and, for Bar, Round and Wings, over the top of the handle, which
// starts ten rows below kGuardRow.
void paintGuard(Image& img, const Design& d) {
    Color base = d.guardColor;
    Gradient g({{0, engine::palette::lighten(base, 0.35f)}, {0.5f, base}, {1, engine::palette::darken(base, 0.3f)}});
    Shape s;
    switch (d.guard) {
        case Guard::Bar: s = Shape::roundedRect(engine::Rect(kCx - 27, kGuardRow - 2, 54, 14), 5); break;
        case Guard::Round: s = Shape::ellipse({kCx, kGuardRow + 5}, {22, 9}); break;
        case Guard::Wings:
            s = Shape::polygon({{kCx - 32, kGuardRow - 8}, {kCx - 10, kGuardRow + 2}, {kCx + 10, kGuardRow + 2},
                                {kCx + 32, kGuardRow - 8}, {kCx + 14, kGuardRow + 12}, {kCx - 14, kGuardRow + 12}});
            break;
        case Guard::None: s = Shape::roundedRect(engine::Rect(kCx - 14, kGuardRow - 1, 28, 9), 3); break;
        case Guard::Ring: s = Shape::roundedRect(engine::Rect(kCx - 16, kGuardRow - 1, 32, 10), 5); break;
    }
    fillShape(img, s, Paint::vertical(s.bounds().y, s.bounds().yMax(), g));
    engine::BevelStyle b;
    b.width = 3;
    engine::bevel(img, s, b);
    strokeShape(img, s, 1.2f, engine::palette::darken(base, 0.5f).withAlpha(0.6f), engine::StrokeAlign::Inside);
}

void paintHandle(Image& img, const Design& d, uint32_t seed) {
    // The handle stops ten rows short of kHandleEnd to leave space for the pommel, whose plate
    // begins two rows above `bottom` and ends one row above kHandleEnd.
    float top = kGuardRow + 10, bottom = kHandleEnd - 10;
    Shape grip = Shape::roundedRect(engine::Rect(kCx - 11, top, 22, bottom - top), 7);
    Color base = d.handle;
    Paint paint(base);
    switch (d.grip) {
        case Grip::Wood: {
            engine::WoodStyle w;
            w.light = engine::palette::lighten(base, 0.2f);
            w.dark = engine::palette::darken(base, 0.25f);
            w.ringSpacing = 6;
            w.seed = seed;
            paint = engine::woodGrain(w, 90);
            break;
        }
        case Grip::Bone: paint = engine::speckle(base, engine::palette::darken(base, 0.15f), 6, 0.5f, 1.0f, seed); break;
        default: paint = Paint::linear({kCx - 11, 0}, {kCx + 11, 0}, Gradient(engine::palette::lighten(base, 0.2f),
                                                                            engine::palette::darken(base, 0.25f)));
    }
    fillShape(img, grip, paint);
    if (d.grip == Grip::Wrapped)
        for (float y = top + 4; y < bottom - 6; y += 12)
            fillShape(img, Shape::polygon({{kCx - 11, y}, {kCx + 11, y + 6}, {kCx + 11, y + 11}, {kCx - 11, y + 5}}).intersect(grip),
                      d.accent.withAlpha(0.9f));
    if (d.grip == Grip::Rings)
        for (float y = top + 14; y < bottom - 8; y += 18)
            fillShape(img, Shape::roundedRect(engine::Rect(kCx - 12, y, 24, 5), 2.5f), d.accent);
    // Fixed distances from the top, which don't follow kHandleEnd: a handle shorter than about 86
    // rows would leave the last rivet partly or wholly outside.
    if (d.grip == Grip::Riveted)
        for (float y : {top + 18, top + 50, top + 82}) {
            fillShape(img, Shape::circle({kCx, y}, 3.6f), d.accent);
            fillShape(img, Shape::circle({kCx - 1, y - 1}, 1.3f), Color(1, 1, 1, 0.7f));
        }
    engine::BevelStyle b;
    b.width = 5;
    engine::bevel(img, grip, b);
    strokeShape(img, grip, 1.2f, engine::palette::darken(base, 0.5f).withAlpha(0.55f), engine::StrokeAlign::Inside);

    // The pommel.
    Shape pommel = d.grip == Grip::Wrapped && d.guard == Guard::Ring
                       ? Shape::ring({kCx, kHandleEnd - 6}, 6.5f, 3.5f)
                       : Shape::roundedRect(engine::Rect(kCx - 13, bottom - 2, 26, 11), 5);
    Color pc = d.guardColor;
    fillShape(img, pommel, Paint::vertical(pommel.bounds().y, pommel.bounds().yMax(),
                                           Gradient(engine::palette::lighten(pc, 0.35f), engine::palette::darken(pc, 0.25f))));
    strokeShape(img, pommel, 1.2f, engine::palette::darken(pc, 0.5f).withAlpha(0.6f), engine::StrokeAlign::Inside);
}

// Paints back to front: shadow, blade with its lights, handle, guard. Each step covers the ones
// before, so a new order changes what shows at the joints.
Image paintKnife(const Design& d, uint32_t seed) {
    Image img(geometry::kImageWidth, geometry::kImageHeight);
    Shape blade = bladeShape(d.outline());
    // Blade and handle are joined before the shadow is cast; separate shadows would darken twice
    // where the two overlap.
    Shape whole = blade.unite(Shape::roundedRect(engine::Rect(kCx - 13, kGuardRow, 26, kHandleEnd - kGuardRow), 6));
    engine::ShadowStyle shadow;
    shadow.offset = {2.0f, 3.0f};
    shadow.blur = 2.5f;
    shadow.color = Color(0.02f, 0.02f, 0.06f, 0.45f);
    dropShadow(img, whole, shadow);

    fillShape(img, blade, bladePaint(d.finish, seed));
    Metal m = metalOf(d.finish);
    // The sharpened edge and a fuller (groove) along the blade catch the light.
    strokeShape(img, blade, 1.6f, m.edge.withAlpha(0.85f), engine::StrokeAlign::Inside);
    if (d.finish != Finish::Candy && d.finish != Finish::Crystal)
        fillShape(img, Shape::capsule({kCx - 3, kTipRow + 40}, {kCx - 3, kGuardRow - 14}, 1.6f),
                  engine::palette::darken(m.dark, 0.2f).withAlpha(0.45f));
    if (d.finish == Finish::Crystal)
        for (int i = 0; i < 4; ++i)
            fillShape(img, Shape::capsule({kCx - 8 + i * 5.0f, kTipRow + 30 + i * 25.0f}, {kCx + 4 + i * 2.0f, kTipRow + 60 + i * 25.0f}, 1.2f)
                               .intersect(blade),
                      Color(1, 1, 1, 0.55f));
    engine::GlossStyle gloss;
    gloss.strength = 0.35f;
    gloss.height = 0.35f;
    gloss.inset = 2;
    engine::glossHighlight(img, blade, gloss);
    strokeShape(img, blade, 1.0f, engine::palette::darken(m.dark, 0.5f).withAlpha(0.8f), engine::StrokeAlign::Outside);

    paintHandle(img, d, seed);
    paintGuard(img, d);
    return img;
}

// A knife's place in this list sets its picture's cache name and its seed, so one put in the
// middle shifts both for all that follow. The first must stay the free default.
std::vector<Design> designs() {
    using engine::palette::woodBark;
    // The outlines are wrapped in lambdas because dagger takes a width: a std::function without
    // parameters can't use its default argument, and Golden and Crystal pass their own.
    return {
        {"Classic", [] { return chef(); }, Finish::Steel, Guard::Bar, Color::hex(0x9AA3B5), Grip::Wood, Color::hex(0x8A5A36), Color::hex(0xD9B27C)},
        {"Dagger", [] { return dagger(); }, Finish::Steel, Guard::Wings, Color::hex(0xC9A24A), Grip::Wrapped, Color::hex(0x3B2B25), Color::hex(0x8C5A3C)},
        {"Kunai", [] { return kunai(); }, Finish::DarkSteel, Guard::Ring, Color::hex(0x5A6070), Grip::Wrapped, Color::hex(0x2C2F3A), Color::hex(0xC8424A)},
        {"Tanto", [] { return tanto(); }, Finish::Steel, Guard::Round, Color::hex(0x2F3038), Grip::Wrapped, Color::hex(0x1E1E26), Color::hex(0xE8E0D0)},
        {"Bread Knife", [] { return bread(); }, Finish::Steel, Guard::None, Color::hex(0x7C8597), Grip::Plain, Color::hex(0x2E7D6E), Color::hex(0x9ED9C8)},
        {"Bowie", [] { return bowie(); }, Finish::Copper, Guard::Bar, Color::hex(0xC08A4A), Grip::Riveted, Color::hex(0x4A2C1E), Color::hex(0xE8C27A)},
        {"Kris", [] { return kris(); }, Finish::Damascus, Guard::Wings, Color::hex(0x7B5B9E), Grip::Rings, Color::hex(0x3E2A55), Color::hex(0xD6B8F0)},
        {"Stiletto", [] { return stiletto(); }, Finish::DarkSteel, Guard::Bar, Color::hex(0xB0B6C4), Grip::Plain, Color::hex(0xB03A3A), Color::hex(0xF2A0A0)},
        {"Sabre", [] { return sabre(); }, Finish::Steel, Guard::Round, Color::hex(0xD8B04C), Grip::Rings, Color::hex(0x23406E), Color::hex(0xE5C46A)},
        {"Golden", [] { return dagger(0.8f); }, Finish::Gold, Guard::Wings, Color::hex(0xE8B83C), Grip::Riveted, Color::hex(0x6B1E2E), Color::hex(0xFFD86A)},
        {"Crystal", [] { return dagger(0.62f); }, Finish::Crystal, Guard::Round, Color::hex(0x8FD3F2), Grip::Plain, Color::hex(0xE6F6FF), Color::hex(0xFFFFFF)},
        {"Obsidian", [] { return jagged(); }, Finish::Obsidian, Guard::None, Color::hex(0x3A304C), Grip::Bone, Color::hex(0xE9E0CC), Color::hex(0xBFB39A)},
        {"Candy", [] { return rounded(); }, Finish::Candy, Guard::Round, Color::hex(0xF08AA8), Grip::Rings, Color::hex(0xFFFFFF), Color::hex(0xF0566A)},
        {"Cleaver", [] { return broad(); }, Finish::DarkSteel, Guard::None, Color::hex(0x50555F), Grip::Riveted, Color::hex(0x2B2B30), Color::hex(0xC0C6D0)},
        {"Hunter", [] { return bowie(); }, Finish::Damascus, Guard::Bar, Color::hex(0x6E6E6E), Grip::Wood, woodBark, Color::hex(0xD9B27C)},
    };
}

// The drawn knife as a stack of boxes in its own units: rows scanned for their solid
// extent, neighbouring rows of about the same extent merged into one box. Above the point
// where the knife meets the wood the blade is hidden, so there a thin spike stands for it.
std::vector<engine::Rect> fitBody(const Image& img, float originRow) {
    const float ppu = geometry::kPixelsPerUnit;
    // Takes pixel edges and flips y: rows count down the image, units count up from the origin. A
    // box from originRow to 10 rows below it has y = -10 / ppu and height 10 / ppu.
    auto toUnits = [&](float left, float right, float top, float bottom) {
        return engine::Rect((left - kCx) / ppu, (originRow - bottom) / ppu, (right - left) / ppu, (bottom - top) / ppu);
    };
    std::vector<engine::Rect> boxes;
    float spike = 4.0f;
    boxes.push_back(toUnits(kCx - spike, kCx + spike, originRow - geometry::kBladeTop * ppu, originRow));
    constexpr float kMerge = 1.0f;  // pixels of extent two rows may differ by and share a box
    constexpr int kMinRows = 6;     // thinner boxes are too thin for the physics
    int first = static_cast<int>(std::floor(originRow));
    float left = 0, right = 0;
    int top = -1;
    auto flush = [&](int end) {
        if (top >= 0) boxes.push_back(toUnits(left, right, static_cast<float>(top), static_cast<float>(end)));
        top = -1;
    };
    for (int y = first; y < img.height(); ++y) {
        // r stays -1 in a row with no solid pixel. Only the outermost pixels are kept, so a hole
        // between them counts as solid.
        int l = img.width(), r = -1;
        for (int x = 0; x < img.width(); ++x)
            if (img.getColor(x, y).a >= geometry::kSolidAlpha) {
                l = std::min(l, x);
                r = x;
            }
        if (r < 0) {
            if (top >= 0 && y - top < kMinRows) continue;  // keep a short last band whole
            flush(y);
            continue;
        }
        float rl = static_cast<float>(l), rr = static_cast<float>(r + 1);
        // A band takes in any row until it is six rows high, then only rows within a pixel of its
        // extent. Say one opens at row 100 with 30 to 50: row 103 with 27 to 52 joins and widens
        // it; row 106 with 31 to 52 is 4 off at the left, so rows 100 to 105 become a box and a
        // new band opens.
        if (top >= 0 && (y - top < kMinRows || (std::abs(rl - left) <= kMerge && std::abs(rr - right) <= kMerge))) {
            // The extent only grows, and the next row is compared with the grown one: a shape that
            // widens by a pixel a row stays in one box, while one that narrows splits once it is
            // over a pixel in.
            left = std::min(left, rl);
            right = std::max(right, rr);
            continue;
        }
        flush(y);
        top = y;
        left = rl;
        right = rr;
    }
    flush(img.height());
    return boxes;
}

}  // namespace

// Built on the first call and kept until the program ends, so the returned reference stays valid.
const std::vector<KnifeLook>& knives() {
    static const std::vector<KnifeLook> all = [] {
        std::vector<KnifeLook> out;
        uint32_t seed = 11;
        for (const Design& d : designs()) {
            // The outline is fitted to the pixels whether they were painted or read back.
            uint32_t designSeed = seed++;
            // Index and seed both rise by one per design: Classic is knife-blade-0-11 and Hunter
            // knife-blade-14-25.
            std::string name = "knife-blade-" + std::to_string(out.size()) + "-" + std::to_string(designSeed);
            auto texture = std::make_shared<engine::Texture>(engine::cachedArt(name, [&] { return paintKnife(d, designSeed); }));
            texture->name = "knife " + d.name;
            // The row that becomes y = 0. The pivot, measured from the bottom edge and so turned
            // round below, and the boxes must share it, or the colliders slide away from the
            // picture.
            float originRow = kTipRow + geometry::kTipAboveOrigin * geometry::kPixelsPerUnit;
            float pivotY = 1.0f - originRow / geometry::kImageHeight;
            out.push_back({d.name, engine::Sprite::whole(texture, geometry::kPixelsPerUnit, {0.5f, pivotY}),
                           fitBody(texture->image(), originRow)});
        }
        return out;
    }();
    return all;
}

}  // namespace Knife::art

#include "engine/render/paintable_texture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/log.h"

namespace engine {
namespace {

Image fitted(Image target, int w, int h) {
    if (target.width() == w && target.height() == h) return target;
    logWarning("PaintableTexture target is " + std::to_string(target.width()) + "x" +
               std::to_string(target.height()) + ", not the start's " + std::to_string(w) + "x" +
               std::to_string(h) + "; it is cut or padded to fit");
    return target.cropped(0, 0, w, h);
}

// Moves one channel by k/256 of the way to s, rounding to nearest (k = 256 lands on s).
inline uint8_t towards(uint8_t c, uint8_t s, int k) {
    return static_cast<uint8_t>(c + (((s - c) * k + 128) >> 8));
}

// Finger positions are never this far off; beyond it the sums below would lose their meaning.
bool usable(Vec2 p) { return std::fabs(p.x) < 1e6f && std::fabs(p.y) < 1e6f; }

}  // namespace

PaintableTexture::PaintableTexture(Image start, Image target, int tolerance, FilterMode filter)
    : tolerance_(std::clamp(tolerance, 0, 255)) {
    setUp(std::move(start), std::move(target), filter);
}

PaintableTexture::PaintableTexture(Image start, Color target, int tolerance, FilterMode filter)
    : tolerance_(std::clamp(tolerance, 0, 255)) {
    Image plain(start.width(), start.height(), target);
    setUp(std::move(start), std::move(plain), filter);
}

void PaintableTexture::setUp(Image start, Image target, FilterMode filter) {
    start_ = std::move(start);
    target_ = fitted(std::move(target), start_.width(), start_.height());
    texture_ = std::make_shared<Texture>(start_, filter);
    const auto& s = start_.pixels();
    const auto& t = target_.pixels();
    startState_.resize(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        startState_[i] = differs(s[i], t[i]);
        startDiffering_ += startState_[i];
    }
    state_ = startState_;
    differing_ = startDiffering_;
}

bool PaintableTexture::differs(Rgba8 a, Rgba8 b) const {
    if (a.a <= tolerance_ && b.a <= tolerance_) return false;  // both invisible
    return std::abs(a.r - b.r) > tolerance_ || std::abs(a.g - b.g) > tolerance_ ||
           std::abs(a.b - b.b) > tolerance_ || std::abs(a.a - b.a) > tolerance_;
}

float PaintableTexture::remainingRatio() const {
    if (startDiffering_ <= 0) return 0.0f;
    return static_cast<float>(differing_) / static_cast<float>(startDiffering_);
}

void PaintableTexture::paint(Vec2 from, Vec2 to, const Brush& brush) { stroke(from, to, brush, target_); }

void PaintableTexture::erase(Vec2 from, Vec2 to, const Brush& brush) { stroke(from, to, brush, start_); }

void PaintableTexture::reset() {
    texture_->image() = start_;
    state_ = startState_;
    differing_ = startDiffering_;
    texture_->markChanged();
}

void PaintableTexture::stroke(Vec2 a, Vec2 b, const Brush& brush, const Image& source) {
    const int w = width(), h = height();
    // A brush wider than the picture paints it all; the cap keeps the sums below finite.
    float r = std::min(brush.radius, 4.0f * static_cast<float>(w + h));
    float strength = std::min(brush.strength, 1.0f);
    if (!(r > 0) || !(strength > 0) || !usable(a) || !usable(b) || w <= 0 || h <= 0) return;
    if (texture_->width() != w || texture_->height() != h) return;  // someone swapped the picture
    float hardness = std::isfinite(brush.hardness) ? std::clamp(brush.hardness, 0.0f, 1.0f) : 1.0f;

    // The stroke's box, clamped before it becomes integers so far-off points stay harmless.
    auto clampX = [&](float v) { return static_cast<int>(std::floor(std::clamp(v, -1.0f, w + 1.0f))); };
    auto clampY = [&](float v) { return static_cast<int>(std::floor(std::clamp(v, -1.0f, h + 1.0f))); };
    int x0 = clampX(std::min(a.x, b.x) - r), x1 = clampX(std::max(a.x, b.x) + r) + 1;
    int y0 = clampY(std::min(a.y, b.y) - r), y1 = clampY(std::max(a.y, b.y) + r) + 1;
    PixelRect box = PixelRect{x0, y0, x1 - x0, y1 - y0}.clipped(w, h);
    if (box.empty()) return;

    const Vec2 ab = b - a;
    const float len2 = Vec2::dot(ab, ab);
    const float r2 = r * r, inner = r * hardness, inner2 = inner * inner, fade = r - inner;
    const int full = static_cast<int>(std::lround(strength * 256.0f));
    if (full <= 0) return;

    Rgba8* cur = reinterpret_cast<Rgba8*>(texture_->image().data());
    const Rgba8* src = source.pixels().data();
    const Rgba8* tgt = target_.pixels().data();
    // Whether a pixel painted all the way over differs: never for the target, as at the start for the start.
    const uint8_t* sourceState = &source == &target_ ? nullptr : startState_.data();
    const float invLen2 = len2 > 0 ? 1.0f / len2 : 0.0f;
    // The line's unit normal, for the part of each row the stroke can reach.
    const float len = std::sqrt(len2);
    const Vec2 across = len > 0 ? Vec2{-ab.y / len, ab.x / len} : Vec2{0, 1};
    int touchedX0 = w, touchedY0 = h, touchedX1 = -1, touchedY1 = -1;
    for (int y = box.y; y < box.yMax(); ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        // The stroke is convex, so a row meets it in one run, found (generously) from the
        // circles at its ends and the band between them; the test below is exact.
        float lo = static_cast<float>(box.xMax()), hi = static_cast<float>(box.x);
        for (Vec2 c : {a, b}) {
            float dy = py - c.y;
            if (dy * dy >= r2) continue;
            float half = std::sqrt(r2 - dy * dy);
            lo = std::min(lo, c.x - half);
            hi = std::max(hi, c.x + half);
        }
        if (std::fabs(across.x) > 1e-6f) {
            float e0 = a.x + (r - (py - a.y) * across.y) / across.x;
            float e1 = a.x + (-r - (py - a.y) * across.y) / across.x;
            float bandLo = std::max(std::min(e0, e1), std::min(a.x, b.x) - r);
            float bandHi = std::min(std::max(e0, e1), std::max(a.x, b.x) + r);
            if (bandLo < bandHi) {
                lo = std::min(lo, bandLo);
                hi = std::max(hi, bandHi);
            }
        } else if (len > 0) {
            lo = static_cast<float>(box.x);  // a level stroke: its band spans the box
            hi = static_cast<float>(box.xMax());
        }
        int xs = std::max(box.x, static_cast<int>(std::floor(std::max(lo, -1.0f))));
        int xe = std::min(box.xMax(), static_cast<int>(std::ceil(std::min(hi, static_cast<float>(w) + 1.0f))) + 1);
        for (int x = xs; x < xe; ++x) {
            const Vec2 p{static_cast<float>(x) + 0.5f, py};
            // Distance to the segment a-b.
            float t = std::clamp(Vec2::dot(p - a, ab) * invLen2, 0.0f, 1.0f);
            Vec2 d = p - (a + ab * t);
            float d2 = Vec2::dot(d, d);
            if (d2 >= r2) continue;
            int k = full;
            if (d2 > inner2) {
                float s = (r - std::sqrt(d2)) / fade;  // 1 at the hard core's edge, 0 at the rim
                k = static_cast<int>(static_cast<float>(full) * s * s * (3.0f - 2.0f * s));
                if (k <= 0) continue;
            }
            size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
            Rgba8& c = cur[i];
            const Rgba8 s = src[i];
            if (c == s) continue;
            uint8_t after;
            if (k >= 256) {
                c = s;
                after = sourceState ? sourceState[i] : 0;
            } else {
                c = {towards(c.r, s.r, k), towards(c.g, s.g, k), towards(c.b, s.b, k), towards(c.a, s.a, k)};
                after = differs(c, tgt[i]);
            }
            differing_ += static_cast<int>(after) - static_cast<int>(state_[i]);
            state_[i] = after;
            touchedX0 = std::min(touchedX0, x);
            touchedX1 = std::max(touchedX1, x);
            touchedY0 = std::min(touchedY0, y);
            touchedY1 = std::max(touchedY1, y);
        }
    }
    if (touchedX1 >= 0)
        texture_->markChanged({touchedX0, touchedY0, touchedX1 - touchedX0 + 1, touchedY1 - touchedY0 + 1});
}

}  // namespace engine

/*
 * Simulates and draws one burst. launch() turns the style and nearness into a list of stars once,
 * update() then ages the burst, plays the boom when its delay is up and moves the stars, and
 * collect() draws them from that state without changing it. A star has no clock of its own: it
 * lives while the burst's age is within its lifetime, and the update, the drawing and the count
 * all use that same test.
 */
#include "toys/fireworks/FireworkBurst.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/render/draw_collector.h"
#include "engine/render/particle_system.h"
#include "kit/kit.h"

namespace Game_13 {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kFlashSeconds = 0.35f;

// A heart's outline, about one unit across, for t in [0, 2 pi).
Vec2 heartPoint(float t) {
    // The result is used as a velocity, so a point farther from the centre makes a faster star and
    // the outline keeps its form as it grows. At t = 0 the notch is at y = 5/17 + 0.1, about 0.39;
    // at t = pi the lower tip is at -17/17 + 0.1 = -0.9.
    const float s = std::sin(t);
    return {16.0f * s * s * s / 17.0f,
            (13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t)) / 17.0f + 0.1f};
}

// A five-pointed star's outline, for u in [0, 1): straight edges between the points.
Vec2 starPoint(float u) {
    // Ten edges join ten corners that alternate between radius 1 and 0.42, 36 degrees apart from
    // straight up. For u = 0.25, edge is 2.5, so the point lies halfway between corners 2 and 3.
    // The last edge ends at corner 10, which is corner 0 again after a full turn and closes the
    // outline.
    const float edge = u * 10.0f;
    const int i = static_cast<int>(edge) % 10;
    const float f = edge - std::floor(edge);
    auto corner = [](int k) {
        const float r = k % 2 == 0 ? 1.0f : 0.42f;
        const float a = (90.0f + 36.0f * static_cast<float>(k)) * engine::kDeg2Rad;
        return Vec2{std::cos(a) * r, std::sin(a) * r};
    };
    const Vec2 a = corner(i), b = corner(i + 1);
    return a + (b - a) * f;
}

}  // namespace

float FireworkBurst::delayFor(float nearness) {
    // As if the sky were a few hundred metres deep, squeezed so even the farthest burst
    // answers within half a second.
    return 0.12f + 0.33f * (1.0f - engine::mathf::clamp01(nearness));
}

// The style, nearness and position must be set before this runs: launch() reads them here and
// bakes them into the stars, so a later change to speed or colour does not reach them.
void FireworkBurst::start() { launch(); }

void FireworkBurst::launch() {
    engine::Random& random = world().random;
    // Runs from 0.7 for the farthest burst to 1.25 for the nearest, and scales both star speed and
    // star size.
    const float scale = 0.7f + 0.55f * nearness;
    const float speed = style.speed * scale;
    const int count = std::max(1, style.stars);
    stars_.clear();
    stars_.reserve(static_cast<size_t>(count));
    // Half a turn covers every tilt, since an ellipse looks the same after 180 degrees. It is
    // drawn for all shapes, so the sequence of random draws starts alike whatever the style.
    const float tilt = random.floatInclusive(0.0f, 180.0f) * engine::kDeg2Rad;
    auto add = [&](Vec2 direction, float speedScale, Color color, float size) {
        Star s;
        s.position = transform().position();
        s.velocity = Vec3{direction.x, direction.y, 0} * (speed * speedScale);
        s.color = color;
        s.lifetime = style.lifetime * random.floatInclusive(0.8f, 1.1f);
        s.size = size * scale;
        s.twinkle = random.floatInclusive(0.0f, 6.28f);
        // One spare slot, because update() inserts the new point before it cuts the trail back to
        // length.
        s.trail.reserve(static_cast<size_t>(style.trail) + 1);
        stars_.push_back(std::move(s));
    };
    for (int i = 0; i < count; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(count);
        const float jitter = random.floatInclusive(0.94f, 1.06f);
        switch (style.shape) {
            case BurstShape::Peony:
            case BurstShape::Willow: {
                // Only x and y are kept, which flattens the sphere onto the picture plane: stars
                // aimed towards or away from the viewer move slowly and fill the middle. About one
                // in five takes the second colour.
                const Vec3 d = random.onUnitSphere();
                const bool second = random.chance(0.2f);
                add({d.x, d.y}, jitter, second ? style.colorB : style.colorA, 0.11f);
                break;
            }
            case BurstShape::Ring: {
                const float a = u * 2.0f * engine::kPi;
                // A circle squashed to 0.42 of its height, then rotated by the tilt shared by the
                // whole ring.
                const Vec2 e{std::cos(a), std::sin(a) * 0.42f};
                add({e.x * std::cos(tilt) - e.y * std::sin(tilt), e.x * std::sin(tilt) + e.y * std::cos(tilt)}, jitter,
                    i % 2 ? style.colorA : style.colorB, 0.12f);
                break;
            }
            case BurstShape::Palm: {
                const float a = u * 2.0f * engine::kPi + random.floatInclusive(-0.1f, 0.1f);
                // The added 0.25 lifts every comet, so the crown opens upwards before gravity
                // bends it down.
                add({std::cos(a), std::sin(a) + 0.25f}, jitter, style.colorA, 0.2f);
                break;
            }
            case BurstShape::Heart:
                add(heartPoint(u * 2.0f * engine::kPi), jitter * 0.98f, style.colorA, 0.11f);
                break;
            case BurstShape::Star:
                add(starPoint(u), jitter * 0.98f, style.colorA, 0.11f);
                break;
            case BurstShape::Double: {
                // Even stars fill the inner sphere at 0.55 of the speed, odd ones form the outer
                // ring. Odd values of i still step evenly around the full circle.
                if (i % 2 == 0) {
                    const Vec3 d = random.onUnitSphere();
                    add({d.x, d.y}, 0.55f * jitter, style.colorA, 0.1f);
                } else {
                    const float a = u * 2.0f * engine::kPi;
                    add({std::cos(a), std::sin(a)}, jitter, style.colorB, 0.12f);
                }
                break;
            }
        }
    }
    const float drag = std::max(0.01f, style.drag);
    // Under drag alone a star coasts about speed / drag. A burst with speed 3.2, drag 1.2 and
    // nearness 1 gives 4.0 / 1.2 + 1, about 4.3 units; the extra unit leaves room for the speed
    // jitter and the glow.
    radius_ = speed / drag + 1.0f;
}

void FireworkBurst::update() {
    const float dt = world().time.deltaTime;
    age += dt;
    if (!boomPlayed && age >= boomDelay) {
        // Set before the source is looked up, so a burst without one does not try again every
        // frame.
        boomPlayed = true;
        if (engine::AudioSource* source = audio.get()) kit::playOneShot(*source, boom, boomVolume);
    }
    // Clamped at zero so that a very long frame stops the stars instead of throwing them
    // backwards. With drag 1.2 and a frame of 1/60 s it is 0.98.
    const float keep = std::max(0.0f, 1.0f - style.drag * dt);
    const size_t trail = static_cast<size_t>(std::max(0, style.trail));
    for (Star& s : stars_) {
        if (age > s.lifetime) {
            s.trail.clear();
            continue;
        }
        // The position is stored before the star moves, so the newest trail point is where it was
        // last frame and the strip joins up with the star. Points are counted in frames, so a
        // trail's length in seconds depends on the frame rate.
        s.trail.insert(s.trail.begin(), s.position);
        if (s.trail.size() > trail) s.trail.resize(trail);
        s.velocity = s.velocity * keep;
        s.velocity.y -= style.gravity * dt;
        s.position = s.position + s.velocity * dt;
    }
}

int FireworkBurst::liveStars() const {
    int n = 0;
    for (const Star& s : stars_) n += age <= s.lifetime ? 1 : 0;
    return n;
}

engine::Bounds FireworkBurst::bounds() const {
    const Vec3 c = transform().position();
    // Built from the final reach rather than the current spread, so it holds for the whole life of
    // the burst; the height grows with gravity to allow for falling stars.
    return {c, {radius_, radius_ + style.gravity * 6.0f, 0.5f}};
}

void FireworkBurst::collect(engine::DrawCollector& out) const {
    const engine::TexturePtr dot = engine::softDotTexture();
    const Vec3 centre = transform().position();
    out.beginTriangles(dot, engine::BlendMode::Additive, centre);
    uint32_t n = 0;
    // Corners must come in order around the quad. n is the index of its first vertex and moves on
    // by four after each one, so every vertex has to be added through here.
    auto quad = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 ua, Vec2 ub, Vec2 uc, Vec2 ud, Color col) {
        out.vertex({a, ua, col});
        out.vertex({b, ub, col});
        out.vertex({c, uc, col});
        out.vertex({d, ud, col});
        out.quad(n);
        n += 4;
    };
    auto sprite = [&](Vec3 p, float half, Color col) {
        quad(p + Vec3{-half, -half, 0}, p + Vec3{half, -half, 0}, p + Vec3{half, half, 0}, p + Vec3{-half, half, 0},
             {0, 1}, {1, 1}, {1, 0}, {0, 0}, col);
    };

    // The flash: a wide soft glow that dies in a blink.
    if (age < kFlashSeconds) {
        // Squaring f makes the glow drop quickly at first: halfway through the flash its alpha is
        // 0.55 * 0.25, about 0.14.
        const float f = 1.0f - age / kFlashSeconds;
        sprite(centre, radius_ * 0.55f, engine::Color::lerp(style.colorA, Color::white(), 0.5f).withAlpha(0.55f * f * f));
    }
    for (const Star& s : stars_) {
        if (age > s.lifetime) continue;
        const float t = age / s.lifetime;
        // Expired stars were skipped above, so t stays at or below 1 and the base of the power is
        // not negative.
        float light = std::pow(1.0f - t, 1.4f);
        // Late in its life the star flickers between 0.45 and 1 of its light; its own phase keeps
        // it out of step with the others.
        if (style.glitter && t > 0.45f) light *= 0.45f + 0.55f * std::fabs(std::sin(age * 23.0f + s.twinkle));
        // Stars leave white-hot and take their colour within a moment.
        const Color hot = Color::lerp(Color::white(), s.color, engine::mathf::clamp01(age / 0.18f));
        // The trail: soft strips from the star back along where it was, thinning and fading.
        Vec3 prev = s.position;
        const float count = static_cast<float>(std::max<size_t>(1, s.trail.size()));
        for (size_t i = 0; i < s.trail.size(); ++i) {
            const Vec3 p = s.trail[i];
            Vec3 along = prev - p;
            const float len = std::sqrt(along.x * along.x + along.y * along.y);
            // Points that coincide give no direction to build a side from and would divide by
            // zero; the segment is skipped, but prev still moves on.
            if (len > 1e-5f) {
                // Falls from 1 at the star to 1/count at the tail. With eight points the last
                // strip has k = 0.125, about 0.43 of the full width and an eighth of the alpha.
                const float k = 1.0f - static_cast<float>(i) / count;
                const float half = s.size * 0.45f * (0.35f + 0.65f * k);
                const Vec3 side = Vec3{-along.y / len, along.x / len, 0} * half;
                const Color c = s.color.withAlpha(0.75f * light * k);
                // The texture's v stays at 0.5, so each strip samples the middle row of the dot:
                // soft across its width, even along its length.
                quad(p - side, p + side, prev + side, prev - side, {0, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0.5f}, c);
            }
            prev = p;
        }
        sprite(s.position, s.size * 2.6f, s.color.withAlpha(0.5f * light));  // glow
        sprite(s.position, s.size * 0.8f, hot.withAlpha(light));               // the star
    }
    out.endTriangles();
}

void FireworkBurst::dumpFields(nlohmann::json& fields) const {
    fields["style"] = style.name;
    fields["age"] = age;
    fields["liveStars"] = liveStars();
    fields["boomPlayed"] = boomPlayed;
    fields["boomDelay"] = boomDelay;
}

}  // namespace Game_13

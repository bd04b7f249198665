/*
 * Moves the flakes and rebuilds their quads every frame. At the start the globe is filled and a
 * first mesh written; each update then shifts every flake, pushes it in from the glass, respawns
 * it once it sinks below the floor, and ends by writing the mesh again. A stir only adds to the
 * velocities, which the motion step uses up. The centre, radius, floor and count must be set
 * before start runs, since the first flakes are placed from them.
 */
#include "toys/snowball/SnowFall.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "kit/kit.h"

namespace Game_47 {

using engine::Vec3;

void SnowFall::start() {
    flakes_.clear();
    for (int i = 0; i < count; ++i) {
        Flake f;
        f.position = spawn(true);
        f.fall = random().floatInclusive(0.12f, 0.28f);
        f.size = random().floatInclusive(0.025f, 0.055f);
        f.phase = random().floatInclusive(0.0f, 6.28f);
        flakes_.push_back(f);
    }
    writeMesh();
}

Vec3 SnowFall::spawn(bool anywhere) {
    // Anywhere in the globe above the ground at the start; afterwards somewhere in its upper
    // half, spread across the whole width the glass has at that height.
    const float top = centre.y + radius * 0.85f;
    const float y = anywhere ? random().floatInclusive(floorY, top) : random().floatInclusive(centre.y, top);
    const float dy = y - centre.y;
    // Half the width of the sphere at height y, cut to 90 percent. With radius 1.42 and y 1.2
    // above the centre, sqrt(2.0164 - 1.44) is 0.76, so the flake appears within 0.68 of the axis.
    const float across = std::sqrt(std::max(0.0f, radius * radius - dy * dy)) * 0.9f;
    const engine::Vec2 p = random().insideUnitCircle() * across;
    return {centre.x + p.x, y, centre.z + p.y};
}

void SnowFall::update() {
    // One stir a frame, however many fingers land in it.
    for (const engine::Touch& touch : kit::sceneTouches(world()))
        if (touch.phase == engine::TouchPhase::Began) {
            stir();
            break;
        }
    if (auto* source = music.get()) {
        if (kit::soundOn()) kit::play(*source);
        else if (source->isPlaying()) source->stop(0.3f);
    }

    const float dt = world().time.deltaTime;
    const float t = static_cast<float>(world().time.time);
    // The exponential makes the decay equal at any frame rate: about 30 percent of a stir's speed
    // is left after one second.
    const float damping = std::exp(-1.2f * dt);
    for (Flake& f : flakes_) {
        // Sway shifts the position without entering the velocity, so it neither builds up nor is
        // damped.
        const Vec3 sway{std::sin(t * 0.9f + f.phase) * 0.06f, 0, std::cos(t * 0.7f + f.phase) * 0.06f};
        f.position += (f.velocity + sway + Vec3{0, -f.fall, 0}) * dt;
        f.velocity = f.velocity * damping;
        // The glass keeps every flake in: one pushed against it slides back inwards.
        Vec3 out = f.position - centre;
        const float d = out.length();
        if (d > radius * 0.94f) {
            f.position = centre + out * (radius * 0.94f / d);
            f.velocity = f.velocity * -0.3f;
        }
        if (f.position.y < floorY) {
            f.position = spawn(false);
            f.velocity = {};
        }
    }
    writeMesh();
}

void SnowFall::stir() {
    ++stirs_;
    for (Flake& f : flakes_) {
        Vec3 round = f.position - centre;
        // (-z, x) is at right angles to the offset from the axis, so flakes circle it, faster the
        // farther out: 0.5 away gives 0.7 units per second.
        f.velocity += Vec3{-round.z * 1.4f, random().floatInclusive(0.9f, 2.0f), round.x * 1.4f};
    }
    kit::playEffect(shimmer);
    kit::vibrate(world());
}

void SnowFall::writeMesh() {
    if (!mesh) return;
    std::vector<Vec3> v;
    std::vector<engine::Vec2> uv;
    std::vector<uint32_t> tri;
    v.reserve(flakes_.size() * 4);
    uv.reserve(flakes_.size() * 4);
    tri.reserve(flakes_.size() * 6);
    for (const Flake& f : flakes_) {
        const uint32_t base = static_cast<uint32_t>(v.size());
        const float s = f.size;
        v.push_back(f.position + Vec3{-s, -s, 0});
        v.push_back(f.position + Vec3{s, -s, 0});
        v.push_back(f.position + Vec3{s, s, 0});
        v.push_back(f.position + Vec3{-s, s, 0});
        uv.insert(uv.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        tri.insert(tri.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    mesh->setVertices(std::move(v));
    mesh->setUVs(std::move(uv));
    mesh->setTriangles(std::move(tri));
}

void SnowFall::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["flakes"] = flakes_.size();
    fields["stirs"] = stirs_;
    float lowest = 1e9f;
    for (const Flake& f : flakes_) lowest = std::min(lowest, f.position.y);
    fields["lowest"] = flakes_.empty() ? 0.0f : lowest;
}

}  // namespace Game_47

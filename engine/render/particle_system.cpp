/*
 * Advances, emits and draws the particles of one emitter. Starting and stopping only set flags and
 * clocks; simulate() does the work, first ageing, moving and packing down the live particles, then
 * calling spawn() for the rate and bursts of a running cycle. New particles therefore keep their
 * birth state until the next step. Positions stay in the chosen simulation space, and bounds() and
 * collect() convert them with toWorld().
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/draw_collector.h"

namespace engine {
namespace {
constexpr float kGravity = 9.81f;

float draw(Random& random, const MinMax& range) { return random.floatInclusive(range.min, range.max); }
}  // namespace

// Built on the first call and shared afterwards. The colour is white throughout and only alpha
// falls, so filtering brings in no dark rim. Halfway out the smooth step gives 0.5, squared to
// 0.25 and stored as 64.
TexturePtr softDotTexture() {
    static TexturePtr dot = [] {
        const int n = 64;
        Image img(n, n, Rgba8{255, 255, 255, 0});
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
                float r = std::sqrt(dx * dx + dy * dy);
                float a = mathf::smoothStep(1.0f, 0.0f, r);
                img.set(x, y, Rgba8{255, 255, 255, static_cast<uint8_t>(std::lround(a * a * 255))});
            }
        auto t = std::make_shared<Texture>(std::move(img));
        t->name = "SoftDot";
        return t;
    }();
    return dot;
}

void ParticleSystem::awake() {
    Renderer::awake();
    if (playOnAwake) play();
}

// Resuming from a pause keeps the clock, the carry and the burst position. A fresh start resets
// them but leaves living particles alone.
void ParticleSystem::play() {
    if (paused_) {
        paused_ = false;
        return;
    }
    if (playing_) return;
    playing_ = true;
    time_ = 0;
    // The delay is read when the run actually begins, so settings made right after
    // play() (or after addComponent) still count.
    delayPending_ = true;
    emitCarry_ = 0;
    nextBurst_ = 0;
}

void ParticleSystem::stop(bool clearParticles) {
    playing_ = false;
    paused_ = false;
    if (clearParticles) particles_.clear();
}

void ParticleSystem::emit(int count) { spawn(count); }

Vec3 ParticleSystem::toWorld(Vec3 p) const {
    return simulationSpace == SimulationSpace::Local ? transform().transformPoint(p) : p;
}

// Particles over the cap are dropped, not owed to a later frame. Reordering the random draws would
// change what a seeded run produces.
void ParticleSystem::spawn(int count) {
    Random& rnd = random();
    const Transform& t = transform();
    for (int i = 0; i < count; ++i) {
        if (static_cast<int>(particles_.size()) >= maxParticles) return;
        Particle p;
        // The floor keeps age / lifetime in simulate() from dividing by zero.
        p.lifetime = std::max(0.001f, draw(rnd, startLifetime));
        float speed = draw(rnd, startSpeed);
        p.startSize = p.size = draw(rnd, startSize);
        p.rotation = draw(rnd, startRotation);
        p.startColor = p.color = Color::lerp(startColor, startColorAlt, rnd.value());

        Vec3 pos, dir;
        switch (shape) {
            case ParticleShape::Cone: {
                Vec2 disc = rnd.insideUnitCircle() * shapeRadius;
                pos = {disc.x, 0, disc.y};
                float phi = rnd.floatInclusive(0, 2 * kPi);
                // The square root keeps rays from crowding the axis: at 25 degrees, a draw of 0.25
                // gives 12.5 degrees, not 6.25.
                float theta = shapeAngle * kDeg2Rad * std::sqrt(rnd.value());
                dir = {std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
                break;
            }
            case ParticleShape::Circle: {
                float phi = rnd.floatInclusive(0, 2 * kPi);
                dir = {std::cos(phi), std::sin(phi), 0};
                pos = dir * (shapeRadius * std::sqrt(rnd.value()));
                break;
            }
            case ParticleShape::Sphere: {
                dir = rnd.onUnitSphere();
                // Volume grows with the cube of the radius, so a draw of 0.125 must land at half
                // the radius for an even fill.
                pos = dir * (shapeRadius * std::cbrt(rnd.value()));
                break;
            }
        }
        if (simulationSpace == SimulationSpace::World) {
            p.position = t.transformPoint(pos);
            p.velocity = t.transformDirection(dir) * speed;
        } else {
            p.position = pos;
            p.velocity = dir * speed;
        }
        particles_.push_back(p);
    }
}

void ParticleSystem::simulate(float dt) {
    if (paused_ || dt <= 0) return;

    Vec3 gravity = Vec3{0, -kGravity * gravityModifier, 0};
    // Local particles need gravity in the object's own axes, or it would tilt with the object.
    if (simulationSpace == SimulationSpace::Local) gravity = transform().inverseTransformDirection(gravity);
    // Drag 2 with dt 0.1 keeps 0.8 of the speed. The floor at zero makes heavy drag stop a
    // particle, not reverse it.
    float keep = std::max(0.0f, 1.0f - drag * dt);
    size_t alive = 0;
    for (Particle& p : particles_) {
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        float life = p.age / p.lifetime;
        p.size = p.startSize * (sizeOverLifetime.keys().empty() ? 1.0f : sizeOverLifetime.evaluate(life));
        p.color = colorOverLifetime.empty() ? p.startColor : p.startColor * colorOverLifetime.evaluate(life);
        // Survivors slide down over the dead in the same array. `alive` never passes the read
        // position, so no unread particle is overwritten.
        particles_[alive++] = p;
    }
    particles_.resize(alive);

    if (playing_) {
        if (delayPending_) {
            delayLeft_ = std::max(0.0f, startDelay);
            delayPending_ = false;
        }
        float step = dt;
        // The delay takes only its share of the frame: with 0.05 left and dt 0.1, emission still
        // gets 0.05.
        float wait = std::min(step, delayLeft_);
        delayLeft_ -= wait;
        step -= wait;
        // A long frame may cross several cycles; each gets its own rate and bursts.
        for (int cycle = 0; step > 0 && playing_ && cycle < 64; ++cycle) {
            // With duration 5 and the clock at 4.9, a step of 0.3 splits into 0.1 and, when
            // looping, 0.2 of the next cycle.
            float span = std::min(step, std::max(0.0f, duration - time_));
            // Bursts up to and including this time fire in list order, so the list must be sorted
            // by time: a later entry holds back those behind it.
            float end = time_ + span;
            emitCarry_ += rateOverTime * span;
            // The fraction carries over: at rate 10, steps of 0.016 add 0.16 each, so the seventh
            // reaches 1.12, releasing one particle and keeping 0.12.
            int n = static_cast<int>(emitCarry_);
            emitCarry_ -= static_cast<float>(n);
            spawn(n);
            while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= end) spawn(bursts[nextBurst_++].count);
            time_ = end;
            step -= span;
            if (time_ >= duration) {
                if (!looping || duration <= 0) {
                    playing_ = false;
                } else {
                    time_ = 0;
                    nextBurst_ = 0;
                }
            }
        }
    }

    // Waits for the last particle as well as the end of the run.
    if (destroyWhenFinished && !isAlive() && !gameObject()->isPendingDestroy()) world().destroy(gameObject());
}

// Grows from the first particle, so the emitter's own position counts only when there are none.
Bounds ParticleSystem::bounds() const {
    if (particles_.empty()) return {transform().position(), {}};
    Bounds b{toWorld(particles_[0].position), {}};
    float pad = 0;
    for (const Particle& p : particles_) {
        b.encapsulate(toWorld(p.position));
        pad = std::max(pad, p.size * 0.5f);
    }
    b.extents += Vec3{pad, pad, pad};
    return b;
}

void ParticleSystem::collect(DrawCollector& out) const {
    if (particles_.empty()) return;
    const CameraView& view = out.view();
    TexturePtr tex = material && material->texture ? material->texture : softDotTexture();
    BlendMode blend = material ? material->blend : BlendMode::Transparent;
    if (blend == BlendMode::Opaque) blend = BlendMode::Transparent;
    Color tint = material ? material->color : Color::white();

    out.beginTriangles(tex, blend, bounds().center);
    uint32_t n = 0;
    for (const Particle& p : particles_) {
        Vec3 c = toWorld(p.position);
        float half = p.size * 0.5f;
        float a = p.rotation * kDeg2Rad;
        // Turns the camera's right and up together: at 90 degrees r points up and u points left.
        Vec3 r = (view.right * std::cos(a) + view.up * std::sin(a)) * half;
        Vec3 u = (view.up * std::cos(a) - view.right * std::sin(a)) * half;
        Color col = p.color * tint;
        out.vertex({c - r - u, {0, 1}, col});
        out.vertex({c + r - u, {1, 1}, col});
        out.vertex({c + r + u, {1, 0}, col});
        out.vertex({c - r + u, {0, 0}, col});
        out.quad(n);
        n += 4;
    }
    out.endTriangles();
}

void ParticleSystem::dumpFields(nlohmann::json& fields) const {
    fields["isPlaying"] = isPlaying();
    fields["particleCount"] = particleCount();
}

}  // namespace engine

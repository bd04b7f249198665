#pragma once
// A particle emitter. Particles are born from the emission shape at `rateOverTime` per
// second and in `bursts`, live `startLifetime` seconds, move with their start speed
// under gravity, and change size and colour over their life. It runs the same headless
// (after lateUpdate, from the world's shared random generator), so counts and bounds
// can be tested; in a window the particles draw as camera-facing quads.
//
// Shapes emit along the object's local +y: Cone within `shapeAngle` degrees of +y from a
// disc of `shapeRadius`; Circle outwards in the local x-y plane; Sphere in all directions.
#include <vector>

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/render/color_gradient.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace engine {

enum class ParticleShape { Cone, Circle, Sphere };
enum class SimulationSpace { Local, World };

// A value drawn between min and max (both included) for each particle.
struct MinMax {
    float min = 0, max = 0;
    MinMax() = default;
    MinMax(float v) : min(v), max(v) {}  // a constant: startSpeed = 3
    MinMax(float a, float b) : min(a), max(b) {}
};

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 10;
};

struct Particle {
    Vec3 position;  // in the simulation space
    Vec3 velocity;
    float age = 0, lifetime = 1;
    float startSize = 1, size = 1;
    float rotation = 0;  // degrees about the view direction
    Color startColor, color;
};

class ParticleSystem : public Renderer {
public:
    // Main
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    float startDelay = 0;
    MinMax startLifetime{1.0f, 1.5f};
    MinMax startSpeed{2.0f, 3.0f};
    MinMax startSize{0.2f, 0.3f};
    MinMax startRotation{0, 0};
    Color startColor = Color::white();
    Color startColorAlt = Color::white();  // each particle takes a random mix of the two
    float gravityModifier = 0;             // times 9.81 down
    float drag = 0;                        // fraction of speed lost per second
    int maxParticles = 1000;
    SimulationSpace simulationSpace = SimulationSpace::World;
    bool destroyWhenFinished = false;      // removes the object once a non-looping run is over

    // Emission
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;

    // Shape
    ParticleShape shape = ParticleShape::Cone;
    float shapeAngle = 25.0f;
    float shapeRadius = 0.2f;

    // Over lifetime (empty: unchanged)
    AnimationCurve sizeOverLifetime;  // multiplies the start size, time 0..1
    ColorGradient colorOverLifetime;  // multiplies the start colour, time 0..1

    // Drawing: a soft round dot unless the material says otherwise.
    MaterialPtr material;

    void play();
    // Stops emitting; particles alive live on unless `clear`.
    void stop(bool clear = false);
    void pause() { paused_ = true; }
    void clear() { particles_.clear(); }
    void emit(int count);
    // Advances by dt seconds (the render system calls this every frame).
    void simulate(float dt);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    // Playing, or still showing particles.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current cycle.
    float playbackTime() const { return time_; }

    Bounds bounds() const override;
    void collect(DrawCollector& out) const override;
    void awake() override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    void spawn(int count);
    Vec3 toWorld(Vec3 p) const;

    std::vector<Particle> particles_;
    float time_ = 0;          // into the current cycle, after the start delay
    float delayLeft_ = 0;
    float emitCarry_ = 0;     // fractional particles owed by the rate
    size_t nextBurst_ = 0;
    bool delayPending_ = false;
    bool playing_ = false;
    bool paused_ = false;
};

// The soft round dot particles use by default.
TexturePtr softDotTexture();

}  // namespace engine

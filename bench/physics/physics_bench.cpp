// One physics step through our components against the same scene stepped straight in the
// library underneath, in the same run. Each iteration builds a fresh scene (untimed) and
// times kSteps steps from it, so both sides see the same motion; "step" is the time per step.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/rigidbody.h"

namespace {

using namespace engine;

constexpr float kDt = 0.02f;

void reportPerStep(benchmark::State& state, int steps) {
    state.counters["step"] = benchmark::Counter(
        steps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// ---------------------------------------------------------------- 500 circles into a box

constexpr int kCircles = 500;
constexpr int kPileSteps = 300;
constexpr float kRadius = 0.15f;

// Spawn points on a staggered grid above a 10 m wide box.
Vec2 circleSpawn(int i) {
    int col = i % 20, row = i / 20;
    return {-4.5f + col * 0.47f + (row % 2) * 0.2f, 1.0f + row * 0.4f};
}

struct BoxPart {
    Vec2 center, size;
};
const BoxPart kBox[] = {{{0, -0.5f}, {11, 1}}, {{-5.5f, 10}, {1, 21}}, {{5.5f, 10}, {1, 21}}};

void BM_Pile2D_Engine(benchmark::State& state) {
    double height = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        std::vector<Rigidbody2D*> balls;
        {
            BuildScope scope(*world);
            for (const BoxPart& p : kBox) {
                GameObject* o = world->createObject("Wall");
                o->transform().setPosition(Vec3(p.center, 0));
                o->addComponent<BoxCollider2D>()->setSize(p.size);
            }
            for (int i = 0; i < kCircles; ++i) {
                GameObject* o = world->createObject("Ball");
                o->transform().setPosition(Vec3(circleSpawn(i), 0));
                balls.push_back(o->addComponent<Rigidbody2D>());
                o->addComponent<CircleCollider2D>()->setRadius(kRadius);
            }
        }
        world->frame(0);                              // first frame: starts, no step
        world->system<Physics2D>().syncTransforms();  // shapes are built here, as Box2D's are above
        state.ResumeTiming();
        for (int s = 0; s < kPileSteps; ++s) world->frame(kDt);
        state.PauseTiming();
        height = 0;
        for (Rigidbody2D* b : balls) height += b->position().y;
        world.reset();
        state.ResumeTiming();
    }
    reportPerStep(state, kPileSteps);
    state.counters["sumY"] = height;  // equal on both sides: the same motion
}

void BM_Pile2D_Box2D(benchmark::State& state) {
    double height = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
        for (const BoxPart& p : kBox) {
            b2BodyDef def;
            def.position.Set(p.center.x, p.center.y);
            b2Body* b = world->CreateBody(&def);
            b2PolygonShape box;
            box.SetAsBox(p.size.x * 0.5f, p.size.y * 0.5f);
            b2FixtureDef fd;
            fd.shape = &box;
            fd.friction = 0.4f;
            b->CreateFixture(&fd);
        }
        for (int i = 0; i < kCircles; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            Vec2 at = circleSpawn(i);
            def.position.Set(at.x, at.y);
            def.angularDamping = 0.05f;
            b2Body* b = world->CreateBody(&def);
            b2CircleShape c;
            c.m_radius = kRadius;
            b2FixtureDef fd;
            fd.shape = &c;
            fd.friction = 0.4f;
            fd.density = 1;
            b->CreateFixture(&fd);
            // Mass 1 with the shape's inertia, worked out as our layer does it, so that both
            // piles fall the same way to the last bit.
            b2MassData md;
            b->GetMassData(&md);
            float c2 = b2Dot(md.center, md.center);
            md.I = (md.I - md.mass * c2) * (1.0f / md.mass) + c2;
            md.mass = 1;
            b->SetMassData(&md);
        }
        state.ResumeTiming();
        for (int s = 0; s < kPileSteps; ++s) world->Step(kDt, 8, 3);
        state.PauseTiming();
        height = 0;
        for (b2Body* b = world->GetBodyList(); b; b = b->GetNext())
            if (b->GetType() == b2_dynamicBody) height += b->GetPosition().y;
        world.reset();
        state.ResumeTiming();
    }
    reportPerStep(state, kPileSteps);
    state.counters["sumY"] = height;
}

// ---------------------------------------------------------------- 300 dominoes toppling

constexpr int kRows = 10;
constexpr int kPerRow = 30;
constexpr int kDominoSteps = 400;
const Vec3 kDominoSize{0.1f, 1.0f, 0.5f};
constexpr float kSpacing = 0.5f;

Vec3 dominoAt(int row, int i) {
    return {i * kSpacing, kDominoSize.y * 0.5f, row * 2.0f};
}
// The first domino of each row starts tipping toward the next one.
constexpr float kPush = -2.0f;  // rad/s about z: the top moves toward +x
// Bullet on its own multiplies the two frictions; this surface asks our layer for the same.
const float kFriction = std::sqrt(0.6f);
PhysicMaterial surface() {
    PhysicMaterial m;
    m.dynamicFriction = kFriction;
    m.frictionCombine = PhysicMaterialCombine::Multiply;
    m.bounceCombine = PhysicMaterialCombine::Multiply;
    return m;
}

// What the domino game adds: every domino hears its contacts.
class KnockCounter : public Component, public CollisionListener {
public:
    int knocks = 0;
    void onCollisionEnter(const Collision& c) override { knocks += c.impulse.length() > 0.1f; }
};

void BM_Dominoes3D_Engine(benchmark::State& state) {
    const bool listening = state.range(0) != 0;
    int fallen = 0;
    double height = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        std::vector<Rigidbody*> dominoes;
        {
            BuildScope scope(*world);
            GameObject* ground = world->createObject("Ground");
            ground->transform().setPosition({7, -0.5f, 9});
            auto* g = ground->addComponent<BoxCollider>();
            g->setSize({40, 1, 40});
            g->setMaterial(surface());
            for (int r = 0; r < kRows; ++r)
                for (int i = 0; i < kPerRow; ++i) {
                    GameObject* o = world->createObject("Domino");
                    o->transform().setPosition(dominoAt(r, i));
                    dominoes.push_back(o->addComponent<Rigidbody>());
                    auto* c = o->addComponent<BoxCollider>();
                    c->setSize(kDominoSize);
                    c->setMaterial(surface());
                    if (listening) o->addComponent<KnockCounter>();
                }
        }
        world->frame(0);
        world->system<Physics3D>().syncTransforms();  // bodies are built here, as Bullet's are outside
        for (int r = 0; r < kRows; ++r) dominoes[r * kPerRow]->setAngularVelocity({0, 0, kPush});
        state.ResumeTiming();
        for (int s = 0; s < kDominoSteps; ++s) world->frame(kDt);
        state.PauseTiming();
        fallen = 0;
        height = 0;
        for (Rigidbody* d : dominoes) {
            fallen += d->position().y < 0.3f;
            height += d->position().y;
        }
        world.reset();
        state.ResumeTiming();
    }
    reportPerStep(state, kDominoSteps);
    state.counters["fallen"] = fallen;
    state.counters["sumY"] = height;
}

// The same world as Physics3D sets up, minus our layer.
struct RawBullet {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    btBoxShape groundShape{btVector3(20, 0.5f, 20)};
    btBoxShape dominoShape{btVector3(kDominoSize.x, kDominoSize.y, kDominoSize.z) * 0.5f};
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    RawBullet() {
        world.setGravity(btVector3(0, -9.81f, 0));
        groundShape.setMargin(0.04f);
        dominoShape.setMargin(kDominoSize.x * 0.5f * 0.2f);
        const float friction = kFriction;
        btRigidBody::btRigidBodyConstructionInfo g(0, nullptr, &groundShape);
        g.m_startWorldTransform.setOrigin(btVector3(7, -0.5f, 9));
        g.m_friction = friction;
        bodies.push_back(std::make_unique<btRigidBody>(g));
        world.addRigidBody(bodies.back().get(), 1, -1);
        btVector3 inertia;
        dominoShape.calculateLocalInertia(1, inertia);
        // Angular drag 0.05 per second as our layer turns it into Bullet's damping.
        float angularDamping = 1.0f - std::pow(1.0f + 0.05f * kDt, -1.0f / kDt);
        for (int r = 0; r < kRows; ++r)
            for (int i = 0; i < kPerRow; ++i) {
                btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &dominoShape, inertia);
                Vec3 at = dominoAt(r, i);
                info.m_startWorldTransform.setOrigin(btVector3(at.x, at.y, at.z));
                info.m_friction = friction;
                info.m_angularDamping = angularDamping;
                info.m_linearSleepingThreshold = 0.1f;
                info.m_angularSleepingThreshold = 0.1f;
                bodies.push_back(std::make_unique<btRigidBody>(info));
                world.addRigidBody(bodies.back().get(), 1, -1);
            }
    }
    ~RawBullet() {
        for (auto& b : bodies) world.removeRigidBody(b.get());
    }
};

void BM_Dominoes3D_Bullet(benchmark::State& state) {
    int fallen = 0;
    double height = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto raw = std::make_unique<RawBullet>();
        for (int r = 0; r < kRows; ++r)
            raw->bodies[1 + r * kPerRow]->setAngularVelocity(btVector3(0, 0, kPush));
        state.ResumeTiming();
        for (int s = 0; s < kDominoSteps; ++s) raw->world.stepSimulation(kDt, 0, kDt);
        state.PauseTiming();
        fallen = 0;
        height = 0;
        for (size_t i = 1; i < raw->bodies.size(); ++i) {
            fallen += raw->bodies[i]->getCenterOfMassPosition().y() < 0.3f;
            height += raw->bodies[i]->getCenterOfMassPosition().y();
        }
        raw.reset();
        state.ResumeTiming();
    }
    reportPerStep(state, kDominoSteps);
    state.counters["fallen"] = fallen;
    state.counters["sumY"] = height;
}

BENCHMARK(BM_Pile2D_Engine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pile2D_Box2D)->Unit(benchmark::kMillisecond);
// Arg 0: the scene alone, against Bullet; arg 1: with a contact listener on every domino.
BENCHMARK(BM_Dominoes3D_Engine)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dominoes3D_Bullet)->Unit(benchmark::kMillisecond);

}  // namespace

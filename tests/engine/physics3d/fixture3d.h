#pragma once
// A world with helpers to lay out 3D bodies and step it in fixed frames.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/hinge_joint.h"
#include "engine/physics3d/joint.h"
#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/rigidbody.h"

namespace calmbox_test {

using namespace engine;

// Writes every callback it gets as "<kind> <other object>" and can run a hook on each.
class Recorder3D : public Component, public CollisionListener, public TriggerListener {
public:
    std::vector<std::string> log;
    std::vector<Collision> collisions;
    std::function<void(const std::string& kind, GameObject& other)> hook;

    void onCollisionEnter(const Collision& c) override { note("enter", c); }
    void onCollisionStay(const Collision& c) override { note("stay", c); }
    void onCollisionExit(const Collision& c) override { note("exit", c); }
    void onTriggerEnter(Collider& o) override { noteTrigger("tenter", o); }
    void onTriggerStay(Collider& o) override { noteTrigger("tstay", o); }
    void onTriggerExit(Collider& o) override { noteTrigger("texit", o); }

    int count(const std::string& kind) const {
        int n = 0;
        for (const auto& l : log) n += l.rfind(kind + " ", 0) == 0;
        return n;
    }

private:
    void note(const char* kind, const Collision& c) {
        log.push_back(std::string(kind) + " " + c.gameObject()->name);
        collisions.push_back(c);
        if (hook) hook(kind, *c.gameObject());
    }
    void noteTrigger(const char* kind, Collider& o) {
        log.push_back(std::string(kind) + " " + o.gameObject()->name);
        if (hook) hook(kind, *o.gameObject());
    }
};

// The kinds in a log with runs of stays collapsed: {"tenter", "tstay", "texit"}.
inline std::vector<std::string> eventShape(const std::vector<std::string>& log) {
    std::vector<std::string> out;
    for (const auto& l : log) {
        std::string kind = l.substr(0, l.find(' '));
        if (out.empty() || out.back() != kind || kind.find("stay") == std::string::npos) out.push_back(kind);
    }
    return out;
}

class World3DTest : public ::testing::Test {
protected:
    World world;
    static constexpr float kStep = 0.02f;

    Physics3D& physics() { return world.system<Physics3D>(); }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.frame(kStep);
    }
    GameObject* object(const std::string& name, Vec3 at, GameObject* parent = nullptr) {
        GameObject* o = world.createObject(name, parent);
        o->transform().setPosition(at);
        return o;
    }
    // A dynamic sphere.
    GameObject* ball(const std::string& name, Vec3 at, float radius = 0.5f) {
        GameObject* o = object(name, at);
        o->addComponent<Rigidbody>();
        o->addComponent<SphereCollider>()->setRadius(radius);
        return o;
    }
    // A static box.
    GameObject* block(const std::string& name, Vec3 at, Vec3 size) {
        GameObject* o = object(name, at);
        o->addComponent<BoxCollider>()->setSize(size);
        return o;
    }
    // The ground: a static slab whose top is at y = 0.
    GameObject* ground() { return block("Ground", {0, -0.5f, 0}, {40, 1, 40}); }
};

}  // namespace calmbox_test

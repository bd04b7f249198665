/*
 * Gives each test its own World, short builders for bodies and colliders, and a component that
 * logs contact callbacks. Tests place objects through object, ball and wall, which create them in
 * the fixture's one world, then call step to run whole frames of kStep seconds. A Recorder2D on an
 * object turns callbacks into log lines as those frames run, and count tallies them by kind
 * afterwards.
 */
#pragma once
// A world with helpers to lay out 2D bodies and step it in fixed frames.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/hinge_joint2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"

namespace calmbox_test {

using namespace engine;

// Writes every callback it gets as "<kind> <other object>" and can run a hook on each.
class Recorder2D : public Component, public CollisionListener2D, public TriggerListener2D {
public:
    std::vector<std::string> log;
    std::vector<Collision2D> collisions;
    std::function<void(const std::string& kind, GameObject& other)> hook;

    void onCollisionEnter2D(const Collision2D& c) override { note("enter", c); }
    void onCollisionStay2D(const Collision2D& c) override { note("stay", c); }
    void onCollisionExit2D(const Collision2D& c) override { note("exit", c); }
    void onTriggerEnter2D(Collider2D& o) override { noteTrigger("tenter", o); }
    void onTriggerStay2D(Collider2D& o) override { noteTrigger("tstay", o); }
    void onTriggerExit2D(Collider2D& o) override { noteTrigger("texit", o); }

    int count(const std::string& kind) const {
        int n = 0;
        // The added space makes the prefix cover the whole kind. Searching from position 0 means
        // "enter " matches "enter Wall" but not "tenter Wall".
        for (const auto& l : log) n += l.rfind(kind + " ", 0) == 0;
        return n;
    }

private:
    void note(const char* kind, const Collision2D& c) {
        log.push_back(std::string(kind) + " " + c.gameObject()->name);
        collisions.push_back(c);
        // The entry is stored before the hook runs, so a hook that reads the log finds its own
        // callback there. Calling an empty std::function would throw, hence the check.
        if (hook) hook(kind, *c.gameObject());
    }
    void noteTrigger(const char* kind, Collider2D& o) {
        log.push_back(std::string(kind) + " " + o.gameObject()->name);
        if (hook) hook(kind, *o.gameObject());
    }
};

class World2DTest : public ::testing::Test {
protected:
    World world;
    static constexpr float kStep = 0.02f;

    Physics2D& physics() { return world.system<Physics2D>(); }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.frame(kStep);
    }

    GameObject* object(const std::string& name, Vec2 at, GameObject* parent = nullptr) {
        GameObject* o = world.createObject(name, parent);
        o->transform().setPosition(Vec3(at, 0));
        return o;
    }
    // A dynamic circle.
    GameObject* ball(const std::string& name, Vec2 at, float radius = 0.5f) {
        GameObject* o = object(name, at);
        o->addComponent<Rigidbody2D>();
        o->addComponent<CircleCollider2D>()->setRadius(radius);
        return o;
    }
    // A static box.
    GameObject* wall(const std::string& name, Vec2 at, Vec2 size) {
        GameObject* o = object(name, at);
        // Sizes are full widths, not half extents: a wall at x = 2 with width 1 spans 1.5 to 2.5.
        o->addComponent<BoxCollider2D>()->setSize(size);
        return o;
    }
};

}  // namespace calmbox_test

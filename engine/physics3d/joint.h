#pragma once
// Joins this object's rigidbody to another body, or to the world when there is none. The
// joint is anchored in the poses the bodies have when it is first made; it keeps that anchor
// when a body gets new colliders or mass, and takes a new one after a body leaves the
// simulation or a joint setting changes.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

namespace detail {
struct Joint3D;
class World3D;
}  // namespace detail

class Rigidbody;

class Joint : public Component {
public:
    Joint();
    ~Joint() override;

    Rigidbody* connectedBody() const { return connected_.get(); }
    void setConnectedBody(Rigidbody* body);
    // Whether the two joined bodies still collide with each other.
    bool enableCollision() const { return enableCollision_; }
    void setEnableCollision(bool on);
    // In the simulation now (both bodies are there).
    bool isConnected() const;

    void onEnable() override;
    void onDisable() override;

protected:
    // Makes the joint again at the next step, from the bodies' poses then.
    void rebuild();
    std::unique_ptr<detail::Joint3D> joint_;
    detail::World3D* world3d_ = nullptr;

private:
    friend class detail::World3D;
    Ref<Rigidbody> connected_;
    bool hasConnected_ = false;
    bool enableCollision_ = false;
};

// Holds the two bodies in the pose they had when the joint was made.
class FixedJoint : public Joint {};

}  // namespace engine

#pragma once

namespace engine {

// How two surfaces' values combine; when the two colliders ask for different ways, the
// later one in this list wins.
enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

// The surface of a 3D collider. Bullet has one friction coefficient: dynamicFriction.
struct PhysicMaterial {
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;
};

}  // namespace engine

#pragma once

namespace engine {

// The surface of a 2D collider. Two surfaces in contact use sqrt(f1 * f2) as friction and
// the larger bounciness.
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;
};

}  // namespace engine

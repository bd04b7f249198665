#pragma once
// One kind of firework burst: its shape, colours and how its stars fly. The controller's
// list of these is what a release picks from.
#include <string>

#include "engine/math/color.h"

namespace Game_13 {

enum class BurstShape {
    Peony,   // a full sphere of stars
    Ring,    // one tilted ring
    Willow,  // slow golden stars that droop and hang in long trails
    Palm,    // a few heavy comets
    Heart,   // stars flying out along a heart's outline
    Star,    // a five-pointed star
    Double,  // a sphere inside a ring of a second colour
};

struct FireworkStyle {
    std::string name;
    BurstShape shape = BurstShape::Peony;
    engine::Color colorA = engine::Color::white();
    engine::Color colorB = engine::Color::white();
    int stars = 90;
    float speed = 5.0f;      // world units a second at the start
    float lifetime = 2.2f;   // seconds a star burns
    float gravity = 1.2f;    // units a second squared, down
    float drag = 1.1f;       // fraction of speed lost a second
    int trail = 8;           // frames of trail behind each star
    bool glitter = false;    // stars twinkle as they fade
};

}  // namespace Game_13

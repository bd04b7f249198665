#pragma once
// Colour ramps and the paints that fill shapes: solid, linear, radial, or any
// function of the position (the patterns in patterns.h are paints too).
#include <functional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vec.h"

namespace engine {

struct GradientStop {
    float t = 0;
    Color color;
};

// Interpolates premultiplied colour, so a stop of clear fades without a grey fringe.
class Gradient {
public:
    Gradient(Color from, Color to) : stops_{{0.0f, from}, {1.0f, to}} {}
    // Stops are sorted by t; positions outside the first and last stop take their colour.
    explicit Gradient(std::vector<GradientStop> stops);
    Color at(float t) const;

private:
    std::vector<GradientStop> stops_;
};

class Paint {
public:
    using Function = std::function<Color(Vec2)>;

    // Implicit: a colour reads naturally wherever a paint is asked for.
    Paint(Color solid) : solid_(solid) {}
    explicit Paint(Function f) : function_(std::move(f)) {}

    static Paint linear(Vec2 from, Vec2 to, Gradient g);
    static Paint radial(Vec2 center, float radius, Gradient g);
    // Top-to-bottom over `top`..`bottom` in image rows.
    static Paint vertical(float top, float bottom, Gradient g) { return linear({0, top}, {0, bottom}, std::move(g)); }

    Color at(Vec2 p) const { return function_ ? function_(p) : solid_; }
    bool isSolid() const { return !function_; }

private:
    Color solid_;
    Function function_;
};

// Mixing of premultiplied colours: the blend of a colour and clear keeps the colour.
Color mixPremultiplied(Color a, Color b, float t);

}  // namespace engine

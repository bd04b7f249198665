#pragma once
// A strip through `points`, `width` wide, always turned towards the camera. Points are
// world positions, or local to the object when useWorldSpace is off. Colour and width
// run from the start values to the end values along the line.
#include <vector>

#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    std::vector<Vec3> points;
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor = Color::white(), endColor = Color::white();
    bool useWorldSpace = true;
    bool loop = false;  // joins the last point back to the first
    TexturePtr texture;
    BlendMode blend = BlendMode::Transparent;

    void setWidth(float w) { startWidth = endWidth = w; }
    void setColor(Color c) { startColor = endColor = c; }
    // The points in world space.
    std::vector<Vec3> worldPoints() const;

    Bounds bounds() const override;
    void collect(DrawCollector& out) const override;
};

}  // namespace engine

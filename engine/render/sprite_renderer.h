#pragma once
// Draws a sprite in the object's x-y plane, facing -z, placed by the sprite's pivot.
// Simple mode shows it at its own size (pixels / pixelsPerUnit); Sliced mode stretches it
// to `size` keeping the sprite's borders unscaled.
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Renderer {
public:
    SpritePtr sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{1, 1};  // world units, Sliced mode
    BlendMode blend = BlendMode::Transparent;

    // The drawn size in local units (before the transform's scale).
    Vec2 localSize() const;
    // The drawn rectangle in local units.
    Rect localRect() const;
    Bounds bounds() const override;
    void collect(DrawCollector& out) const override;
    void dumpFields(nlohmann::json& fields) const override;
};

}  // namespace engine

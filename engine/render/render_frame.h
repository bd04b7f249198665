#pragma once
// One frame as the CPU side prepares it and a back end draws it: per camera the view,
// the clear, and draw commands in order (opaque meshes front to back, then everything
// transparent back to front by sorting layer and order). Sprites, lines, particles and
// text are already turned into world-space triangles in one shared vertex array.
// Meshes that share a mesh and material are instanced: one command draws a run of them.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/mat4.h"
#include "engine/math/rect.h"
#include "engine/render/full_screen_effect.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

enum class ClearFlags { SolidColor, Gradient, Depth, Nothing };

// A vertex of an unlit batch. `uv` has v = 0 at the top row of the texture's image.
struct BatchVertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

struct MeshDraw {
    MeshPtr mesh;
    Mat4 model;
    MaterialPtr material;
};

// Unlit, vertex-coloured triangles from the shared arrays, all with one texture.
struct BatchDraw {
    TexturePtr texture;            // none: white
    RenderTargetPtr renderTarget;  // sampled instead of `texture` when set
    BlendMode blend = BlendMode::Transparent;
    uint32_t firstIndex = 0, indexCount = 0;
    std::optional<Rect> clip;  // overlay only: window pixels, bottom-left origin
};

struct DrawCommand {
    enum class Kind : uint8_t { Mesh, Batch };
    Kind kind;
    uint32_t index;  // into RenderFrame::meshes or RenderFrame::batches
    // Meshes: this many in a row from `index`, all of one mesh, material and handedness,
    // drawn in one call. Batches: 1.
    uint32_t count = 1;
};

struct LightData {
    bool directional = true;
    Vec3 direction;  // the way the light travels (directional)
    Vec3 position;   // point lights
    Color color;     // already multiplied by the intensity
    float range = 10;
};

struct CameraPass {
    Mat4 view, projection;
    Vec3 position;
    Rect viewport;  // pixels in the target, bottom-left origin
    // Where the clear reaches: the viewport, widened to the window's sides for a screen
    // camera of a portrait scene, so the bars beside its column show the scene's backdrop.
    Rect clearArea;
    ClearFlags clear = ClearFlags::SolidColor;
    Color clearColor, clearTop;
    RenderTargetPtr target;  // none: the screen
    bool invertCulling = false;  // a mirrored view: cull front faces instead of back ones
    std::vector<FullScreenEffectPtr> effects;
    std::vector<DrawCommand> commands;
};

struct RenderFrame {
    int width = 0, height = 0;  // screen pixels
    float time = 0;
    int msaaSamples = 4;
    Color ambientSky, ambientGround;
    Color rimColor;
    std::vector<LightData> lights;
    std::vector<CameraPass> passes;  // in drawing order: render-target cameras first
    std::vector<MeshDraw> meshes;
    std::vector<BatchDraw> batches;
    std::vector<BatchDraw> overlay;  // drawn last, over every camera, in window pixels
    // The overlay begins with an opaque picture over the whole screen (a splash): the
    // cameras' passes are hidden under it and need not be drawn.
    bool overlayCoversScreen = false;
    std::vector<BatchVertex> vertices;
    std::vector<uint32_t> indices;

    void clear();
};

inline void RenderFrame::clear() {
    lights.clear();
    passes.clear();
    meshes.clear();
    batches.clear();
    overlay.clear();
    overlayCoversScreen = false;
    vertices.clear();
    indices.clear();
}

// Draws prepared frames (the GL ES back end; headless runs have none).
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void drawFrame(const RenderFrame& frame) = 0;
};

}  // namespace engine

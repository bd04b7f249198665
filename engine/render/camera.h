#pragma once
// A camera draws the layers in its cullingMask into its viewport: perspective (field of
// view) or orthographic (orthographicSize is half the view's height in world units). It
// looks along its transform's +z with +y up.
//
// Screen points are window pixels with the origin at the bottom left (like touches);
// their z is the distance in front of the camera along its view direction.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/mat4.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "engine/render/full_screen_effect.h"
#include "engine/render/render_frame.h"
#include "engine/render/render_target.h"

namespace engine {

class World;

enum class Projection { Perspective, Orthographic };

class Camera : public Component {
public:
    Projection projection = Projection::Perspective;
    float fieldOfView = 60.0f;      // vertical, degrees
    float orthographicSize = 5.0f;  // half the view's height
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    ClearFlags clearFlags = ClearFlags::SolidColor;
    Color backgroundColor = Color::hex(0x2B3350);
    Color backgroundTop = Color::hex(0x4A5680);  // top of a Gradient clear
    float depth = 0;                         // cameras draw in increasing depth
    uint32_t cullingMask = 0xFFFFFFFFu;      // bit n: layer n is drawn
    Rect viewport{0, 0, 1, 1};               // part of the target, 0..1, bottom-left origin
    // A screen camera of a portrait scene draws across the whole window instead of its
    // column: the same picture in the column, the scene's room continuing beside it (the
    // projection keeps its vertical view and widens). Touches still start in the column.
    bool spansWindow = false;
    RenderTargetPtr targetTexture;           // none: the screen
    std::vector<FullScreenEffectPtr> effects;

    bool orthographic() const { return projection == Projection::Orthographic; }
    void setOrthographic(bool on) { projection = on ? Projection::Orthographic : Projection::Perspective; }

    // The enabled camera tagged "MainCamera", else the first enabled one; null if none.
    static Camera* main();
    static Camera* main(const World& world);
    // Enabled cameras in drawing order.
    static std::vector<Camera*> allCameras(const World& world);

    // The viewport in pixels of the target: of targetTexture, or of the scene's play area
    // on the screen (World::playArea), so a portrait scene's world sizes from its column;
    // of the play area widened to the window's sides when it spans the window.
    Rect pixelRect() const;
    float aspect() const;
    Mat4 worldToCameraMatrix() const;
    Mat4 projectionMatrix() const;

    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 screenToWorldPoint(Vec3 screen) const;
    Vec3 worldToViewportPoint(Vec3 world) const;
    Vec3 viewportToWorldPoint(Vec3 viewport) const;
    Vec3 screenToViewportPoint(Vec3 screen) const;
    Vec3 viewportToScreenPoint(Vec3 viewport) const;
    // From the camera (the near plane for perspective, the view plane for orthographic)
    // through the point.
    Ray screenPointToRay(Vec2 screen) const;
    Ray screenPointToRay(Vec3 screen) const { return screenPointToRay(screen.xy()); }
    Ray viewportPointToRay(Vec2 viewport) const;

    // World units that one screen pixel covers at `distance` in front of the camera.
    float worldUnitsPerPixel(float distance) const;

    void awake() override;
    void onDestroy() override;

private:
    Vec2 targetSize() const;
    Vec3 viewToWorld(Vec3 v) const;
    Vec3 worldToView(Vec3 w) const;
};

}  // namespace engine

#pragma once
// A camera draws the layers in its cullingMask into its viewport: perspective (field of
// view) or orthographic (orthographicSize is half the view's height in world units). It
// looks along its transform's +z with +y up.
//
// Screen points are window pixels with the origin at the bottom left (like touches);
// their z is the distance in front of the camera along its view direction.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/mat4.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "engine/render/full_screen_effect.h"
#include "engine/render/material.h"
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
    // A view and a projection of the caller's own (a mirror's; an oblique near plane) in
    // place of those made from the transform and the fields above. Only drawing uses
    // them: touches and screen conversions keep to the transform and the fields.
    std::optional<Mat4> customView, customProjection;
    // Culls front faces instead of back ones: a mirrored view turns every face round.
    bool invertCulling = false;
    // Every mesh this camera draws is drawn with this material instead of its own (a
    // mask of the objects on its layers, say). Sprites and text keep their own look.
    MaterialPtr replacementMaterial;

    // Draws once in this frame's rendering, even while the camera is disabled: a camera
    // that draws only when asked (a mask or a reflection into its target).
    void render() { renderRequested_ = true; }
    bool renderRequested() const { return renderRequested_; }
    void clearRenderRequest() { renderRequested_ = false; }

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
    // What drawing uses: the custom view and projection when set, else the two above.
    Mat4 drawingView() const { return customView ? *customView : worldToCameraMatrix(); }
    Mat4 drawingProjection() const { return customProjection ? *customProjection : projectionMatrix(); }
    // `projection` with its near plane replaced by `plane` (camera space, a x + b y + c z + d,
    // the kept side positive), keeping the far corners: oblique near-plane clipping, as a
    // mirror uses to leave out what lies behind its surface.
    static Mat4 obliqueNearPlane(const Mat4& projection, Vec4 plane);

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
    bool renderRequested_ = false;
    Vec2 targetSize() const;
    Vec3 viewToWorld(Vec3 v) const;
    Vec3 worldToView(Vec3 w) const;
};

}  // namespace engine

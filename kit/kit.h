#pragma once
// The toy kit: the one header a toy or game includes to reach the app. It gives what
// every toy needs and would otherwise write again:
//
//   void buildMyToyScene(engine::World& world) {
//       kit::addMainCamera(world, {0, 0, -10});
//       ... the toy's own objects and components ...
//       kit::addOverlay(world);               // home, favourite, sound and vibration
//   }
//   void MyController::update() {
//       for (const kit::TouchHit& t : kit::sceneHits(world(), 30.0f, 1u << kLayer)) {
//           kit::playEffect(popClip);        // silent while the overlay's sound is off
//           kit::vibrate(world());            // only while vibration is on
//       }
//   }
//
// Switch rule: every sound a toy makes obeys the overlay's sound switch (play through
// playEffect, playOneShot or play, or ask soundOn()); a game with a sound setting of its
// own obeys both. A toy whose rules never read the switch says so in its entry
// (SceneInfo::ignoresSoundSwitch).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/art/image.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/input/input.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vec.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "kit/icons.h"
#include "kit/main_canvas.h"
#include "kit/arcade.h"
#include "kit/store_page.h"

namespace engine {
class AudioSource;
class GameObject;
class TextView;
class World;
}  // namespace engine

namespace kit {

// ---- The overlay --------------------------------------------------------------------

// Adds the in-game overlay bar (and the scene's shared effect player) to the scene being
// built. Call it last in the builder, so the bar draws over the toy's own UI.
MainCanvas& addOverlay(engine::World& world);
// How far down the overlay's bar reaches, in window pixels from the top, for the screen
// the scene is shown on (a landscape entry counts the turned screen). A toy's own content
// starts below it.
int barBottomPixels(const engine::World& world);
// The window area below the bar, in window pixels with a top-left origin.
engine::Rect areaBelowBar(const engine::World& world);

// ---- Effects and vibration, obeying the overlay's switches --------------------------

// The overlay's switches; both read false in a scene without an overlay.
bool soundOn();
bool vibrationOn();
// Plays `clip` once, over earlier effects, on the scene's shared player; nothing while
// the sound is off.
void playEffect(const engine::ClipPtr& clip);
// Plays `clip` once on a toy's own source (its volume, pitch, pan); nothing while off.
void playOneShot(engine::AudioSource& source, const engine::ClipPtr& clip, float volumeScale = 1.0f);
// Starts a source's own clip (a loop, say) unless it is playing already or sound is off.
void play(engine::AudioSource& source);
// A soft tap for a menu's own buttons (the hub's tiles and tabs). A menu has no overlay,
// so it obeys the stored sound switch the overlays show; in a scene with an overlay, that.
void playTap(engine::World& world);
// Vibrates the device while the overlay's vibration switch is on.
void vibrate(engine::World& world);

// ---- Touches that reach the scene ---------------------------------------------------

// This frame's touches that are not on the UI (a finger that landed on a button stays
// the UI's until it lifts). Positions are in the engine's screen pixels (bottom-left).
std::vector<engine::Touch> sceneTouches(const engine::World& world);
// This frame's touches of fingers that landed in the scene, followed wherever they go: a
// drag that passes over the bar, a button or a hint stays the scene's until it lifts, so
// a toy holding something always sees the finger's release.
std::vector<engine::Touch> sceneFingers(const engine::World& world);
// The primary pointer (the first finger) if it went down on the scene this frame: for the
// toys that answer one finger only, however many land.
std::optional<engine::Touch> scenePointerDown(const engine::World& world);
// Whether a finger went down on the UI; it stays the UI's until it lifts, wherever it
// moves (for a toy whose drags may pass over its buttons, like the cube's orbit).
bool landedOnUI(const engine::World& world, int fingerId);
// A touch of this frame and what the main camera's ray through it hit.
struct TouchHit {
    engine::Touch touch;
    engine::RaycastHit hit;
};
// One 3D hit per finger for the scene touches in `phases` (began and moved by default),
// up to `range` world units against `layers`; fingers that hit nothing are left out.
inline constexpr unsigned kBeganOrMoved = 1u << static_cast<int>(engine::TouchPhase::Began) |
                                          1u << static_cast<int>(engine::TouchPhase::Moved);
std::vector<TouchHit> sceneHits(engine::World& world, float range = engine::Physics3D::kInfinity,
                                uint32_t layers = engine::Physics3D::kAllLayers, unsigned phases = kBeganOrMoved);

// The place of a scene's tile among the hub's tiles (the hub colours tile i with
// palette::pastel(i)); 0 for a scene without a tile.
int hubTileIndex(const engine::World& world, const std::string& sceneName);

// ---- Buttons and references ---------------------------------------------------------

// A reference to a component whose type is deduced: `auto controller = kit::refTo(c);`.
template <class C>
engine::Ref<C> refTo(C* component) {
    return component ? component->template ref<C>() : engine::Ref<C>();
}
// Calls `method` on the component when the button is clicked, through a reference, so a
// click after the component is gone does nothing.
template <class C>
void bind(engine::Button* button, C* component, void (C::*method)()) {
    if (!button) return;
    engine::Ref<C> target = refTo(component);
    button->onClick.addListener([target, method] {
        if (C* c = target.get()) (c->*method)();
    });
}
// A round home button (the shared house icon) under `parent`, placed at `anchor` of the
// parent with `offset` in reference pixels. Clicking it loads the hub.
engine::Button* addHomeButton(engine::World& world, engine::GameObject* parent, engine::Vec2 anchor,
                              engine::Vec2 offset, float size = 120);

// ---- The shared icon set ------------------------------------------------------------

using Icon = HubIcon;
// An icon glyph (ink on clear) and the round face the overlay puts behind it.
engine::SpritePtr iconSprite(Icon icon);
engine::SpritePtr roundButtonSprite();

// ---- Scene set-up -------------------------------------------------------------------

// The colour of the active scene's hub tile (an inner scene's: its entry's), so a toy can
// dress itself in it; the first pastel outside the table.
engine::Color tileColor(const engine::World& world);

// A sprite of a whole painted image. `border` (left, bottom, right, top, in pixels) is
// the nine-slice edge that stays unscaled when the sprite is drawn sliced.
engine::SpritePtr spriteFromImage(engine::Image image, const std::string& name, float pixelsPerUnit = 100.0f,
                                  engine::Vec4 border = {});
// A one-line hint centred near the bottom of `parent` (a canvas's root): how to play. It takes
// no touches: a swipe that starts on it reaches the scene.
engine::TextView* addHint(engine::World& world, engine::GameObject* parent, const std::string& text,
                          engine::Color color);
// A texture of a whole painted image, named for the dump; `wrap` Repeat for a tiled one.
engine::TexturePtr textureFromImage(engine::Image image, const std::string& name,
                                    engine::WrapMode wrap = engine::WrapMode::Clamp);
// A lit material showing `image` repeated `scale` times across each face (its texture,
// named `textureName`, repeats and filters linearly); `specular` black for a matte surface.
engine::MaterialPtr tiledMaterial(engine::Image image, const std::string& textureName, engine::Vec2 scale,
                                  const std::string& name, engine::Color specular = engine::Color::black());
// A plain lit material in `color` with its own highlight: `shininess` how tight it is,
// `specular` its colour.
engine::MaterialPtr shinyMaterial(engine::Color color, float shininess, engine::Color specular);
// The scene's main camera ("Main Camera", tagged MainCamera) at `position` looking along
// +z, or at `lookAt` when given.
engine::Camera* addMainCamera(engine::World& world, engine::Vec3 position,
                              engine::Color background = engine::Color::hex(0x2B3350));
engine::Camera* addMainCamera(engine::World& world, engine::Vec3 position, engine::Vec3 lookAt,
                              engine::Color background);
// A band of the window's height, from `bottom` to `top` (0..1 from the bottom), that
// only clears: beside a portrait column in a wide window only the clears show, so bands
// continue the scene's floor, wall or sky there: a flat colour, or a fade from
// `bottomColor` to `topColor`.
struct BackdropBand {
    BackdropBand(std::string name, float bottom, float top, engine::Color color);
    BackdropBand(std::string name, float bottom, float top, engine::Color bottomColor, engine::Color topColor);
    std::string name;
    float bottom = 0;
    float top = 1;
    engine::ClearFlags clearFlags = engine::ClearFlags::SolidColor;
    engine::Color backgroundColor;
    engine::Color backgroundTop;  // of a fade only
};
// Adds each band as a full-width camera that draws nothing, drawn just before `main`; a
// main camera that should show the bands behind its own scene clears depth only. Returns
// the band cameras in the given order.
std::vector<engine::Camera*> addBackdropBands(engine::World& world, const engine::Camera& main,
                                              const std::vector<BackdropBand>& bands);
// A key light and a dimmer, cooler fill light, both directional, aimed by Euler angles.
struct Lights {
    engine::Light* key = nullptr;
    engine::Light* fill = nullptr;
};
Lights addKeyAndFillLights(engine::World& world, engine::Vec3 keyAngles, float keyIntensity, engine::Vec3 fillAngles,
                           float fillIntensity, engine::Color fillColor = engine::Color::hex(0xDCE6FF));
// `object` shows `mesh` in `material` (its MeshRenderer, returned).
engine::MeshRenderer* addMesh(engine::GameObject& object, engine::MeshPtr mesh, engine::MaterialPtr material);
// A new object `name` under `parent` (none: at the root), at `local`, showing `mesh` in
// `material`: the one call for a shaded part of a scene.
engine::GameObject* addMeshObject(engine::World& world, const std::string& name, engine::GameObject* parent,
                                  engine::MeshPtr mesh, engine::MaterialPtr material, engine::Vec3 local = {});
// The same, turned by the local Euler angles `localAngles` (degrees).
engine::GameObject* addMeshObject(engine::World& world, const std::string& name, engine::GameObject* parent,
                                  engine::MeshPtr mesh, engine::MaterialPtr material, engine::Vec3 local,
                                  engine::Vec3 localAngles);
// A soft round shadow lying flat (facing up) at `ground`, `size` world units across;
// `look` replaces the kit's own soft grey when given.
engine::MeshRenderer* addContactShadow(engine::World& world, const std::string& name, engine::Vec3 ground,
                                       engine::Vec2 size, engine::MaterialPtr look = nullptr);

}  // namespace kit

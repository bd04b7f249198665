/*
 * Wraps the engine in short helpers for overlay switches, sounds, scene touches and scene
 * building. The switch readers look up the overlay in the current world on each call, and the
 * sound and vibration helpers build on them, so a toggle counts from the next call. The touch
 * helpers start from the frame's input and drop what belongs to the UI or began outside the play
 * area; sceneHits and scenePointerDown narrow that list further. The builders create objects in
 * the given world and return raw pointers for further tuning. Only the tap clip and the contact
 * shadow's material are kept between calls.
 */
#include "kit/kit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/art/gradient.h"
#include "engine/art/paint.h"
#include "engine/art/palette.h"
#include "engine/art/shape.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_view.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_system.h"
#include "kit/art/kit_sprites.h"
#include "engine/services/app_settings.h"
#include "engine/services/preferences.h"
#include "engine/services/url_opener.h"
#include "kit/sound_base.h"

namespace kit {

MainCanvas& addOverlay(engine::World& world) { return *addMainCanvas(world); }

int barBottomPixels(const engine::World& world) {
    // The bar's bottom edge in the overlay's 1080x1920 reference layout, scaled as the
    // canvas scales it into the scene's play area.
    const engine::Rect area = world.playArea();
    // The smaller ratio wins, so the whole reference layout fits. A 540x1920 area gives min(0.5,
    // 1) = 0.5, and the bar takes half its reference height.
    const float scale = std::min(area.width / 1080.0f, area.height / 1920.0f);
    // Rounded up, so a fraction of a pixel never leaves content under the bar's edge.
    return static_cast<int>(std::ceil(MainCanvas::kBarBottom * scale));
}

engine::Rect areaBelowBar(const engine::World& world) {
    const engine::Rect area = world.playArea();
    const float top = static_cast<float>(barBottomPixels(world));
    // The height is held at zero, so a very short play area gives an empty rectangle and not a
    // negative one.
    return {area.x, top, area.width, std::max(0.0f, area.height - top)};
}

namespace {

// Quiet lookups: a bare test world without an overlay is silent, not an error.
template <class T>
T* sceneOne() {
    // Uses the current world, which is why soundOn, playEffect and the others need no world
    // argument. With no current world the result is null.
    engine::World* world = engine::World::current();
    return world ? world->findObjectOfType<T>() : nullptr;
}

}  // namespace

bool soundOn() {
    const MainCanvas* overlay = sceneOne<MainCanvas>();
    return overlay && overlay->isSound;
}

bool vibrationOn() {
    const MainCanvas* overlay = sceneOne<MainCanvas>();
    return overlay && overlay->isVibration;
}

void playEffect(const engine::ClipPtr& clip) {
    // The switch is not tested here as it is in playOneShot and play: the clip goes straight to
    // the scene's SoundBase, and without one the call does nothing.
    if (SoundBase* sound = sceneOne<SoundBase>()) sound->Play_Audio_Effect(clip);
}

void playOneShot(engine::AudioSource& source, const engine::ClipPtr& clip, float volumeScale) {
    if (soundOn() && clip) source.playOneShot(clip, volumeScale);
}

void play(engine::AudioSource& source) {
    // The isPlaying test lets a toy call this every frame without restarting its loop. The switch
    // is read only when starting; a source that is already running is left alone.
    if (soundOn() && !source.isPlaying()) source.play();
}

void playTap(engine::World& world) {
    // The overlay's live switch decides when the world has an overlay, otherwise the stored one.
    // With nothing stored the default of 1 counts as on, so taps sound on a first launch.
    const bool on = world.findObjectOfType<MainCanvas>() ? soundOn()
                                                         : engine::preferences().getInt(MainCanvas::Key_Sound, 1) == 1;
    if (!on) return;
    // Synthesised on the first audible tap and shared by all later ones.
    static const engine::ClipPtr tap = engine::synth::click(engine::synth::ClickStyle::PushButton, 3);
    // The player is found again by its name, so later taps reuse one object. Another object called
    // "TapSound" would be taken for it.
    engine::GameObject* player = world.find("TapSound");
    if (!player) {
        // It outlives scene loads, so a tile's tap is not cut off by the game it opens.
        player = world.createObject("TapSound");
        player->addComponent<engine::AudioSource>()->playOnAwake = false;
        world.dontDestroyOnLoad(player);
    }
    if (auto* source = player->getComponent<engine::AudioSource>()) source->playOneShot(tap, 0.45f);
}

void vibrate(engine::World& world) {
    if (vibrationOn()) world.system<engine::Input>().vibrate();
}

std::vector<engine::Touch> sceneTouches(const engine::World& world) {
    std::vector<engine::Touch> out;
    const auto* ui = world.findSystem<engine::UISystem>();
    const auto* input = world.findSystem<engine::Input>();
    // No input system means no touches, while a missing UI system only means that no touch is
    // filtered out as being on the UI.
    if (!input) return out;
    // A finger that lands beside a portrait scene's column reaches nothing.
    const engine::Rect area = world.playArea();
    // The area test uses the landing point, not the current one, so a finger that began inside the
    // play area is still reported after it slides out of it.
    for (const engine::Touch& t : input->touches())
        if ((!ui || !ui->pointerOverUI(t.fingerId)) && area.contains(t.startPosition)) out.push_back(t);
    return out;
}

std::vector<engine::Touch> sceneFingers(const engine::World& world) {
    std::vector<engine::Touch> out;
    const auto* ui = world.findSystem<engine::UISystem>();
    const auto* input = world.findSystem<engine::Input>();
    if (!input) return out;
    const engine::Rect area = world.playArea();
    // Differs from sceneTouches in one test: it asks where the press began, not whether the finger
    // is over the UI now. A drag that crosses a button therefore stays in this list.
    for (const engine::Touch& t : input->touches())
        if ((!ui || !ui->pressStartedOnUI(t.fingerId)) && area.contains(t.startPosition)) out.push_back(t);
    return out;
}

std::optional<engine::Touch> scenePointerDown(const engine::World& world) {
    const auto* input = world.findSystem<engine::Input>();
    if (!input || !input->pointerDown()) return std::nullopt;
    // The primary finger may have gone down on the UI or outside the play area. sceneTouches has
    // then dropped it, the loop finds no match and the result is empty.
    for (const engine::Touch& t : sceneTouches(world))
        if (t.fingerId == input->pointerFingerId() && t.phase == engine::TouchPhase::Began) return t;
    return std::nullopt;
}

bool landedOnUI(const engine::World& world, int fingerId) {
    const auto* ui = world.findSystem<engine::UISystem>();
    return ui && ui->pressStartedOnUI(fingerId);
}

std::vector<TouchHit> sceneHits(engine::World& world, float range, uint32_t layers, unsigned phases) {
    std::vector<TouchHit> out;
    engine::Camera* camera = engine::Camera::main(world);
    if (!camera) return out;
    auto& physics = world.system<engine::Physics3D>();
    for (const engine::Touch& t : sceneTouches(world)) {
        // Each phase owns the bit at its enum value: a phase of value 2 is tested against 1 << 2 =
        // 4. Build `phases` the same way, as kBeganOrMoved does.
        if (!(phases & (1u << static_cast<int>(t.phase)))) continue;
        engine::RaycastHit hit = physics.raycast(camera->screenPointToRay(engine::Vec3(t.position, 0)), range, layers);
        // A finger adds at most one entry, so the result can be shorter than the touch list but
        // keeps its order.
        if (hit) out.push_back({t, hit});
    }
    return out;
}

engine::Button* addHomeButton(engine::World& world, engine::GameObject* parent, engine::Vec2 anchor,
                              engine::Vec2 offset, float size) {
    engine::Button* home = engine::createButton(world, "HomeButton", parent, roundButtonSprite());
    engine::rectOf(home)->place(anchor, offset, {size, size});
    engine::ImageView* icon = engine::createImage(world, "Icon", home->gameObject(), iconSprite(Icon::Home));
    // The icon covers the middle of the button; it must not take the press meant for the button
    // under it.
    icon->raycastTarget = false;
    // An inset of 23% on each side: a 120-unit button has 27.6 of margin all round and a glyph of
    // 64.8.
    engine::rectOf(icon)->stretch({size * 0.23f, size * 0.23f}, {-size * 0.23f, -size * 0.23f});
    engine::World* w = &world;
    // Scene 0 is the hub. The listener holds a plain pointer, so the world must outlive the
    // button.
    home->onClick.addListener([w] { w->loadScene(0); });
    return home;
}

void openStorePage() {
    engine::url::open(engine::settings::getString(kStorePageSetting, kDefaultStorePage));
}

engine::SpritePtr iconSprite(Icon icon) { return hubIconSprite(icon); }
// The leading :: is essential: without it the name would resolve to this very function, which
// would call itself without end.
engine::SpritePtr roundButtonSprite() { return ::roundButtonSprite(); }

int hubTileIndex(const engine::World& world, const std::string& sceneName) {
    int index = 0;
    for (const engine::SceneInfo& row : world.sceneTable()) {
        // The hub itself and rows kept off it take no number. With the rows hub, A, hidden B, C,
        // tile A is 0 and C is 1. This count has to match the order in which the hub lays out its
        // tiles, or the colours drift apart.
        if (row.buildIndex == 0 || !row.showOnHub) continue;
        if (row.name == sceneName) return index;
        ++index;
    }
    // An unknown scene gets the same 0 as the first tile, so the result cannot tell whether a
    // scene has a tile.
    return 0;
}

engine::Color tileColor(const engine::World& world) {
    const engine::Scene* scene = world.activeScene();
    const engine::SceneInfo* info = scene ? world.sceneInfo(scene->buildIndex()) : nullptr;
    if (!info) return engine::palette::pastel(0);
    // An inner scene has no tile of its own and names its entry in hubEntry; looking up that name
    // gives both scenes one colour.
    return engine::palette::pastel(hubTileIndex(world, info->hubEntry.empty() ? info->name : info->hubEntry));
}

engine::SpritePtr spriteFromImage(engine::Image image, const std::string& name, float pixelsPerUnit,
                                  engine::Vec4 border) {
    engine::SpritePtr sprite = engine::Sprite::whole(textureFromImage(std::move(image), name), pixelsPerUnit);
    sprite->border = border;
    return sprite;
}

namespace {

// Sets no rotation, so the camera keeps a new object's facing until the lookAt overload turns it.
engine::Camera* mainCamera(engine::World& world, engine::Vec3 position, engine::Color background) {
    engine::GameObject* o = world.createObject("Main Camera");
    o->tag = "MainCamera";
    o->transform().setPosition(position);
    auto* camera = o->addComponent<engine::Camera>();
    camera->backgroundColor = background;
    return camera;
}

// The kind of light is not set, so this relies on a new Light being directional.
engine::Light* directional(engine::World& world, const char* name, engine::Vec3 angles, float intensity) {
    engine::GameObject* o = world.createObject(name);
    o->transform().setEulerAngles(angles);
    auto* light = o->addComponent<engine::Light>();
    light->intensity = intensity;
    return light;
}

engine::MaterialPtr softShadow() {
    // Built once and shared by every shadow that uses the default look, so changing it through one
    // renderer changes them all. Pass a `look` to addContactShadow for a shadow that should
    // differ.
    static const engine::MaterialPtr material = [] {
        const int size = 128;
        const float c = size * 0.5f;
        engine::Image image(size, size);
        const engine::Color shade(0.16f, 0.18f, 0.24f, 0.42f);
        // The shade fades from 0.42 alpha at the centre to nothing at the rim. The gradient and
        // the circle have the same radius, so no hard edge shows.
        engine::Gradient fade({{0.0f, shade}, {0.5f, shade.withAlpha(0.2f)}, {1.0f, shade.withAlpha(0.0f)}});
        engine::fillShape(image, engine::Shape::circle({c, c}, c), engine::Paint::radial({c, c}, c, fade));
        auto texture = std::make_shared<engine::Texture>(std::move(image));
        texture->name = "ContactShadow";
        auto m = engine::Material::unlit(engine::Color::white(), texture);
        // Without blending, the fade and the clear corners of the square texture would be drawn as
        // solid surface.
        m->blend = engine::BlendMode::Transparent;
        m->name = "ContactShadow";
        return m;
    }();
    return material;
}

}  // namespace

engine::Camera* addMainCamera(engine::World& world, engine::Vec3 position, engine::Color background) {
    return mainCamera(world, position, background);
}

engine::Camera* addMainCamera(engine::World& world, engine::Vec3 position, engine::Vec3 lookAt,
                              engine::Color background) {
    engine::Camera* camera = mainCamera(world, position, background);
    // The position is already set at this point, and it must be, since the direction is worked out
    // from it.
    camera->transform().lookAt(lookAt);
    return camera;
}

engine::TextView* addHint(engine::World& world, engine::GameObject* parent, const std::string& text,
                          engine::Color color) {
    engine::TextView* hint = engine::createText(world, "Hint", parent, text, 40);
    hint->alignment = engine::TextAnchor::MiddleCenter;
    hint->color = color;
    // It sits where an upward swipe starts: a finger on it belongs to the scene.
    hint->raycastTarget = false;
    // Anchored to the middle of the parent's bottom edge and raised by 90, so it keeps its
    // distance from the bottom on any height of canvas.
    engine::rectOf(hint)->place({0.5f, 0.0f}, {0, 90}, {700, 70});
    return hint;
}

engine::TexturePtr textureFromImage(engine::Image image, const std::string& name, engine::WrapMode wrap) {
    auto texture = std::make_shared<engine::Texture>(std::move(image), engine::FilterMode::Linear, wrap);
    texture->name = name;
    return texture;
}

engine::MaterialPtr tiledMaterial(engine::Image image, const std::string& textureName, engine::Vec2 scale,
                                  const std::string& name, engine::Color specular) {
    auto mat = engine::Material::lit(engine::Color::white());
    // Repeat is needed because a scale above 1 samples past the image's edge; clamping would smear
    // the border pixels across the rest of the face.
    mat->texture = textureFromImage(std::move(image), textureName, engine::WrapMode::Repeat);
    mat->textureScale = scale;
    mat->name = name;
    mat->specular = specular;
    return mat;
}

engine::MaterialPtr shinyMaterial(engine::Color color, float shininess, engine::Color specular) {
    auto mat = engine::Material::lit(color);
    mat->shininess = shininess;
    mat->specular = specular;
    return mat;
}

BackdropBand::BackdropBand(std::string name_, float bottom_, float top_, engine::Color color)
    : name(std::move(name_)), bottom(bottom_), top(top_), backgroundColor(color) {}

// Choosing this constructor is what makes the band a fade. The one-colour constructor leaves
// clearFlags at SolidColor, and backgroundTop is then never copied to the camera.
BackdropBand::BackdropBand(std::string name_, float bottom_, float top_, engine::Color bottomColor,
                           engine::Color topColor)
    : name(std::move(name_)),
      bottom(bottom_),
      top(top_),
      clearFlags(engine::ClearFlags::Gradient),
      backgroundColor(bottomColor),
      backgroundTop(topColor) {}

std::vector<engine::Camera*> addBackdropBands(engine::World& world, const engine::Camera& main,
                                              const std::vector<BackdropBand>& bands) {
    std::vector<engine::Camera*> cameras;
    for (const BackdropBand& b : bands) {
        auto* band = world.createObject(b.name)->addComponent<engine::Camera>();
        // The viewport takes a height, not a top edge: a band from 0.25 to 0.6 becomes y 0.25 with
        // height 0.35.
        band->viewport = engine::Rect(0, b.bottom, 1, b.top - b.bottom);
        // An empty mask matches no layer, so the camera clears its strip and draws no objects.
        band->cullingMask = 0;
        // A lower depth draws earlier, so the main camera comes out on top. All bands share this
        // depth, and nothing here orders two that overlap.
        band->depth = main.depth - 1;
        band->clearFlags = b.clearFlags;
        band->backgroundColor = b.backgroundColor;
        if (b.clearFlags == engine::ClearFlags::Gradient) band->backgroundTop = b.backgroundTop;
        cameras.push_back(band);
    }
    return cameras;
}

Lights addKeyAndFillLights(engine::World& world, engine::Vec3 keyAngles, float keyIntensity, engine::Vec3 fillAngles,
                           float fillIntensity, engine::Color fillColor) {
    Lights lights;
    lights.key = directional(world, "Key Light", keyAngles, keyIntensity);
    lights.fill = directional(world, "Fill Light", fillAngles, fillIntensity);
    // Only the fill light is tinted; the key light keeps the default colour of a new Light.
    lights.fill->color = fillColor;
    return lights;
}

engine::MeshRenderer* addMesh(engine::GameObject& object, engine::MeshPtr mesh, engine::MaterialPtr material) {
    auto* renderer = object.addComponent<engine::MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->material = std::move(material);
    return renderer;
}

engine::GameObject* addMeshObject(engine::World& world, const std::string& name, engine::GameObject* parent,
                                  engine::MeshPtr mesh, engine::MaterialPtr material, engine::Vec3 local) {
    engine::GameObject* o = world.createObject(name, parent);
    addMesh(*o, std::move(mesh), std::move(material));
    // The parent was given at creation, so this position is relative to it; for an object at the
    // root it is the world position.
    o->transform().setLocalPosition(local);
    return o;
}

engine::GameObject* addMeshObject(engine::World& world, const std::string& name, engine::GameObject* parent,
                                  engine::MeshPtr mesh, engine::MaterialPtr material, engine::Vec3 local,
                                  engine::Vec3 localAngles) {
    // Placing is left to the overload above. Turning afterwards is about the object's own origin
    // and does not move it.
    engine::GameObject* o = addMeshObject(world, name, parent, std::move(mesh), std::move(material), local);
    o->transform().setLocalEulerAngles(localAngles);
    return o;
}

engine::MeshRenderer* addContactShadow(engine::World& world, const std::string& name, engine::Vec3 ground,
                                       engine::Vec2 size, engine::MaterialPtr look) {
    engine::GameObject* o = world.createObject(name);
    o->transform().setPosition(ground);
    // Turned a quarter about x, the upright quad lies flat and its local y runs along world z. A
    // size of {2, 3} therefore covers 2 units in x and 3 in z.
    o->transform().setEulerAngles({90, 0, 0});
    o->transform().setLocalScale({size.x, size.y, 1});
    auto* renderer = o->addComponent<engine::MeshRenderer>();
    renderer->mesh = engine::primitiveMesh(engine::PrimitiveType::Quad);
    // Evaluated per call, so the shared material is only built once a shadow without its own look
    // is added.
    renderer->material = look ? std::move(look) : softShadow();
    return renderer;
}

}  // namespace kit

/*
 * Puts the snow globe together as a world of objects. Everything solid hangs under one parent,
 * which the controller turns, while the snow is a separate object that stays still and simulates
 * its flakes in world units. Meshes, materials and clips come from the shared art, so building the
 * scene again reuses them; only the snow's mesh is made anew, because it is rewritten as the
 * flakes move.
 */
#include "toys/snowball/scene.h"

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "kit/kit.h"
#include "toys/snowball/SnowBallController.h"
#include "toys/snowball/SnowFall.h"
#include "toys/snowball/art.h"

namespace Game_47 {

namespace {

using engine::Vec3;

// The glass sits in the base's lip; its centre is where a 1.5 ball meets a 1.1 ring at 0.86.
constexpr Vec3 kGlassCentre{0, 1.88f, 0};
constexpr float kGlassRadius = 1.5f;

// The position is relative to the parent, so the tree turns with the globe. One scale on the tree
// object shrinks trunk and needles together and keeps them joined.
void addFir(engine::World& w, engine::GameObject* parent, Vec3 at, float scale) {
    const art::Globe& g = art::globe();
    engine::GameObject* tree = w.createObject("Fir", parent);
    tree->transform().setLocalPosition(at);
    tree->transform().setLocalScale({scale, scale, scale});
    kit::addMeshObject(w, "Trunk", tree, g.trunk, g.bark, {0, 0.05f, 0});
    kit::addMeshObject(w, "Needles", tree, g.fir, g.needles, {0, 0.12f, 0});
}

}  // namespace

void buildSnowballScene(engine::World& world) {
    const art::Globe& g = art::globe();
    // In a wide window the room (the night window, the table) carries on beside the column.
    engine::Camera* camera = kit::addMainCamera(world, {0, 2.9f, -8.2f}, {0, 1.55f, 0}, engine::Color::hex(0x6F4733));
    camera->spansWindow = true;
    camera->clearFlags = engine::ClearFlags::Gradient;
    camera->backgroundTop = engine::Color::hex(0x31335A);
    camera->fieldOfView = 50;
    kit::addKeyAndFillLights(world, {40, 30, 0}, 1.0f, {15, -50, 0}, 0.45f, engine::Color::hex(0xBFD0FF));

    kit::addMeshObject(world, "Window", nullptr, engine::meshes::quad(64.0f, 34.0f), g.backdrop, {0, 6.0f, 9.0f});
    engine::GameObject* table = kit::addMeshObject(world, "Table", nullptr, engine::primitiveMesh(engine::PrimitiveType::Plane), g.table);
    table->transform().setLocalScale({8, 1, 3});
    // Raised a hair above the table, since two surfaces at one height would flicker.
    kit::addContactShadow(world, "Globe Shadow", {0, 0.01f, 0}, {4.2f, 4.2f});

    // The parent of all that turns. It stands at the origin, so its children's positions are
    // measured from the middle of the base's underside.
    engine::GameObject* snowball = world.createObject("Snowball");
    kit::addMeshObject(world, "Base", snowball, g.base, g.wood);
    kit::addMeshObject(world, "Band", snowball, engine::meshes::torus(1.535f, 0.035f, 64, 10), g.gold, {0, 0.3f, 0});
    kit::addMeshObject(world, "Ground", snowball, g.ground, g.snow);
    addFir(world, snowball, {-0.38f, 1.14f, 0.2f}, 1.0f);
    addFir(world, snowball, {0.5f, 1.08f, 0.42f}, 0.7f);
    engine::GameObject* snowman = world.createObject("Snowman", snowball);
    snowman->transform().setLocalPosition({0.3f, 1.14f, -0.35f});
    kit::addMeshObject(world, "Body", snowman, g.snowman, g.snow, {0, 0.17f, 0});
    kit::addMeshObject(world, "Head", snowman, g.head, g.snow, {0, 0.47f, 0});
    kit::addMeshObject(world, "Hat", snowman, engine::meshes::cylinder(0.085f, 0.14f, 20), g.coal, {0, 0.66f, 0});
    kit::addMeshObject(world, "Brim", snowman, engine::meshes::cylinder(0.14f, 0.02f, 24), g.coal, {0, 0.59f, 0});
    kit::addMeshObject(world, "Scarf", snowman, engine::meshes::torus(0.12f, 0.035f, 24, 8), g.scarf, {0, 0.35f, 0});
    // The cone is built along y; the quarter turn lays it down so that it points out of the face,
    // towards -z, where the camera stands.
    kit::addMeshObject(world, "Nose", snowman, g.nose, g.carrot, {0, 0.47f, -0.12f})->transform().setLocalEulerAngles({-90, 0, 0});
    kit::addMeshObject(world, "Glass", snowball, g.glass, g.glassLook, kGlassCentre);

    // The glint stays with the window's light while the globe turns under it.
    kit::addMeshObject(world, "Glint", nullptr, engine::meshes::quad(2 * kGlassRadius, 2 * kGlassRadius), g.glint,
                       kGlassCentre + Vec3{0, 0, -kGlassRadius - 0.02f});

    auto* turner = world.createObject("SnowBallController")->addComponent<SnowBallController>();
    turner->tranSnow = snowball->ref();
    // Overrides the component's default of 12; a full turn takes about 26 seconds.
    turner->speedRotate = 14.0f;

    engine::GameObject* snowObject = world.createObject("Snow");
    auto* fall = snowObject->addComponent<SnowFall>();
    fall->centre = kGlassCentre;
    // Flakes stay a little inside the glass: the limit is 1.42, and SnowFall holds them within 94
    // percent of that, about 1.33.
    fall->radius = kGlassRadius - 0.08f;
    // One height serves for the whole mound, which falls from 1.28 in the middle to 0.9 at its
    // rim.
    fall->floorY = 1.12f;
    fall->count = 160;
    fall->mesh = std::make_shared<engine::Mesh>();
    fall->mesh->name = "snow";
    // The renderer gets the same mesh object that SnowFall rewrites.
    kit::addMesh(*snowObject, fall->mesh, g.flake);
    fall->shimmer = art::shimmer();
    auto* music = snowObject->addComponent<engine::AudioSource>();
    music->clip = art::musicBox();
    music->loop = true;
    // SnowFall starts and stops the music by the sound setting, so it must not begin by itself.
    music->playOnAwake = false;
    music->volume = 0.55f;
    fall->music = music->ref<engine::AudioSource>();

    kit::addOverlay(world);
}

engine::SceneInfo entry() {
    engine::SceneInfo e;
    e.buildIndex = 44;
    e.name = "Snowball";
    e.displayName = "Snow Globe";
    e.build = buildSnowballScene;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace Game_47

/*
 * Builds the room where plates are thrown and describes it to the scene table as one row. The
 * builder sets up camera, backdrop and lights, then the solid wall and floor, then the skirting,
 * table and plate stack, which are meshes without colliders. The thrower comes after them and gets
 * its prefabs, shard sets, sounds and aiming limits as plain fields. Collision layers tie this
 * together: taps aim at the wall and floor, while plates and shards have layers of their own.
 */
#include "toys/plate-throwing/scene.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "kit/kit.h"
#include "toys/plate-throwing/DragPlate.h"
#include "toys/plate-throwing/Plate.h"
#include "toys/plate-throwing/art.h"

namespace Game_26 {

using namespace engine;

namespace {

constexpr int kTargetLayer = 8;  // the wall and the floor: what a tap aims at
constexpr int kPlateLayer = 9;
constexpr int kShardLayer = 10;
// The wall's front face: the box is 0.4 thick and centred 0.2 behind this, and the skirting's back
// touches it.
constexpr float kWallZ = 2.5f;

GameObject* box(World& world, const char* name, Vec3 center, Vec3 size, MaterialPtr look, Vec2 tiles) {
    GameObject* o = world.createObject(name);
    o->layer = kTargetLayer;
    o->transform().setPosition(center);
    // Cloned because the tiling is set on it next; on the shared material that would change every
    // other user of it.
    auto* r = kit::addMesh(*o, meshes::cube(size), look->clone());
    r->material->textureScale = tiles;
    o->addComponent<BoxCollider>()->setSize(size);
    return o;
}

Prefab platePrefab(int design) {
    return {"Plate", [design](GameObject& o) {
                const art::PlateLook& look = art::plates()[static_cast<size_t>(design)];
                o.layer = kPlateLayer;
                kit::addMesh(o, look.mesh, look.material);
                auto* hull = o.addComponent<MeshCollider>();
                hull->setConvex(true);
                hull->setMesh(art::plateHull(), {});
                auto* body = o.addComponent<Rigidbody>();
                body->setMass(0.4f);
                // A thin plate moves fast enough that discrete steps could carry it through the
                // wall between two tests.
                body->setCollisionDetectionMode(CollisionDetectionMode::Continuous);
                o.addComponent<Plate>()->design = design;
            }};
}

}  // namespace

void buildPlateThrowingScene(World& world) {
    Camera* camera = kit::addMainCamera(world, {0, 1.75f, -6.0f}, {0, 1.35f, 0}, Color::hex(0xF2E4D4));
    camera->fieldOfView = 52;
    // The bars beside the column continue the floor, the skirting and the wall.
    kit::addBackdropBands(world, *camera,
                          {{"Floor Band", 0.0f, 0.3583f, Color::hex(0xCF9E6F)},
                           {"Skirting Band", 0.3583f, 0.3806f, Color::hex(0xECE6E1)},
                           {"Wall Band", 0.3806f, 1.0f, Color::hex(0xC6D5E1)}});
    // Clears depth alone, since a colour clear here would wipe bands already drawn behind the
    // scene.
    camera->clearFlags = ClearFlags::Depth;
    kit::addKeyAndFillLights(world, {48, -25, 0}, 1.0f, {20, 40, 0}, 0.4f);

    // Both sides use 2.2 repeats a unit, giving 30.8 by 17.6, so the tiles are not stretched.
    box(world, "Wall", {0, 4.0f, kWallZ + 0.2f}, {14, 8, 0.4f}, art::wallTiles(), {14 * 2.2f, 8 * 2.2f});
    box(world, "Floor", {0, -0.2f, 0}, {14, 0.4f, 14}, art::floorBoards(), {6, 6});
    GameObject* skirt = world.createObject("Skirting");
    skirt->transform().setPosition({0, 0.09f, kWallZ - 0.03f});
    kit::addMesh(*skirt, meshes::cube({14, 0.18f, 0.06f}), art::skirting());

    // A little table with a stack of plates, where the throws come from.
    GameObject* table = world.createObject("Table");
    table->transform().setPosition({0, 0.33f, -2.2f});
    auto* top = kit::addMesh(*table, meshes::roundedBox({1.3f, 0.66f, 0.8f}, 0.05f, 3), art::floorBoards()->clone());
    top->material->color = Color::hex(0xE7C9A2);
    for (int i = 0; i < 7; ++i) {
        GameObject* stacked = world.createObject("Stacked Plate", table);
        // 0.33 is half the table's height, so plate 0 sits at its top and plate 6 at world height
        // 0.84, under the throw's start at 1.0.
        stacked->transform().setLocalPosition({0, 0.33f + 0.03f * static_cast<float>(i), 0});
        const art::PlateLook& plate = art::plates()[static_cast<size_t>(i % 3)];
        kit::addMesh(*stacked, plate.mesh, plate.material);
    }

    auto* thrower = world.createObject("DragPlate")->addComponent<DragPlate>();
    // The two lists run in parallel: one design number picks the prefab and its shards, so they
    // must be filled in the same order.
    for (int design = 0; design < static_cast<int>(art::plates().size()); ++design) {
        thrower->lstPlates.push_back(platePrefab(design));
        thrower->shards.push_back(art::plates()[static_cast<size_t>(design)].shards);
    }
    thrower->posStart = {0, 1.0f, -2.2f};
    thrower->speed = 2.2f;
    thrower->mainCamera = camera->ref<Camera>();
    // A bit mask, not a layer number: 1u << 8 is 256, which leaves out plates and shards on layers
    // 9 and 10.
    thrower->layerCheck = 1u << kTargetLayer;
    thrower->rangeCheck = 40;
    thrower->crashClips = art::crashSounds();
    thrower->throwClip = art::throwSound();
    thrower->shardLayer = kShardLayer;
    // Shards land on the floor and bounce off the wall; against one another nobody could
    // see it, and it was most of the frame once a few plates had broken.
    world.system<Physics3D>().ignoreLayerCollision(kShardLayer, kShardLayer);

    kit::addOverlay(world);
}

SceneInfo entry() {
    SceneInfo e;
    e.buildIndex = 24;
    e.name = "Nem Dia";
    e.displayName = "Plate Smash";
    e.build = buildPlateThrowingScene;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace Game_26

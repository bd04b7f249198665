/*
 * Describes how to build the small cubes and the big cube as prefabs, whose build functions fill
 * in a root object. The big cube's prefab carries the small cube's, so it can make its own pieces.
 */
#include "games/cube-puzzle/cube_templates.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "games/cube-puzzle/BigCube.h"
#include "games/cube-puzzle/cube_art.h"
#include "games/cube-puzzle/Cubelet.h"
#include "games/cube-puzzle/SmallCube.h"
#include "games/cube-puzzle/sticker_collider.h"
#include "kit/kit.h"

namespace Game_25 {
namespace {

// The sticker mesh faces +y; this turns it to face `d`.
engine::Quat stickerRotation(CubeletDirection d) {
    // A quarter turn about z carries +y to -x for West, and one about x carries it to +z for
    // North.
    switch (d) {
        case CubeletDirection::Top: return engine::Quat::identity();
        case CubeletDirection::Bottom: return engine::Quat::euler(180, 0, 0);
        case CubeletDirection::North: return engine::Quat::euler(90, 0, 0);
        case CubeletDirection::South: return engine::Quat::euler(-90, 0, 0);
        case CubeletDirection::West: return engine::Quat::euler(0, 0, 90);
        case CubeletDirection::East: return engine::Quat::euler(0, 0, -90);
        case CubeletDirection::None: break;
    }
    return engine::Quat::identity();
}

void buildSmallCube(engine::GameObject& root) {
    const CubeArt& art = cubeArt();
    engine::World& world = root.world();
    kit::addMesh(root, art.body, art.bodyMaterial);
    for (CubeletDirection d : kFaceDirections) {
        // The name is data: SmallCube reads the sticker's direction back from it.
        engine::GameObject* sticker = world.createObject(cubeletDirectionName(d), &root);
        // The plate's base lies at 0.485 - 0.004 = 0.481 from the centre, sunk slightly into the
        // body so the two surfaces don't coincide.
        sticker->transform().setLocalPosition(directionVector(d) * (kBodySize * 0.5f - 0.004f));
        sticker->transform().setLocalRotation(stickerRotation(d));
        kit::addMesh(*sticker, art.sticker, art.stickerMaterials.back());
        sticker->addComponent<Cubelet>();
        addStickerCollider(*sticker);
    }
    // Added after the stickers, because SmallCube collects its children only once.
    auto* cube = root.addComponent<SmallCube>();
    cube->materials = art.stickerMaterials;
}

}  // namespace

engine::Prefab smallCubeTemplate() { return {"SmallCube", buildSmallCube}; }

engine::Prefab bigCubeTemplate(float rotationTime, bool withSound) {
    // Both settings are captured by value, as the build function can run after this call has
    // returned.
    return {"BigCube", [rotationTime, withSound](engine::GameObject& root) {
                auto* cube = root.addComponent<BigCube>();
                cube->smallCubeTemplate = smallCubeTemplate();
                cube->rotationTime = rotationTime;
                if (withSound) cube->turnSounds = turnSounds();
            }};
}

}  // namespace Game_25

#include "toys/slime/scene.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "kit/kit.h"
#include "toys/slime/MeshDeform.h"
#include "toys/slime/MeshDeformInput.h"
#include "toys/slime/art.h"

namespace Game_20 {

namespace {

// About 5,100 vertices. A dent is about a world unit across whatever the blob's size, so
// the blob is large enough for a finger to press a dent of its own size.
constexpr int kBlobFrequency = 28;
// The mesh is about one unit across, so this is also roughly its width in world units. The
// shadow's size is derived from it and follows a change.
constexpr float kBlobScale = 4.0f;

}  // namespace

void buildSlimeScene(engine::World& world) {
    engine::Camera* camera = kit::addMainCamera(world, {0, 9.0f, -7.4f}, {0, 0.55f, 0.25f}, engine::Color::hex(0xFBEDDD));
    camera->fieldOfView = 42;
    kit::addKeyAndFillLights(world, {55, 104, 0}, 1.05f, {20, -35, 0}, 0.35f);

    engine::GameObject* table = world.createObject("Table");
    kit::addMesh(*table, engine::primitiveMesh(engine::PrimitiveType::Plane), art::tableMaterial());
    table->transform().setLocalScale({5, 1, 5});

    auto shadowLook = engine::Material::unlit(engine::Color::white(), art::contactShadow());
    shadowLook->blend = engine::BlendMode::Transparent;
    // Clear of the table's depth, so the two never fight along the quad's diagonal.
    kit::addContactShadow(world, "Blob Shadow", {0.06f, 0.05f, 0.08f}, {kBlobScale * 1.25f, kBlobScale * 1.25f},
                          shadowLook);

    engine::GameObject* slime = world.createObject("Slime");
    slime->transform().setLocalScale({kBlobScale, kBlobScale, kBlobScale});
    engine::MeshPtr blob = art::blobMesh(kBlobFrequency);
    kit::addMesh(*slime, blob, art::slimeMaterial(kit::tileColor(world)));
    std::vector<int> triangles(blob->triangles().begin(), blob->triangles().end());
    slime->addComponent<engine::MeshCollider>()->setMesh(blob->vertices(), std::move(triangles));
    slime->addComponent<MeshDeform>();

    engine::GameObject* inputObject = world.createObject("Slime Input");
    auto* input = inputObject->addComponent<MeshDeformInput>();
    auto* squish = inputObject->addComponent<engine::AudioSource>();
    squish->clip = art::squishSound();
    squish->loop = true;
    squish->playOnAwake = false;
    input->_audio = squish->ref<engine::AudioSource>();

    kit::addOverlay(world);
}

// Only describes the toy: the build function and the icon painter are handed over as pointers and
// not run here.
engine::SceneInfo entry() {
    engine::SceneInfo e;
    e.buildIndex = 11;
    e.name = "Slime";
    e.displayName = "Slime";
    e.build = buildSlimeScene;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace Game_20

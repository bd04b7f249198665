/*
 * Assembles the soap toy's world: camera and lights, the table, the bar as rows of separate
 * pieces, the knife, its crumbs, the controller and the hint. The pieces come from the art code
 * already cut, so slicing only has to release what is built here. The knife receives its
 * measurements, sounds, colours and references by plain assignment, and it is created before the
 * pieces because the loop that builds them also fills its renderer list. The bar's size, the cut
 * lines and the colliders share the art constants and have to change together.
 */
#include "toys/soap-cutting/scene.h"

#include <string>

#include "engine/art/palette.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_factory.h"
#include "kit/kit.h"
#include "toys/soap-cutting/Soap.h"
#include "toys/soap-cutting/SoapCuttingController.h"
#include "toys/soap-cutting/SoapKnife.h"
#include "toys/soap-cutting/SoapRow.h"
#include "toys/soap-cutting/art.h"
#include "toys/soap-cutting/sounds.h"

namespace Game_44 {

using namespace engine;

namespace {

// Table and soap get layers of their own, so physics or drawing code can tell them apart.
constexpr int kTableLayer = 8;
constexpr int kSoapLayer = 9;

}  // namespace

void buildSoapCuttingScene(World& world) {
    Camera* camera = kit::addMainCamera(world, {0.3f, 4.0f, -5.8f}, {-0.3f, 0.1f, 0.3f}, Color::hex(0x7E5236));
    camera->fieldOfView = 48;
    kit::addBackdropBands(world, *camera, {{"Table Band", 0.0f, 1.0f, Color::hex(0x86593A), Color::hex(0x9C6A45)}});
    // Clears depth but not colour, so what was drawn earlier in the frame stays visible behind the
    // scene.
    camera->clearFlags = ClearFlags::Depth;
    kit::addKeyAndFillLights(world, {55, 25, 0}, 1.0f, {20, -50, 0}, 0.45f);

    // The slab is 0.4 thick and centred at -0.2, which puts its top at y = 0, where the bar rests
    // and the blade stops. The material is cloned because the tiling set next would otherwise
    // change the shared one.
    GameObject* table = kit::addMeshObject(world, "Table", nullptr, meshes::cube({30, 0.4f, 30}),
                                           art::tableWood()->clone(), {0, -0.2f, 4});
    table->getComponent<MeshRenderer>()->material->textureScale = {10, 10};
    table->layer = kTableLayer;
    table->addComponent<BoxCollider>()->setSize({30, 0.4f, 30});
    // Raised by 0.005 so that it does not lie in the same plane as the table top and flicker
    // against it.
    kit::addContactShadow(world, "Soap Shadow", {0, 0.005f, 0}, {art::kLength + 0.8f, art::kDepth + 0.8f});

    const Vec3 home{0, 0, 0};
    GameObject* barObject = world.createObject("Soap");
    barObject->transform().setPosition(home);
    auto* soap = barObject->addComponent<Soap>();
    MaterialPtr look = art::soapMaterial();
    auto* knife = world.createObject("Knife")->addComponent<SoapKnife>();
    const auto& rows = art::pieces();
    // Rows are added from -x to +x, the direction in which the knife's cut lines advance. That
    // order in `soapRows` is what ties a row to its line.
    for (size_t r = 0; r < rows.size(); ++r) {
        GameObject* rowObject = world.createObject("SoapRow " + std::to_string(r + 1), barObject);
        auto* row = rowObject->addComponent<SoapRow>();
        for (const art::Piece& p : rows[r]) {
            GameObject* piece = kit::addMeshObject(world, "Piece", rowObject, p.mesh, look, p.center);
            piece->layer = kSoapLayer;
            auto* box = piece->addComponent<BoxCollider>();
            // Slightly smaller than the cube, 0.294 against 0.3, which leaves a gap of 0.006
            // between neighbouring boxes so they do not start out touching.
            box->setSize(Vec3{art::kCube, art::kCube, art::kCube} * 0.98f);
            // Off until the row's AttackRow turns it on.
            box->setEnabled(false);
            auto* body = piece->addComponent<Rigidbody>();
            body->setMass(0.05f);
            // Kinematic bodies ignore gravity and pushes, so the bar holds together until its
            // pieces are let go.
            body->setKinematic(true);
            knife->pieceRenderers.push_back(piece->getComponent<MeshRenderer>()->ref<MeshRenderer>());
        }
        soap->soapRows.push_back(row->ref<SoapRow>());
    }

    // The knife: its origin on the edge, the blade across the bar, the handle towards us.
    GameObject* knifeObject = knife->gameObject();
    GameObject* blade =
        kit::addMeshObject(world, "Blade", knifeObject, art::bladeMesh(), art::steel(), {0, 0, 0});
    // The blade is modelled along x; the quarter turn lays it along z, across the bar.
    blade->transform().setLocalEulerAngles({0, 90, 0});
    // The handle spans z from -1.85 to -0.95 and the blade ends at -1, so the two overlap by 0.05
    // and show no gap.
    kit::addMeshObject(world, "Handle", knifeObject, meshes::roundedBox({0.16f, 0.22f, 0.9f}, 0.07f, 3),
                       art::handle(), {0, 0.82f, -1.4f});
    knife->soap = soap->ref<Soap>();
    // Gives -1.2 + 0.3 = -0.9, the same plane as the first cut between the rows in the art code. A
    // different figure would bring the blade down inside a row.
    knife->firstCutX = -art::kLength * 0.5f + art::kCube;
    knife->rowWidth = art::kCube;
    // Works out at 0.95, which leaves the edge 0.35 clear of the soap's top.
    knife->liftY = art::kHeight + 0.35f;
    knife->bottomY = 0.0f;
    knife->barHome = home;
    // A fresh bar starts 6 units along x from home, at the same height and depth, so it slides
    // straight in.
    knife->barEntry = {6.0f, 0, 0};
    knife->crunchClips = sounds::crunch();
    knife->touchClip = sounds::touch();
    knife->barColors = art::soapColors();

    GameObject* crumbObject = world.createObject("Crumbs");
    auto* crumbs = crumbObject->addComponent<ParticleSystem>();
    // With no looping, no start on awake and a rate of zero, the system emits nothing by itself;
    // crumbs appear only when code asks for them.
    crumbs->looping = false;
    crumbs->playOnAwake = false;
    crumbs->rateOverTime = 0;
    crumbs->shape = ParticleShape::Sphere;
    crumbs->startLifetime = {0.4f, 0.8f};
    crumbs->startSpeed = {0.4f, 1.2f};
    crumbs->startSize = {0.03f, 0.06f};
    crumbs->gravityModifier = 0.8f;
    crumbs->startColor = Color(1, 1, 1, 0.9f);
    crumbs->startColorAlt = Color(0.95f, 0.92f, 1.0f, 0.8f);
    knife->crumbs = crumbs->ref<ParticleSystem>();

    auto* controller = world.createObject("SoapCuttingController")->addComponent<SoapCuttingController>();
    controller->_knife = knifeObject->ref();

    Canvas* canvas = createCanvas(world, "Canvas", 5);
    kit::addHint(world, canvas->gameObject(), "Drag down to slice", palette::inkLight);

    kit::addOverlay(world);
}

// Only fills in the scene's record; the build and icon functions are stored here, not called.
SceneInfo entry() {
    SceneInfo e;
    e.buildIndex = 41;
    e.name = "Cat Xa Bong";
    e.displayName = "Soap Cutting";
    e.build = buildSoapCuttingScene;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace Game_44

/*
 * Builds the whole domino table in code: camera and lights, a table with a solid top, the
 * controller with its sounds and ball prefab, then the line of dominoes and the hint. The
 * controller has to exist before the dominoes, because the loop adds a reference to each one to
 * its list. Meshes and materials are shared between the pieces, while bodies and colliders are
 * made for each. The scene table reaches all this through entry(), which hands over the builder
 * and the icon painter as functions.
 */
#include "toys/dominoes/scene.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/art/palette.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_view.h"
#include "engine/ui/ui_factory.h"
#include "kit/kit.h"
#include "toys/dominoes/Domino.h"
#include "toys/dominoes/DominoController.h"
#include "toys/dominoes/art.h"

namespace Game_39 {

namespace {

// Metres. The line snakes away from the player across a wooden table.
constexpr int kDominoes = 16;
constexpr engine::Vec3 kDominoSize{0.2f, 0.42f, 0.07f};
constexpr float kSpacing = 0.19f;  // under half a domino's height, so each falls onto the next
// The line follows x = 0.35 sin(1.5 z), so it strays at most 0.35 m to either side. Sixteen
// dominoes span 15 * 0.19 = 2.85 m, about two thirds of a wave.
constexpr float kWave = 0.35f, kWaveRate = 1.5f;
constexpr float kBallRadius = 0.12f;

// Where the pips of a number from 0 to 6 sit on one half of a face, in halves of its
// width (x) and height (y) from the half's centre.
const std::vector<engine::Vec2>& pipLayout(int number) {
    // Indexed directly by the number, with no range check, so callers must stay within 0 to 6.
    // Zero has an empty entry and leaves its half blank.
    static const std::vector<engine::Vec2> layouts[7] = {
        {},
        {{0, 0}},
        {{-0.5f, 0.5f}, {0.5f, -0.5f}},
        {{-0.5f, 0.5f}, {0, 0}, {0.5f, -0.5f}},
        {{-0.5f, 0.5f}, {0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}},
        {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-0.5f, -0.5f}, {0.5f, -0.5f}},
        {{-0.5f, 0.5f}, {0.5f, 0.5f}, {-0.5f, 0}, {0.5f, 0}, {-0.5f, -0.5f}, {0.5f, -0.5f}},
    };
    return layouts[number];
}

// The face towards the player: a line across the middle and the pips of two numbers.
void addFace(engine::World& world, engine::GameObject* domino, int top, int bottom) {
    static const engine::MeshPtr pip = engine::meshes::cylinder(0.016f, 0.004f, 16);
    static const engine::MeshPtr bar = engine::meshes::cube({kDominoSize.x * 0.8f, 0.008f, 0.004f});
    // The camera stands at negative z, so the face towards the player is the -z one.
    const float z = -kDominoSize.z * 0.5f;
    engine::GameObject* line = world.createObject("Line", domino);
    line->transform().setLocalPosition({0, 0, z});
    kit::addMesh(*line, bar, art::pipMaterial());
    const float half = kDominoSize.y * 0.25f;
    const int numbers[2] = {top, bottom};
    for (int h = 0; h < 2; ++h) {
        const float cy = h == 0 ? half : -half;
        for (engine::Vec2 at : pipLayout(numbers[h])) {
            engine::GameObject* p = world.createObject("Pip", domino);
            // Pips in the six's columns are 0.5 * 0.105 * 0.62 = 0.0326 m apart, just over their
            // 0.032 m diameter; a smaller factor or a larger pip would make them touch.
            p->transform().setLocalPosition({at.x * kDominoSize.x * 0.27f, cy + at.y * half * 0.62f, z});
            // Tips the cylinder's axis onto z, so the pip lies flat on the face and half its 0.004
            // m thickness shows.
            p->transform().setLocalEulerAngles({90, 0, 0});
            kit::addMesh(*p, pip, art::pipMaterial());
        }
    }
}

engine::Prefab ball() {
    return {"Ball", [](engine::GameObject& g) {
                g.tag = "Item";
                kit::addMesh(g, engine::meshes::sphere(kBallRadius, 24, 12), art::ballMaterial());
                auto* body = g.addComponent<engine::Rigidbody>();
                body->setMass(0.6f);
                // A shot is fast and a domino thin, so the ball's path is swept between physics
                // steps instead of being tested only where each step ends.
                body->setCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
                g.addComponent<engine::SphereCollider>()->setRadius(kBallRadius);
            }};
}

}  // namespace

void buildDominoScene(engine::World& world) {
    engine::Camera* camera = kit::addMainCamera(world, {-1.1f, 2.5f, -2.0f}, {0.1f, 0.1f, 1.3f}, engine::Color::hex(0xD8A977));
    // The table runs past the top of the view and, in a wide window, on beside the column.
    camera->fieldOfView = 50;
    camera->spansWindow = true;
    kit::addKeyAndFillLights(world, {55, 35, 0}, 1.0f, {25, -40, 0}, 0.35f);

    engine::GameObject* table = world.createObject("Table");
    kit::addMesh(*table, engine::meshes::plane(40.0f, 1), art::tableMaterial());
    auto* tableCollider = table->addComponent<engine::BoxCollider>();
    tableCollider->setSize({40, 0.2f, 40});
    // Half the 0.2 m thickness below zero puts the collider's top at y = 0, level with the visible
    // plane and the dominoes' feet.
    tableCollider->setCenter({0, -0.1f, 0});

    engine::GameObject* controllerObject = world.createObject("DominoController");
    auto* controller = controllerObject->addComponent<DominoController>();
    auto* source = controllerObject->addComponent<engine::AudioSource>();
    source->playOnAwake = false;
    controller->audioSource = source->ref<engine::AudioSource>();
    controller->audioClip = art::knockSound();
    controller->ballClip = art::ballSound();
    controller->shootClip = art::shootSound();
    controller->mainCamera = camera->ref<engine::Camera>();
    controller->speed = 8.0f;
    controller->pf_Bullet = ball();

    engine::MeshPtr block = engine::meshes::roundedBox(kDominoSize, 0.025f, 3);
    engine::GameObject* line = world.createObject("Dominoes");
    for (int i = 0; i < kDominoes; ++i) {
        const float z = kSpacing * static_cast<float>(i);
        const float x = kWave * std::sin(kWaveRate * z);
        // The slope of the curve, dx/dz = 0.35 * 1.5 * cos(1.5 z), gives the heading, and 57.29578
        // turns radians into degrees. The first domino, at z = 0, is turned atan(0.525), about
        // 27.7 degrees, so each one faces along the line where it stands.
        const float yaw = std::atan(kWave * kWaveRate * std::cos(kWaveRate * z)) * 57.29578f;
        engine::GameObject* d = world.createObject("Domino " + std::to_string(i + 1), line);
        d->tag = "Item";  // a falling domino strikes the next one
        d->transform().setPosition({x, kDominoSize.y * 0.5f, z});
        d->transform().setEulerAngles({0, yaw, 0});
        kit::addMesh(*d, block, art::dominoMaterial(i));
        // The remainders keep both numbers within what pipLayout can index. Domino 1 shows 3 over
        // 1, domino 2 shows 1 over 4, and the pairs repeat after seven.
        addFace(world, d, (i * 5 + 3) % 7, (i * 3 + 1) % 7);
        auto* body = d->addComponent<engine::Rigidbody>();
        body->setMass(0.2f);
        d->addComponent<engine::BoxCollider>()->setSize(kDominoSize);
        controller->_dominoList.push_back(kit::refTo(d->addComponent<Domino>()));
    }

    engine::Canvas* canvas = engine::createCanvas(world, "Canvas", 5);
    kit::addHint(world, canvas->gameObject(), "Tap to shoot a ball", engine::palette::ink);  // 4.8:1 on the table

    kit::addOverlay(world);
}

engine::SceneInfo entry() {
    engine::SceneInfo e;
    e.buildIndex = 36;
    e.name = "Domino";
    e.displayName = "Dominoes";
    e.build = buildDominoScene;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace Game_39

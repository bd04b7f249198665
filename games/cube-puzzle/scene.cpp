/*
 * Assembles the cube game's scene in code and supplies the row that lets the scene table launch
 * it. The camera hangs from a pivot that the gyro controller is given, while touch input sits on
 * the camera itself. The game manager gets its cube template before the controls are built,
 * because the controls bind to it.
 */
#include "games/cube-puzzle/scene.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "games/cube-puzzle/cube_art.h"
#include "games/cube-puzzle/cube_templates.h"
#include "games/cube-puzzle/cube_ui.h"
#include "games/cube-puzzle/GameManager.h"
#include "games/cube-puzzle/GyroController.h"
#include "games/cube-puzzle/InputController.h"
#include "kit/kit.h"

namespace Game_25 {
namespace {

// The camera's starting view: a three-quarter look from above the south-west.
constexpr float kStartYaw = -35;
constexpr float kStartPitch = 28;
constexpr float kCameraDistance = 13;
constexpr float kStartFieldOfView = 45;

}  // namespace

void buildCubePuzzleScene(engine::World& world) {
    engine::GameObject* pivot = world.createObject("CameraPivot");
    pivot->transform().setEulerAngles({kStartPitch, kStartYaw, 0});
    engine::GameObject* cameraObject = world.createObject("Main Camera", pivot);
    cameraObject->tag = "MainCamera";
    // The offset lies along the pivot's own z axis, so turning the pivot swings the camera round
    // the cube at a fixed distance. A pitch of 28 degrees puts it 13 * sin 28, about 6.1 units,
    // above the pivot.
    cameraObject->transform().setLocalPosition({0, 0, -kCameraDistance});
    auto* camera = cameraObject->addComponent<engine::Camera>();
    camera->fieldOfView = kStartFieldOfView;
    camera->clearFlags = engine::ClearFlags::Gradient;
    camera->backgroundColor = engine::Color::hex(0xA9BCCB);
    camera->backgroundTop = engine::Color::hex(0xEEF1EE);

    // localRotation takes yaw first and pitch second, the reverse of the pivot's Euler angles;
    // swapped, the orbit would start from another view.
    auto* input = cameraObject->addComponent<InputController>();
    // The orbit starts from the view the camera has.
    input->localRotation = {kStartYaw, kStartPitch, 0};

    auto* gyro = pivot->addComponent<GyroController>();
    gyro->cameraPivot = pivot->ref();

    engine::GameObject* key = world.createObject("Key Light");
    // From high above the camera's left shoulder; the fill lifts the east side.
    key->transform().setEulerAngles({52, -12, 0});
    auto* keyLight = key->addComponent<engine::Light>();
    keyLight->intensity = 0.9f;
    engine::GameObject* fill = world.createObject("Fill Light");
    fill->transform().setEulerAngles({12, -75, 0});
    auto* fillLight = fill->addComponent<engine::Light>();
    fillLight->intensity = 0.35f;
    fillLight->color = engine::Color::hex(0xD8E4FF);

    // A soft shadow below the cube; seen from beneath it is culled away.
    engine::GameObject* shadow = world.createObject("Shadow");
    shadow->transform().setPosition({0, -2.3f, 0});
    // A quarter turn about x lays the quad flat, so its x and y scales spread it over the ground.
    shadow->transform().setEulerAngles({90, 0, 0});
    shadow->transform().setLocalScale({5.4f, 5.4f, 1});
    kit::addMesh(*shadow, shadowQuad(), shadowMaterial());

    engine::GameObject* managerObject = world.createObject("GameManager");
    auto* manager = managerObject->addComponent<GameManager>();
    manager->bigCubeTemplate = bigCubeTemplate(0.3f, true);
    manager->scrambleTimes = 20;
    manager->scrambleRotationTime = 0.12f;

    buildCubeUI(world, *manager);
    kit::addOverlay(world);
}

// The row stores function pointers, so filling it in builds and paints nothing.
engine::SceneInfo entry() {
    engine::SceneInfo e;
    e.buildIndex = 23;
    e.name = "Rubic";
    e.displayName = "Cube Puzzle";
    e.build = buildCubePuzzleScene;
    e.paintIcon = art::paintIcon;
    return e;
}

}  // namespace Game_25

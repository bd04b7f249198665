#include "games/cube-puzzle/scene.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "games/cube-puzzle/cube_templates.h"
#include "games/cube-puzzle/game_manager.h"

namespace Game_25 {

void buildCubePuzzleScene(engine::World& world) {
    engine::GameObject* pivot = world.createObject("CameraPivot");
    pivot->transform().setEulerAngles({28, -35, 0});
    engine::GameObject* cameraObject = world.createObject("Main Camera", pivot);
    cameraObject->tag = "MainCamera";
    cameraObject->transform().setLocalPosition({0, 0, -10});
    auto* camera = cameraObject->addComponent<engine::Camera>();
    camera->fieldOfView = 45;
    camera->clearFlags = engine::ClearFlags::Gradient;
    camera->backgroundColor = engine::Color::hex(0x9FB7C9);
    camera->backgroundTop = engine::Color::hex(0xE4ECF1);

    engine::GameObject* key = world.createObject("Key Light");
    key->transform().setEulerAngles({50, -30, 0});
    key->addComponent<engine::Light>()->intensity = 0.9f;

    engine::GameObject* managerObject = world.createObject("GameManager");
    auto* manager = managerObject->addComponent<GameManager>();
    manager->bigCubeTemplate = bigCubeTemplate(0.3f);
    manager->scrambleTimes = 20;
    manager->scrambleRotationTime = 0.12f;
}

}  // namespace Game_25

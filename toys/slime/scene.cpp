#include "toys/slime/scene.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace Game_20 {

void buildSlimeScene(engine::World& world) {
    engine::GameObject* cameraObject = world.createObject("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->addComponent<engine::Camera>();
}

}  // namespace Game_20

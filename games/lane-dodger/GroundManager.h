#pragma once
// The row of floor tiles: built below the row a tile at a time, raised into place, the
// outermost pair shrunk at milestones and grown back when the camera turns, collapsed
// when the game ends.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/math/vec.h"
#include "engine/render/material.h"

namespace engine {
class GameObject;
}

namespace Game_6 {

class UIManager;
class GroundController;

class GroundManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> firstGround;
    engine::Prefab groundTemplate;
    engine::Ref<engine::GameObject> parentObject;
    engine::Ref<Game_6::UIManager> UIManager;
    bool finishMoveGround = false;
    int numberOfGround = 5;
    float timeToDestroyGround = 0.15f;
    std::vector<engine::Ref<engine::GameObject>> listGroundForWard, listGroundBack;
    engine::Vec3 firstForwardPosition{}, firstBackPosition{};
    bool finishedRandomGround = false;
    bool enableCheck = true;
    bool stopMoveGround = false;
    bool finishedScaleGroundWhenGameOver = false;
    float timeToMove = 1;
    int shrinks = 0, regrows = 0;
    // The tiles' looks, taken in turn from the middle out.
    std::vector<engine::MaterialPtr> tileLooks;

    void start() override;
    void update() override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    void buildTile(bool forward, int index);
    static GroundController* tile(const engine::Ref<engine::GameObject>& o);
    void scaleOuterTiles(const char* state);
    bool raising_ = false;
    float raised_ = 0;
};

}  // namespace Game_6

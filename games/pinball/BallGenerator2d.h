#pragma once
// The ball pool: one ball in play per game, the rest parked off the table.
#include <vector>

#include "base/design_pattern/list_pool.h"
#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/math/vec.h"

namespace Game_49 {

class Ball2d;

class BallGenerator2d : public engine::Component {
public:
    static constexpr engine::Vec3 kParking{-2000, -2000, 0};
    static BallGenerator2d* Instance;

    std::vector<engine::Vec2> spawnPoints;
    engine::Prefab ballTemplate;
    int startCount = 5;

    void awake() override;
    void onDestroy() override;
    void dumpFields(nlohmann::json& fields) const override;

    Ball2d* SpawnBall();
    void RecycleBall(Ball2d* ball);
    void OnGameStart() { SpawnBall(); }
    // The balls in play, oldest first.
    std::vector<Ball2d*> ballsInGame() const;
    int freeCount() const { return pool_.freeCount(); }

private:
    VelkKit::Base::DesignPattern::ListPool pool_;
};

}  // namespace Game_49

#pragma once
// The star pool: one star on the table at a time, the next a second after each hit.
#include <vector>

#include "base/design_pattern/list_pool.h"
#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/math/vec.h"

namespace Game_49 {

class Star2d;

class StarGenerator2d : public engine::Component {
public:
    static constexpr engine::Vec3 kParking{-3000, -3000, 0};
    static StarGenerator2d* Instance;

    std::vector<engine::Vec2> spawnPoints;
    engine::Prefab starTemplate;
    int startCount = 5;

    void awake() override;
    void onDestroy() override;
    void dumpFields(nlohmann::json& fields) const override;

    void SpawnStar();
    void SpawnAfterAPeriod();
    void RecycleStar(Star2d* star);
    void OnGameOver();
    void OnGameStart() { SpawnStar(); }
    std::vector<Star2d*> starsInGame() const;

private:
    VelkKit::Base::DesignPattern::ListPool pool_;
};

}  // namespace Game_49

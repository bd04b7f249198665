#pragma once
// A figure strolling to and fro along the shore: x swings by sin(seconds) times the distance.
#include <nlohmann/json_fwd.hpp>

#include "engine/core/component.h"
#include "engine/math/vec.h"

class Girl2D : public engine::Component {
public:
    float m_MoveDistance = 1.0f;
    int dir = 0;  // 2 walking right, 1 walking left (the animator's "Dir")

    void start() override;
    void update() override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    engine::Vec3 start_;
    float lastX_ = 0;
};

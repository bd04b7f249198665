#pragma once
// The dart: it points along its flight and sticks in the first trigger it enters (the
// board, the wall or the floor).
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/rigidbody.h"

namespace Game_24 {

class DartController;

class Dart : public engine::Component, public engine::TriggerListener {
public:
    engine::Ref<DartController> dartController;
    engine::Ref<engine::Rigidbody> rigid;
    engine::Vec3 tipOffset{0, 0, 0.1f};  // where the point is, in the dart's own frame

    bool stuck = false;
    std::string stuckIn;   // the object it hit
    std::string hitLabel;  // the board's reading where it hit ("T20", "Miss")
    int hitScore = 0;
    engine::Vec3 tip() const;

    void awake() override;
    void fixedUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;
    void dumpFields(nlohmann::json& fields) const override;
};

}  // namespace Game_24

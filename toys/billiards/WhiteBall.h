#pragma once
// The cue ball and its aim line. Pocketed, it comes back to where it was shot from, or
// the nearest free spot when another ball has rolled there since.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/line_renderer.h"

namespace Game_23 {

class SnookerController;

class WhiteBall : public engine::Component, public engine::TriggerListener {
public:
    engine::Ref<engine::Rigidbody> _rigid;
    engine::Ref<engine::LineRenderer> _lineRenderer;
    engine::Vec3 _defaultPos;
    engine::Vec3 _previousPos;
    engine::Ref<SnookerController> controller;
    int returns = 0;  // times it came back from a pocket

    void awake() override;
    void SetLine(engine::Vec3 newPos);
    void SetPreviousPos();
    void OnReset();
    void onTriggerEnter(engine::Collider& other) override;
    void dumpFields(nlohmann::json& fields) const override;
};

}  // namespace Game_23

#pragma once
// The base of touch handlers that pick 3D objects: Raycast_Check casts a ray from the
// main camera through the pointer, up to m_Distance_Check world units against the
// layers in m_layerCheck, and calls back with the hit. A pointer over the UI never casts,
// so presses on buttons and panels do not reach what lies behind them.
#include <cstdint>
#include <functional>

#include "engine/core/component.h"
#include "engine/math/ray.h"
#include "engine/physics3d/physics3d.h"

namespace VelkKit::Base::GamePlay {

using RaycastHit = engine::RaycastHit;

class Action_Raycast : public engine::Component {
public:
    using HitCallback = std::function<void(const RaycastHit&)>;

    float m_Distance_Check = 0;
    uint32_t m_layerCheck = 0;  // bit n: layer n
    RaycastHit _raycasthit;     // the last hit, for subclasses
    engine::Ray _ray;           // the last ray cast

    virtual void Raycast_Check(const HitCallback& callback);
};

}  // namespace VelkKit::Base::GamePlay

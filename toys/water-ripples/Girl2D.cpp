/*
 * Moves the figure along x about the place start() records, and takes its facing from the change
 * in x since the last update.
 */
#include "toys/water-ripples/Girl2D.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

void Girl2D::start() {
    start_ = transform().position();
    lastX_ = start_.x;
}

void Girl2D::update() {
    const float x = start_.x + std::sin(static_cast<float>(time().time)) * m_MoveDistance;
    engine::Vec3 p = transform().position();
    p.x = x;
    transform().setPosition(p);
    // An unchanged x keeps the last direction. Until the first change dir stays 0 and the figure
    // keeps its own rotation.
    if (x > lastX_) dir = 2;
    if (x < lastX_) dir = 1;
    // The figure faces the way it walks (it has no animator to read "Dir").
    if (dir != 0) transform().setEulerAngles({0, dir == 2 ? 90.0f : -90.0f, 0});
    lastX_ = x;
}

void Girl2D::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["Dir"] = dir;
    fields["x"] = transform().position().x;
}

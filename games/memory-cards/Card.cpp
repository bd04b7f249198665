/*
 * Derives a card's lift and shadow from its rotation alone, so whoever turns the card needs only
 * to rotate it. isOpen is separate state: it is set when a turn begins, while openness() follows
 * the actual angle.
 */
#include "games/memory-cards/Card.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/math/quat.h"

namespace Game_38 {

void Card::OnReset() {
    transform().setLocalRotation(engine::Quat::identity());
    isOpen = false;
    // Applied at once so that the body and shadow do not keep their mid-turn pose until the next
    // late update.
    lateUpdate();
}

float Card::openness() const {
    const engine::Vec3 f = transform().localRotation() * engine::Vec3::forward();
    // Forward z runs from 1 at 0 degrees to -1 at 180, giving 0, then 0.5 at 90 degrees, then 1.
    return std::clamp((1.0f - f.z) * 0.5f, 0.0f, 1.0f);
}

void Card::lateUpdate() {
    // Half-way through a turn the card stands on its edge: that is where it is lifted most.
    const engine::Vec3 f = transform().localRotation() * engine::Vec3::forward();
    // The sine of the turn angle: 0 lying flat, 0.5 at 30 degrees, 1 on edge.
    const float edgeOn = std::min(1.0f, std::fabs(f.x));
    const float lift = liftHeight * edgeOn;
    if (engine::GameObject* b = body.get())
        b->transform().setPosition(transform().position() + engine::Vec3{0, 0, -lift});
    if (engine::GameObject* s = shadow.get()) {
        const engine::Vec3 at = transform().position();
        s->transform().setPosition({at.x + shadowOffset.x * (1 + 2.5f * edgeOn),
                                    at.y + shadowOffset.y * (1 + 2.5f * edgeOn), s->transform().position().z});
        // The matching cosine, 0.5 at 60 degrees, with a floor of 0.12 so that the shadow keeps a
        // sliver on edge.
        const float width = std::max(0.12f, std::sqrt(std::max(0.0f, 1.0f - edgeOn * edgeOn)));
        s->transform().setLocalScale({width * (1 + 0.25f * edgeOn), 1 + 0.2f * edgeOn, 1});
    }
}

void Card::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["isOpen"] = isOpen;
    fields["id"] = id;
}

}  // namespace Game_38

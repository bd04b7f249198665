/*
 * Turns taps of the first finger into hammer blows, and lays out the nails. A tap casts a ray from
 * the camera; what it meets decides the sound and whether a nail is driven. The nail that takes
 * its last blow calls back to raise the count and ask whether the set is complete, so a whole new
 * layout can happen inside a single tap.
 */
#include "toys/hammer-nails/HammerController.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "kit/kit.h"
#include "toys/hammer-nails/HammerSwing.h"
#include "toys/hammer-nails/Nails.h"

namespace Game_42 {

// Keeps the shown text in step with the count, so change the count through here rather than by
// assigning the field.
void HammerController::setNumber(int value) {
    number = value;
    if (engine::TextView* text = numberText.get()) text->text = std::to_string(number);
}

void HammerController::start() { OnReset(); }

void HammerController::update() {
    for (const engine::Touch& touch : kit::sceneTouches(world()))
        if (touch.fingerId == 0 && touch.phase == engine::TouchPhase::Began) Tap(touch.position);
}

// Draws random spots and returns the first with enough room, giving up after a fixed number of
// tries so it cannot loop forever on a crowded board.
engine::Vec3 HammerController::drawSpot(const std::vector<engine::Vec3>& taken) {
    engine::Vec3 best;
    // Starting below any possible gap means the first rejected draw is kept, so there is a spot to
    // return even if all fail.
    float bestGap = -1;
    for (int draw = 0; draw < kDrawsPerNail; ++draw) {
        const engine::Vec3 spot{random().floatInclusive(kMinX, kMaxX), random().floatInclusive(kMinY, kMaxY), kNailZ};
        // With no nails placed yet the gap stays huge, and the first draw is accepted.
        float gap = 1e9f;
        for (const engine::Vec3& other : taken) {
            const float dx = spot.x - other.x, dy = spot.y - other.y;
            gap = std::min(gap, dx * dx + dy * dy);
        }
        // Both sides are squared, which saves a root: the limit is 5.76, so a neighbour 2 across
        // and 1 up (5) is too close, while 2 across and 1.5 up (6.25) passes.
        if (gap >= kMinSpacing * kMinSpacing) return spot;
        // Crowded: keep the roomiest spot drawn, so a full board still spreads its nails.
        if (gap > bestGap) {
            bestGap = gap;
            best = spot;
        }
    }
    return best;
}

void HammerController::OnReset() {
    std::vector<engine::Vec3> taken;
    for (const engine::Ref<Nails>& ref : nails)
        if (Nails* nail = ref.get()) {
            // Each spot joins the list before the next draw, so later nails keep clear of earlier
            // ones.
            taken.push_back(drawSpot(taken));
            nail->OnReset(taken.back());
        }
}

void HammerController::CheckComplete() {
    for (const engine::Ref<Nails>& ref : nails)
        if (const Nails* nail = ref.get(); nail && !nail->isDone) return;
    OnReset();
}

bool HammerController::Tap(engine::Vec2 screenPosition) {
    engine::Camera* camera = mainCamera.get();
    if (!camera) return false;
    const engine::RaycastHit touched = world().system<engine::Physics3D>().raycast(
        camera->screenPointToRay(screenPosition), rangeCheck, layerCheck);
    engine::GameObject* hit = touched.gameObject();
    if (!hit) return false;
    ++taps;
    lastHitTag = hit->tag;
    // Per-tap detail: only a verbose run shows it.
    engine::logDebug("hammer hit " + hit->tag);

    HammerSwing* swing = hammer.get();
    engine::AudioSource* source = audioSource.get();
    Nails* nail = hit->tag == "Item" ? hit->getComponent<Nails>() : nullptr;
    // On a nail the blow is centred on the nail, not on the touched point. It is read before the
    // nail is driven, which moves it.
    const engine::Vec3 strike = nail ? nail->transform().position() : touched.point;
    if (engine::ParticleSystem* effect = _parEffect.get()) {
        effect->transform().setPosition(strike);
        effect->play();
    }
    if (swing) {
        engine::Transform& t = swing->transform();
        // Only x and y follow the target; the swing itself covers the depth.
        t.setPosition({strike.x, strike.y, t.position().z});
        swing->Swing(strike.z);
    }
    if (nail) {
        if (source && !audioNails.empty())
            kit::playOneShot(*source, audioNails[static_cast<size_t>(random().intExclusive(0, static_cast<int>(audioNails.size())))]);
        // Kept after the sound and swing, since a final blow may move this nail to a new place.
        nail->HammerTap();
    } else if (source) {
        kit::playOneShot(*source, audio_Default);
    }
    return true;
}

void HammerController::dumpFields(nlohmann::json& fields) const {
    fields["number"] = number;
    fields["taps"] = taps;
    fields["lastHitTag"] = lastHitTag;
}

}  // namespace Game_42

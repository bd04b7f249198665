/*
 * Drags the mower after the first finger and regrows the lawn once it is all cut. Clumps lower the
 * count through setNumberTotal; at zero a delayed OnReset refills it from the list and resets each
 * clump still alive, which starts the next round.
 */
#include "toys/grass-cutting/GrassController.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "kit/kit.h"
#include "toys/grass-cutting/Grass.h"

namespace Game_14 {

void GrassController::awake() {
    instance_ = ref<GrassController>();
    onMessage("OnReset", [this] { OnReset(); });
}

void GrassController::onDestroy() {
    // Only the registered controller clears the pointer, so destroying an older one leaves its
    // successor in place.
    if (instance_.get() == this) instance_.reset();
}

void GrassController::setNumberTotal(int value) {
    numberTotal = value;
    // The lawn stays bare for a second first. The isInvoking check keeps further calls at or below
    // zero from scheduling a second reset.
    if (numberTotal <= 0 && !isInvoking("OnReset")) invoke("OnReset", 1.0f);
}

void GrassController::OnReset() {
    numberTotal = static_cast<int>(_glasses.size());
    // The first reset sets up the lawn and is not counted as a regrowth.
    if (!firstLawn_) ++regrown;
    firstLawn_ = false;
    for (const engine::Ref<Grass>& g : _glasses)
        if (Grass* grass = g.get()) grass->OnReset();
}

void GrassController::update() {
    engine::GameObject* mower = _glassCutterTransform.get();
    if (!mower) return;
    bool held = false, released = false;
    for (const engine::Touch& t : kit::sceneTouches(world())) {
        if (t.fingerId != 0) continue;
        const bool ending = t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled;
        released = released || ending;
        held = held || !ending;
    }
    if (held) {
        // Stationary touches count too, so the mower keeps closing in on a finger that rests.
        for (const kit::TouchHit& t :
             kit::sceneHits(world(), _rangeCheck, _layerCheck, kit::kBeganOrMoved |
                                                               1u << static_cast<int>(engine::TouchPhase::Stationary))) {
            if (t.touch.fingerId != 0) continue;
            const engine::Vec3 at = mower->transform().position();
            // Keeps the mower's own height, so it slides level whatever the ray hit.
            const engine::Vec3 target{t.hit.point.x, at.y, t.hit.point.z};
            // Each frame covers this share of what is left; a long frame would otherwise
            // carry the mower past the finger.
            const float share = std::clamp(world().time.deltaTime * _speed, 0.0f, 1.0f);
            mower->transform().setPosition(at + (target - at) * share);
            // Once the mower is practically on the target there is no direction left to face, so
            // it keeps its heading.
            if ((target - mower->transform().position()).length() > 1e-3f) mower->transform().lookAt(target);
            if (engine::AudioSource* audio = _audio.get()) kit::play(*audio);
        }
    }
    if (released)
        if (engine::AudioSource* audio = _audio.get(); audio && audio->isPlaying()) audio->pause();
}

void GrassController::dumpFields(nlohmann::json& fields) const {
    fields["numberTotal"] = numberTotal;
    fields["_speed"] = _speed;
    fields["_rangeCheck"] = _rangeCheck;
    fields["regrown"] = regrown;
}

}  // namespace Game_14

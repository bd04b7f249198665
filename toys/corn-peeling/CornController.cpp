/*
 * Runs the cob's round as a loop. start and each later refill go through OnReset, which restores
 * the kernels and starts the entry routine; that slides the cob in, slides the leaf away and then
 * sets isStart. From there update turns touches into pops and lowers numberTotal, and at zero it
 * clears isStart and schedules the next OnReset.
 */
#include "toys/corn-peeling/CornController.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "kit/kit.h"
#include "toys/corn-peeling/Corn.h"

namespace Game_18 {

void CornController::awake() {
    onMessage("OnReset", [this] { OnReset(); });
}

void CornController::start() {
    // Recorded before the first OnReset, as entry later moves the leaf away and needs this
    // position to put it back.
    if (engine::GameObject* leaf = _trans_Leaf.get()) _localPos_Leaf = leaf->transform().localPosition();
    OnReset();
}

void CornController::OnReset() {
    numberTotal = static_cast<int>(_corns.size());
    // The first call comes from start and is not a refill, so the count begins with the second
    // cob.
    if (!firstCob_) ++refills;
    firstCob_ = false;
    for (const engine::Ref<Corn>& c : _corns)
        if (Corn* corn = c.get()) corn->OnReset();
    startRoutine(entry());
}

engine::Routine CornController::entry() {
    engine::Transform& cob = gameObject()->transform();
    engine::GameObject* leaf = _trans_Leaf.get();
    // The last round left the leaf at _starPos; its local position puts it back on the cob, so
    // that it rides in with it.
    if (leaf) leaf->transform().setLocalPosition(_localPos_Leaf);
    cob.setPosition(_starPos);
    float t = 0;
    cob.setPosition(engine::Vec3::lerp(_starPos, _defaultPos, t));
    co_await engine::NextFrame{};
    // t grows by the frame time, so the slide lasts one second. With frames of 0.25 s the cob is
    // drawn at 0, 0.25, 0.5 and 0.75 of the way, then set on the end point below.
    for (t += world().time.deltaTime; t < 1; t += world().time.deltaTime) {
        cob.setPosition(engine::Vec3::lerp(_starPos, _defaultPos, t));
        co_await engine::NextFrame{};
    }
    // The last step lands on the play position, not a frame short of it.
    cob.setPosition(_defaultPos);

    // Looked up again after each wait, because the leaf may be gone by the time the routine
    // resumes.
    leaf = _trans_Leaf.get();
    if (leaf) {
        const engine::Vec3 from = leaf->transform().position();
        t = 0;
        leaf->transform().setPosition(engine::Vec3::lerp(from, _starPos, t));
        co_await engine::NextFrame{};
        // Twice the frame time, so the leaf needs half a second. It moves in world space, away
        // from the resting cob.
        for (t += 2 * world().time.deltaTime; t < 1; t += 2 * world().time.deltaTime) {
            if (engine::GameObject* l = _trans_Leaf.get()) l->transform().setPosition(engine::Vec3::lerp(from, _starPos, t));
            co_await engine::NextFrame{};
        }
        if (engine::GameObject* l = _trans_Leaf.get()) l->transform().setPosition(_starPos);
    }
    // Set last: until both slides are over, update returns early and no kernel can be popped.
    isStart = true;
}

int CornController::liveKernels() const {
    int n = 0;
    for (const engine::Ref<Corn>& c : _corns) n += c.get() && c->live() ? 1 : 0;
    return n;
}

void CornController::update() {
    if (!isStart) return;
    // Stationary is added so that a finger held still also pops what lies under it.
    const unsigned held = kit::kBeganOrMoved | 1u << static_cast<int>(engine::TouchPhase::Stationary);
    std::vector<kit::TouchHit> hits = kit::sceneHits(world(), _rangeCheck, engine::Physics3D::kAllLayers, held);
    for (const kit::TouchHit& t : hits) {
        // A single finger rubs; further ones are ignored.
        if (t.touch.fingerId != 0) continue;
        _raycasthit = t.hit;
        std::vector<engine::Collider*> found =
            world().system<engine::Physics3D>().overlapBox(t.hit.point, _halfBox, engine::Quat::identity(), _layerCheck);
        // Only kernels still on the cob count: anything else on the layer (the cob's own
        // collider, say) is neither popped nor taken off the total.
        std::vector<engine::GameObject*> kernels;
        for (engine::Collider* c : found)
            if (Corn* corn = c->gameObject()->getComponent<Corn>(); corn && corn->live()) kernels.push_back(c->gameObject());
        // Every kernel pops aloud; a handful popping in the same instant share the loudness of
        // one and a half, as the same clip started together adds up sample by sample.
        const float volume = kernels.size() > 1 ? std::min(1.0f, 1.5f / static_cast<float>(kernels.size())) : 1.0f;
        // At 1.5 / n, two kernels play at 0.75 each and six at 0.25, while a lone one plays at
        // full volume. The list was gathered before the first message, since OnHit switches
        // colliders off.
        for (engine::GameObject* kernel : kernels) {
            kernel->sendMessage("OnHit");
            if (engine::AudioSource* source = _audioSource.get()) kit::playOneShot(*source, source->clip, volume);
            kit::vibrate(world());
        }
        const int popped = static_cast<int>(kernels.size());
        numberTotal -= popped;
        if (numberTotal <= 0) {
            // Cleared at once, so that touches during the one-second delay cannot schedule a
            // second refill.
            isStart = false;
            invoke("OnReset", 1.0f);
        }
    }
}

void CornController::dumpFields(nlohmann::json& fields) const {
    fields["numberTotal"] = numberTotal;
    fields["isStart"] = isStart;
    fields["refills"] = refills;
    fields["_halfBox"] = {_halfBox.x, _halfBox.y, _halfBox.z};
}

}  // namespace Game_18

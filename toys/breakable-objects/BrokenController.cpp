/*
 * Runs the cycle of sets. start() calls OnReset(), which fills the spots and opens play; update()
 * turns taps into "Crushing" messages, and each object that breaks lowers the total through
 * setNumber_Total(). At zero the next OnReset() is scheduled. isPlay gates update(), so taps
 * between two sets do nothing.
 */
#include "toys/breakable-objects/BrokenController.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/tween/tween.h"
#include "kit/kit.h"

namespace Game_21 {

void BrokenController::awake() {
    onMessage("OnReset", [this] { OnReset(); });
}

void BrokenController::setNumber_Total(int value) {
    number_Total = value;
    // With three objects the total goes 3, 2, 1, 0, and the last step stops taps at once. The
    // delay leaves the pieces time to fly before the shelf is refilled.
    if (number_Total <= 0) {
        isPlay = false;
        invoke("OnReset", kNextSetDelay);
    }
}

void BrokenController::OnReset() {
    // The last set's remains shrink away as the new one comes (they would pile up forever).
    // Held still and untouchable meanwhile, so no chunk knocks over a new object.
    leaving_.erase(std::remove_if(leaving_.begin(), leaving_.end(), [](const auto& r) { return !r.get(); }),
                   leaving_.end());
    for (const auto& old : current_)
        if (engine::GameObject* o = old.get()) {
            for (engine::Collider* c : o->getComponentsInChildren<engine::Collider>()) c->setEnabled(false);
            for (engine::Rigidbody* b : o->getComponentsInChildren<engine::Rigidbody>()) b->setKinematic(true);
            leaving_.push_back(old);
            // The callback holds a Ref, not a raw pointer, so an object destroyed before the tween
            // ends is skipped.
            engine::tween::scaleTo(o, {0.01f, 0.01f, 0.01f}, 0.35f).onComplete([gone = old] {
                if (engine::GameObject* g = gone.get()) g->world().destroy(g);
            });
        }
    current_.clear();
    number_Total = static_cast<int>(_transPoint.size());
    for (const auto& spot : _transPoint) {
        const engine::GameObject* at = spot.get();
        if (!at || _objCreates.empty()) continue;
        // Each spot draws on its own, so a set can hold the same kind twice. With four prefabs the
        // index is 0 to 3.
        const engine::Prefab& p =
            _objCreates[static_cast<size_t>(random().intExclusive(0, static_cast<int>(_objCreates.size())))];
        engine::GameObject* copy = world().instantiate(p, at->transform().position(), engine::Quat::identity());
        current_.push_back(copy->ref());
    }
    ++sets;
    isPlay = true;
}

int BrokenController::leaving() const {
    int n = 0;
    for (const auto& o : leaving_) n += o.get() ? 1 : 0;
    return n;
}

void BrokenController::update() {
    if (!isPlay) return;
    const unsigned began = 1u << static_cast<int>(engine::TouchPhase::Began);
    for (const kit::TouchHit& t : kit::sceneHits(world(), _rangeCheck, _layerCheck, began)) {
        if (t.touch.fingerId != 0) continue;  // the primary pointer
        _raycasthit = t.hit;
        if (const engine::Camera* camera = _mainCamera.get()) _ray = camera->screenPointToRay(t.touch.position);
        kit::vibrate(world());
        engine::GameObject* hit = t.hit.gameObject();
        // Flying chunks are tagged "Destroyer" and the shelf has no "Pickup" tag, so tapping
        // either one gives only the knock.
        if (!hit || hit->tag != "Pickup") {
            if (knockClip) kit::playEffect(knockClip);
            continue;
        }
        // The touched collider may belong to a child, while destruction listens on the object
        // placed at the spot, which has no parent.
        engine::GameObject* root = hit;
        while (root->parent()) root = root->parent();
        root->sendMessage("Crushing");
    }
}

void BrokenController::dumpFields(nlohmann::json& fields) const {
    fields["number_Total"] = number_Total;
    fields["isPlay"] = isPlay;
    fields["sets"] = sets;
    fields["_rangeCheck"] = _rangeCheck;
}

}  // namespace Game_21
